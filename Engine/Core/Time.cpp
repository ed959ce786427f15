/*
 * Reads and adjusts the clock values of the current runtime, looked up anew on each call. During a
 * physics step both deltas give the fixed step and Now gives the fixed clock, so code shared by
 * frame and physics updates can use the same calls.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {
TimeState& T() {
    return Runtime::Current().TimeData();
}
} // namespace

float Time::Delta() {
    auto& t = T();
    return t.inPhysicsStep ? t.fixedDelta : t.delta;
}
float Time::UnscaledDelta() {
    auto& t = T();
    return t.inPhysicsStep ? t.fixedDelta : t.unscaledDelta;
}
float Time::FixedDelta() {
    return T().fixedDelta;
}
void Time::SetFixedDelta(float seconds) {
    TimeState& t = T();
    // Written so that NaN is refused too.
    if (!(seconds >= Runtime::MinFixedDelta && seconds <= Runtime::MaxFixedDelta)) {
        Log::Error(fmt::format("The fixed time step must be from {0} to {1} seconds, not {2}; it stays {3}",
                               Runtime::MinFixedDelta, Runtime::MaxFixedDelta, seconds, t.fixedDelta));
        return;
    }
    t.fixedDelta = seconds;
}
float Time::Scale() {
    return T().scale;
}
// A negative scale is stored as 0: -1 becomes 0, 0.5 stays 0.5.
void Time::SetScale(float scale) {
    T().scale = std::max(scale, 0.0f);
}
double Time::Now() {
    auto& t = T();
    return t.inPhysicsStep ? t.fixedTime : t.time;
}
// Unlike UnscaledDelta, this does not switch to a fixed value inside a physics step.
double Time::UnscaledNow() {
    return T().unscaledTime;
}
double Time::FixedNow() {
    return T().fixedTime;
}
double Time::RealSinceStartup() {
    return T().realtime;
}
std::int64_t Time::Frame() {
    return T().frame;
}
bool Time::InPhysicsStep() {
    return T().inPhysicsStep;
}
float Time::MaximumDelta() {
    return T().maximumDelta;
}
// The floor keeps the cap above zero even when 0 or a negative number is given.
void Time::SetMaximumDelta(float seconds) {
    T().maximumDelta = std::max(seconds, 0.0001f);
}

} // namespace Engine
