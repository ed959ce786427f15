/*
 * Checks the timing data a tween is created from and the ease stored within it. An ease is either
 * an index into the preset table or a curve, and it becomes a callable only when asked for.
 * Creating a tween resolves the ease and translates stored values such as a loop count of -1.
 * Zero-filled data and BaseTweenData::Default() differ on purpose, and both are pinned down here.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "Engine/Reflection/Serializer.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/BaseTweenData.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/EaseAggregator.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"
#include "TweeningTestSupport.h"

namespace TweeningTests {
namespace {

TEST(EaseAggregatorTest, ResolvesPresetsAndCurves) {
    EaseAggregator byFunction(TweenDelegates::Ease(&Easing::Back::Out));
    EXPECT_EQ(byFunction.GetEaseType(), EaseAggregator::EaseType::Presets);
    EXPECT_EQ(byFunction.FuncPresetIndex(), 26);
    // Compares function pointers, so it proves that the very preset was found, not merely one with
    // similar values.
    EXPECT_EQ(byFunction.func().Target(), &Easing::Back::Out);

    // A function outside the table is stored as index 0 and so eases linearly.
    EaseAggregator byLambda(TweenDelegates::Ease([](float k) { return k * k; }));
    EXPECT_EQ(byLambda.FuncPresetIndex(), 0);
    EXPECT_FLOAT_EQ(byLambda.func()(0.5f), 0.5f);

    EXPECT_EQ(EaseAggregator(30).func().Target(), &Easing::Bounce::InOut);
    // Indexes run from 0 to 30, so 31 is the first one too high.
    EXPECT_THROW(EaseAggregator(31).func(), Engine::OutOfRangeError);
    EXPECT_THROW(EaseAggregator(-1).func(), Engine::OutOfRangeError);

    const EaseAggregator linear = EaseAggregator::Linear();
    EXPECT_EQ(linear.GetEaseType(), EaseAggregator::EaseType::Presets);
    EXPECT_EQ(linear.FuncPresetIndex(), 0);
    // The linear preset also carries a usable linear curve, so switching its type to a curve would
    // not change the motion.
    EXPECT_FLOAT_EQ(linear.Curve().Evaluate(0.25f), 0.25f);

    EaseAggregator curve = Engine::AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_EQ(curve.GetEaseType(), EaseAggregator::EaseType::Curve);
    // The curve runs from 0 to 2 over one second, so halfway it gives 1. The end value of 2 shows
    // that a curve need not finish at 1.
    EXPECT_FLOAT_EQ(curve.func()(0.5f), 1.0f);

    // Zero-filled: a curve ease without keys eases linearly.
    EXPECT_EQ(EaseAggregator().GetEaseType(), EaseAggregator::EaseType::Curve);
    EXPECT_FLOAT_EQ(EaseAggregator().func()(0.3f), 0.3f);
}

TEST(BaseTweenDataTest, DefaultsAndStoredForm) {
    const BaseTweenData d = BaseTweenData::Default();
    EXPECT_EQ(d.delay, 0);
    EXPECT_EQ(d.duration, 3);
    EXPECT_EQ(d.ease.GetEaseType(), EaseAggregator::EaseType::Presets);
    EXPECT_EQ(d.ease.FuncPresetIndex(), 0);
    EXPECT_EQ(d.maxLoopsCount, -1);
    EXPECT_EQ(d.loopType, LoopType::None);
    EXPECT_FALSE(d.ignoreTimescale);

    const BaseTweenData zero{};
    EXPECT_EQ(zero.duration, 0);
    EXPECT_EQ(zero.maxLoopsCount, 0);
    EXPECT_EQ(zero.ease.GetEaseType(), EaseAggregator::EaseType::Curve);

    const auto json = nlohmann::json::parse(R"({"delay": 0.5, "duration": 2,
        "ease": {"_funcPresetIndex": 1, "_easeType": "Presets"},
        "maxLoopsCount": -1, "loopType": "PingPong", "ignoreTimescale": true})");
    BaseTweenData read;
    Engine::ReadContext ctx;
    Engine::Serializer<BaseTweenData>::Read(read, json, ctx);
    TweenHandle handle = Tween::Create(read);
    auto& tween = static_cast<Tween&>(*handle.Value());
    EXPECT_FLOAT_EQ(tween.Delay(), 0.5f);
    EXPECT_FLOAT_EQ(tween.Duration(), 2);
    EXPECT_EQ(tween.Ease().Target(), &Easing::Quadratic::In);
    // A stored count of -1 means no limit and becomes the largest int when the tween is created.
    EXPECT_EQ(tween.MaxLoopCount(), std::numeric_limits<int>::max());
    EXPECT_EQ(tween.GetLoopType(), LoopType::PingPong);
    EXPECT_TRUE(tween.IgnoreTimescale());
}

TEST(BaseTweenDataTest, TheDefaultTweenIsLinearForThreeSecondsAndDoesNotLoop) {
    BaseTweenData d = BaseTweenData::Default();
    TweenHandle once = Tween::Create(d);
    const Tween& tween = *once.GetValue();
    EXPECT_FLOAT_EQ(tween.Duration(), 3);
    EXPECT_FLOAT_EQ(tween.Delay(), 0);
    EXPECT_EQ(tween.Ease().Target(), &Easing::Linear);
    // The data still says -1 loops here, but with loop type None a single pass of 3 seconds is the
    // whole length.
    EXPECT_FLOAT_EQ(tween.MaxDuration(), 3) << "the endless loop limit needs a loop type";
    d.loopType = LoopType::Repeat;
    TweenHandle looping = Tween::Create(d);
    EXPECT_GT(looping.GetValue()->MaxDuration(), 1e9f);
}

TEST(BaseTweenDataTest, PresetIndexOutsideTheTableIsRejected) {
    BaseTweenData d = BaseTweenData::Default();
    // Building the ease with a bad index succeeds. The error comes only when creating the tween
    // looks the function up.
    d.ease = EaseAggregator(40);
    EXPECT_THROW(Tween::Create(d), Engine::OutOfRangeError);
}

class ZeroTweenTest : public TweenTest {};

// A zeroed data value (duration 0, curve ease without keys) runs its end and frees its slot.
TEST_F(ZeroTweenTest, ZeroedDataFinishesAndFreesItsSlot) {
    Driven d{0};
    TweenHandle handle = Tween::Create(BaseTweenData{});
    handle.AddModule(d.Module(5));
    Record(handle);
    handle.Push(UpdateType::Update);
    // Start, update and completion all happen inside the push, before any frame has run.
    EXPECT_EQ(Joined(), "S U C");
    EXPECT_FLOAT_EQ(d.value, 5);
    // The finished tween still holds its slot at this point, and the next frame releases it.
    EXPECT_EQ(UpdateEngine().RunningCount(), 1);
    Frames(1, 0.1f);
    EXPECT_EQ(UpdateEngine().RunningCount(), 0);
    EXPECT_FALSE(handle.IsAlive());
}

} // namespace
} // namespace TweeningTests
