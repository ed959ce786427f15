#pragma once

#include <cstdint>

namespace Engine {

// Clocks of the running frame, in seconds. Inside a physics step Delta() is the fixed step.
class Time {
public:
    static float Delta();
    static float UnscaledDelta();
    static float FixedDelta();
    // The physics step (unit: s), from Runtime::MinFixedDelta to MaxFixedDelta; a step outside is
    // refused with a logged error naming it, and the step stays.
    static void SetFixedDelta(float seconds);
    static float Scale();
    static void SetScale(float scale);
    // Scaled game time since start.
    static double Now();
    static double UnscaledNow();
    static double FixedNow();
    static double RealSinceStartup();
    static std::int64_t Frame();
    static bool InPhysicsStep();
    // Largest scaled delta one frame may feed to physics.
    static float MaximumDelta();
    static void SetMaximumDelta(float seconds);
};

struct TimeState {
    float delta = 0;
    float unscaledDelta = 0;
    float fixedDelta = 0.02f;
    float scale = 1;
    float maximumDelta = 1.0f / 3.0f;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double realtime = 0;
    double accumulator = 0;
    std::int64_t frame = 0;
    bool inPhysicsStep = false;
    int maxStepsPerFrame = 16;
};

} // namespace Engine
