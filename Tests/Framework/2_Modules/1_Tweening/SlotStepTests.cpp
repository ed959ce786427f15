/*
 * Compares two ways of stepping a tween: the quick step an engine makes from its slot table, and
 * the update of the tween itself. The parameterized test runs the same tween in three forms and
 * demands equal values, clocks and end frames after each frame. The remaining tests cover vector
 * and colour values, changes made from outside while a tween runs, a setter that throws, and a
 * tween kept beyond the life of its engine.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"
#include "TweeningTestSupport.h"

// Engines step most tweens from their slot table instead of through the tween; these hold that
// step to the tween's own.
namespace TweeningTests {
namespace {

// A plain function with an untyped target, as opposed to a delegate with captures. The target must
// really point to a float, since the cast cannot check it.
void SetFloat(void* target, const float& value) {
    *static_cast<float*>(target) = value;
}

// A pushed one-second tween of value towards 1 through a plain setter.
TweenHandle PushedPlain(float& value, PlainLerp::Setter<float> setter = &SetFloat) {
    // The getter and the setter both refer to the caller's float, which must therefore outlive the
    // tween.
    TweenHandle handle =
        Tween::Create(1).AddModule(ValueModule<float>::Get([&value] { return value; }, setter, &value, 1.0f));
    handle.Push(UpdateType::Update);
    return handle;
}

// The defaults describe a plain one-second linear tween, so a case names only what it changes.
// Designated initializers must follow the order of these fields.
struct SlotCase {
    const char* name;
    float duration = 1;
    float delay = 0;
    LoopType loopType = LoopType::None;
    int maxLoops = 1;
    bool ignoreTimescale = false;
    float timeScale = 1;
    TweenDelegates::Ease::Function ease = &Easing::Linear;
};

class SlotSteps : public TweenTest, public ::testing::WithParamInterface<SlotCase> {
protected:
    // The time scale is global. Restoring it in the destructor also covers a test body that was
    // left early by a failed ASSERT.
    ~SlotSteps() override { Engine::Time::SetScale(1); }
};

// Three floats driven alike: by a plain setter, by delegates, and by delegates with an update
// listener, which leaves every step to the tween itself.
TEST_P(SlotSteps, WriteWhatTheTweensOwnStepsWrite) {
    const SlotCase& c = GetParam();
    Engine::Time::SetScale(c.timeScale);
    float plain = 2, delegated = 2, reference = 2;
    // Everything is configured before the push, because a pushed tween refuses further modules.
    auto make = [&](ITweenModule* module) {
        TweenHandle handle = Tween::Create(c.duration, c.delay);
        handle.SetLoopType(c.loopType).SetMaxLoopCount(c.maxLoops).SetIgnoreTimescale(c.ignoreTimescale);
        handle.SetEase(c.ease).AddModule(module);
        return handle;
    };
    TweenHandle a = make(ValueModule<float>::Get([&] { return plain; }, &SetFloat, &plain, -3.0f));
    // This blend must match the one used for the plain setter to the last bit, as the values are
    // compared without a tolerance. Half-way it gives 2 + (-3 - 2) * 0.5 = -0.5.
    TweenHandle b = make(ValueModule<float>::Get(
        [&] { return delegated; }, [&](const float& v) { delegated = v; },
        [](const float& x, const float& y, float t) { return x + (y - x) * t; }, -3.0f));
    TweenHandle r = make(ValueModule<float>::Get(
        [&] { return reference; }, [&](const float& v) { reference = v; },
        [](const float& x, const float& y, float t) { return x + (y - x) * t; }, -3.0f));
    int updates = 0;
    r.AddOnUpdate([&] { ++updates; });
    for (TweenHandle* h : {&a, &b, &r}) {
        h->Push(UpdateType::Update);
    }
    // The 90 frames add up to 30 * 0.07 + 60 * 0.045 = 4.8 seconds, enough for the longest case to
    // finish. Uneven steps make loop ends and delays fall inside a step instead of exactly on its
    // edge.
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1, frame % 3 == 0 ? 0.07f : 0.045f);
        ASSERT_EQ(plain, reference) << "frame " << frame;
        ASSERT_EQ(delegated, reference) << "frame " << frame;
        ASSERT_EQ(a.IsAlive(), r.IsAlive()) << "frame " << frame;
        ASSERT_EQ(b.IsAlive(), r.IsAlive()) << "frame " << frame;
        // Clock, direction and progress can be read only while the tweens exist. The checks above
        // have already shown that all three end in the same frame.
        if (r.IsAlive()) {
            const Tween& slotted = *a.GetValue();
            const Tween& own = *r.GetValue();
            EXPECT_EQ(slotted.Time(), own.Time()) << "frame " << frame;
            EXPECT_EQ(slotted.Direction(), own.Direction()) << "frame " << frame;
            EXPECT_EQ(slotted.Progress(), own.Progress()) << "frame " << frame;
        }
    }
    // Guards against an empty comparison: the reference tween must really have been stepped many
    // times and then have ended.
    EXPECT_GT(updates, 10);
    EXPECT_FALSE(r.IsAlive());
}

// In the last case a tween that obeyed the scale of 0.25 would need 8 seconds of frames for its 2
// seconds. It would still be alive after 4.8, and the test would fail.
const SlotCase kSlotCases[] = {
    {.name = "Linear"},
    {.name = "EasedPastItsEnds", .duration = 1.3f, .ease = &Easing::Back::InOut},
    {.name = "Delayed", .delay = 0.4f, .ease = &Easing::Quadratic::Out},
    {.name = "PingPong", .duration = 0.5f, .loopType = LoopType::PingPong, .maxLoops = 5},
    {.name = "Repeat", .duration = 0.6f, .loopType = LoopType::Repeat, .maxLoops = 3},
    {.name = "ScaledTime", .timeScale = 0.5f},
    {.name = "UnscaledTime", .duration = 2, .ignoreTimescale = true, .timeScale = 0.25f},
};
// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SlotSteps, ::testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SlotStepTest : public TweenTest {};

// Each instantiation is an ordinary function whose address can serve as a plain setter for that
// type.
template <typename V>
void Set(void* target, const V& value) {
    *static_cast<V*>(target) = value;
}

TEST_F(SlotStepTest, VectorAndColourValuesBlendEachPart) {
    Engine::Vector3 position(1, 2, 3);
    Engine::Color colour = Engine::Color::White();
    // The handle is a temporary and is gone after this statement. The pushed tween runs on without
    // it.
    Tween::Create(1)
        .AddModule(ValueModule<Engine::Vector3>::Get([&] { return position; }, &Set<Engine::Vector3>,
                                                     &position, Engine::Vector3(3, 2, -1)))
        .Push(UpdateType::Update);
    Tween::Create(1)
        .AddModule(ValueModule<Engine::Color>::Get([&] { return colour; }, &Set<Engine::Color>, &colour,
                                                   Engine::Color(0, 0.5f, 1, 0)))
        .Push(UpdateType::Update);
    // Half-way, each part is blended on its own: x is 1 + (3 - 1) * 0.5 = 2 and z is 3 + (-1 - 3)
    // * 0.5 = 1.
    Frames(2, 0.25f);
    EXPECT_EQ(position, Engine::Vector3(2, 2, 1));
    EXPECT_EQ(colour, Engine::Color(0.5f, 0.75f, 1, 0.5f));
    Frames(2, 0.25f);
    EXPECT_EQ(position, Engine::Vector3(3, 2, -1));
    EXPECT_EQ(colour, Engine::Color(0, 0.5f, 1, 0));
}

// Whatever is done to a running tween from outside reaches its next step.
TEST_F(SlotStepTest, ChangesToARunningTweenTakeEffectAtItsNextStep) {
    float value = 0;
    TweenHandle handle = PushedPlain(value);
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.3f);
    EXPECT_FLOAT_EQ(handle.GetValue()->Time(), 0.3f);

    std::vector<float> seen;
    // An update listener added in mid-run must be called from the very next step, with no jump in
    // the value.
    handle.AddOnUpdate([&](Tween& t) { seen.push_back(t.Time()); });
    Frames(1, 0.1f);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(value, 0.4f);

    // The two paused frames leave no trace: the value holds at 0.4 and goes on to 0.5 with the
    // first frame after the pause.
    handle.SetPauseIfAlive(true);
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.4f);
    handle.SetPauseIfAlive(false);
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.5f);

    // The clock stands at 0.5, so the next step of 0.1 passes the new end at 0.55. The tween
    // finishes and writes its exact target.
    handle.GetValue()->SetDuration(0.55f);
    Frames(1, 0.1f);
    EXPECT_FALSE(handle.IsAlive()) << "the shortened tween ends";
    EXPECT_FLOAT_EQ(value, 1.0f);

    float other = 0;
    TweenHandle stopped = PushedPlain(other);
    Frames(2, 0.1f);
    // Stopping without callbacks leaves the value where the last step put it, at 0.2, instead of
    // moving it to the target.
    stopped.StopIfAlive();
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(other, 0.2f);
    EXPECT_FALSE(stopped.IsAlive());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

// A plain setter cannot capture anything, so the switch has to be global. The test sets it back to
// false for whatever runs afterwards.
bool g_armed = false;
void ThrowWhenArmed(void* target, const float& value) {
    if (g_armed) {
        throw std::runtime_error("setter failed");
    }
    *static_cast<float*>(target) = value;
}

TEST_F(SlotStepTest, ThrowingSetterStopsItsTweenAndTheOthersRunOn) {
    g_armed = false;
    float good = 0, bad = 0;
    TweenHandle older = PushedPlain(good);
    TweenHandle failing = PushedPlain(bad, &ThrowWhenArmed);
    Frames(2, 0.1f);
    g_armed = true;
    // The setter throws in the first of these frames before it writes, so bad keeps 0.2. The
    // second frame adds no further exception, because the failing tween was stopped by then, while
    // the other one reaches 0.4.
    Frames(2, 0.1f);
    g_armed = false;
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
    EXPECT_FALSE(failing.IsAlive());
    EXPECT_FLOAT_EQ(bad, 0.2f);
    EXPECT_FLOAT_EQ(good, 0.4f);
}

// A tween kept by someone else past its engine's end keeps its time.
TEST_F(SlotStepTest, TweenOutlivingItsEngineKeepsItsClock) {
    float value = 0;
    TweenHandle handle = PushedPlain(value);
    Frames(3, 0.1f);
    // This shared reference is what keeps the tween alive once its engine has been destroyed.
    std::shared_ptr<ITween> kept = handle.GetValue()->shared_from_this();
    Engine::DestroyImmediate(&UpdateEngine());
    auto& tween = static_cast<Tween&>(*kept);
    EXPECT_FLOAT_EQ(tween.Time(), 0.3f);
    // With no engine left, the tween is stepped by hand. It must go on from 0.3, the time reached
    // under the engine, and still write its value.
    tween.Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(tween.Time(), 0.4f);
    EXPECT_FLOAT_EQ(value, 0.4f);
}

} // namespace
} // namespace TweeningTests
