/*
 * Checks the effects used on UI screens: a particle attractor that tracks a property, a burst
 * whose emission rate is scaled at each start, a cleaner that empties particles on disable, and a
 * tween module that writes its progress to a shine. The components are mostly spawned from JSON
 * and then driven by activation, Play and Stop or property changes. Several checks follow the
 * trigger with no frame in between, so those effects must react at once.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"
#include "Game/Scripts/Runtime/Effects/ParticleAttractorSetter.h"
#include "Game/Scripts/Runtime/Effects/UFUIGlossModule.h"
#include "Game/Scripts/Runtime/Effects/UIParticleBurstSetter.h"
#include "Game/Scripts/Runtime/Effects/UIParticleOnDisableCleaner.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/PropsTestSupport.h"
#include "Sdk/Presentation/ShineEffect.h"
#include "Sdk/Presentation/UIParticleImage.h"

namespace PropsTests {
namespace {

using Game::Scripts::Runtime::Effects::UFUIGlossModule;
using Game::Scripts::Runtime::Effects::UIParticleBurstSetter;
using Sdk::Presentation::ShineEffect;
using Sdk::Presentation::UIParticleImage;
namespace Tw = Tavrin::Tweening::Runtime;

// Coins that fly to the building's attraction point, wherever the building puts it.
TEST_F(PropsTest, TheAttractorFollowsTheTrackedPropertyWhileEnabled) {
    // The property is an asset of this content file, so the file has to be loaded before the
    // lookup and before the spawned component names the same guid.
    LoadShipped({"Models/Building.json"});
    auto* point = runtime.Assets().Find<Tavrin::MVVM::Runtime::Members::ComponentProperty>(
        "building-building-attraction-point");
    ASSERT_NE(point, nullptr);
    Transform* first = &Make("First", Vector3(1, 0, 0))->GetTransform();
    Transform* second = &Make("Second", Vector3(2, 0, 0))->GetTransform();
    // Set before the coins exist, so the first check covers the value read on enable and the next
    // one covers a later change.
    point->SetValue(Ref<Component>(first));
    SceneObject* coins =
        Spawn({{"name", "Coins"},
               {"components",
                {{{"$type", "Sdk.Presentation.UIParticleImage"}},
                 {{"$type", "Game.Scripts.Runtime.Effects.ParticleAttractorSetter"},
                  {"_targetPosition",
                   {{"_refrenceType", 3}, {"_mvvmComponentProperty", "building-building-attraction-point"}}},
                  {"_trackChangingProperty",
                   {{"Enabled", true}, {"Value", "building-building-attraction-point"}}}}}}});
    auto* image = coins->GetComponent<UIParticleImage>();
    EXPECT_EQ(image->attractorTarget.Get(), first);
    point->SetValue(Ref<Component>(second));
    EXPECT_EQ(image->attractorTarget.Get(), second);
    coins->SetActive(false);
    point->SetValue(Ref<Component>(first));
    EXPECT_EQ(image->attractorTarget.Get(), second) << "not tracked while disabled";
    coins->SetActive(true);
    EXPECT_EQ(image->attractorTarget.Get(), first) << "set again on enable";
    // The property lives with the assets, not with the scene objects, so it is emptied instead of
    // being left pointing at one of them.
    point->SetValue(Ref<Component>());
}

TEST_F(PropsTest, EachStartOfABurstEmitsItsShareOfTheAuthoredRate) {
    struct Row {
        double percent;
        // Null leaves the key out of the JSON, so the row runs without a lower limit.
        nlohmann::json minPercent;
        float rate;
    };
    // With a base rate of 40, 0.5 gives 20 and 1.5 gives 60, so there is no cap at 1. A minimum of
    // 0.25 lifts 0.1 to 40 * 0.25 = 10, but leaves 0.6 at 24.
    const Row rows[] = {{0.5, nullptr, 20}, {0.1, 0.25, 10}, {0.6, 0.25, 24}, {1.5, nullptr, 60}};
    for (const Row& row : rows) {
        nlohmann::json setter = {{"$type", "Game.Scripts.Runtime.Effects.UIParticleBurstSetter"},
                                 {"_percent", row.percent}};
        if (!row.minPercent.is_null()) {
            setter["_minPercent"] = {{"Enabled", true}, {"Value", row.minPercent}};
        }
        // The image must not play on enable, or the rate would be scaled before the untouched 40
        // could be seen.
        SceneObject* burst = Spawn(
            {{"name", "Burst"},
             {"components",
              {{{"$type", "Sdk.Presentation.UIParticleImage"}, {"rateOverTime", 40}, {"playOnEnable", false}},
               setter}}});
        auto* image = burst->GetComponent<UIParticleImage>();
        EXPECT_EQ(burst->GetComponent<UIParticleBurstSetter>()->BaseRate(), 40);
        EXPECT_EQ(image->rateOverTime, 40) << "until it starts";
        image->Play();
        EXPECT_NEAR(image->rateOverTime, row.rate, 1e-4f) << row.percent;
        // Again on the next start, from the remembered rate rather than the scaled one.
        image->Stop();
        // Scaling the already scaled rate would show here: the first row would drop from 20 to 10.
        image->Play();
        EXPECT_NEAR(image->rateOverTime, row.rate, 1e-4f) << row.percent;
    }
}

TEST_F(PropsTest, ABurstLeavesNoParticlesWhenItsScreenCloses) {
    SceneObject* burst = Spawn({{"name", "Burst"},
                                {"components",
                                 {{{"$type", "Sdk.Presentation.UIParticleImage"}, {"rateOverTime", 50}},
                                  {{"$type", "Game.Scripts.Runtime.Effects.UIParticleOnDisableCleaner"}}}}});
    auto* image = burst->GetComponent<UIParticleImage>();
    // At 50 particles a second this half second fills the image; without particles to begin with,
    // the zero at the end would prove nothing.
    Seconds(0.5);
    EXPECT_GT(image->ParticleCount(), 0);
    burst->SetActive(false);
    EXPECT_FALSE(image->IsPlaying());
    EXPECT_EQ(image->ParticleCount(), 0);
}

TEST_F(PropsTest, TheGlossModuleSweepsTheShineByTheClampedProgress) {
    auto* shine = Make("Shine", Vector3(0))->AddComponent<ShineEffect>();
    UFUIGlossModule* module = UFUIGlossModule::Get(shine);
    // A copy has to keep the target effect, or a tween built from it would move nothing.
    std::unique_ptr<Tw::ITweenModule> copy = module->Copy();
    EXPECT_EQ(static_cast<UFUIGlossModule&>(*copy).Effect(), shine);
    EXPECT_FALSE(module->RelativeValues());
    Tw::TweenHandle tween = Tw::Tween::Create(1);
    // This ease runs past 1 before it settles back, so a module that passed progress on unclamped
    // would push the shine beyond its end.
    tween.AddModule(module).SetEase(&Tw::Easing::Back::Out).Push(Tw::UpdateType::Update);
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // The peak is tracked over all frames because the final value alone would be 1 with or
        // without the clamp.
        highest = std::max(highest, shine->Location());
        EXPECT_GE(shine->Location(), 0);
    }
    EXPECT_EQ(highest, 1) << "the overshoot of the ease stays at the end";
    EXPECT_EQ(shine->Location(), 1);
}

} // namespace
} // namespace PropsTests
