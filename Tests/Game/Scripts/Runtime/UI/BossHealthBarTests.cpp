/*
 * Checks how a boss health bar turns a linked health property and a maximum into a progress value
 * and a group alpha that change over several frames. Each test links a property, steps the runtime
 * and compares the values, the target being health divided by maximum. Tests that link a property
 * clear the link while that property is still alive.
 */
#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/ProgressBar/ProgressBarApplicator.h"
#include "Framework/2_Modules/0_MVVM/Runtime/LocalProperty.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Game/Scripts/Runtime/UI/BossHealthBar.h"

using Game::Scripts::Runtime::UI::BossHealthBar;
using Tavrin::MVVM::Runtime::LocalProperty;
using Tavrin::MVVM::Runtime::ProgressBarApplicator;

namespace {

class BossHealthBarTest : public ::testing::Test {
protected:
    BossHealthBarTest() {
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        auto* canvas = Engine::SceneObject::Create("canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto* o = Engine::SceneObject::Create("bar", canvas);
        group = o->AddComponent<Engine::CanvasGroup>();
        progress = o->AddComponent<ProgressBarApplicator>();
        bar = o->AddComponent<BossHealthBar>();
        bar->SetCanvasGroup(group);
        bar->SetBarApplicator(progress);
        Frames(1);
    }
    // Steps of 0.02 s, so 50 frames are one second of game time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.02f);
        }
    }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::CanvasGroup* group = nullptr;
    ProgressBarApplicator* progress = nullptr;
    BossHealthBar* bar = nullptr;
};

TEST_F(BossHealthBarTest, ItRunsAfterOrdinaryComponentsAndStartsHiddenWithoutABoss) {
    EXPECT_EQ(Engine::TypeOf<BossHealthBar>().ExecutionOrder(), 999);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(BossHealthBarTest, LinkingABossAt80Of100FillsTheBarFromEmptyTo08) {
    LocalProperty<float> health(80.0f);
    bar->SetLinkedValue(health, 100);
    EXPECT_FLOAT_EQ(progress->Progress(), 0.0f);
    Frames(5);
    // After 0.1 s the fill must be under way but not finished.
    const float early = progress->Progress();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.8f);
    Frames(50);
    EXPECT_NEAR(progress->Progress(), 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    health.SetValue(25);
    Frames(50);
    EXPECT_NEAR(progress->Progress(), 0.25f, 1e-4f);

    // A second boss takes the bar over; the first no longer moves it.
    LocalProperty<float> second(50.0f);
    // The target is 50 / 200 = 0.25, the same as 25 / 100 before. If the first boss were still
    // linked, its change to 100 below would move the bar to 1.
    bar->SetLinkedValue(second, 200);
    Frames(50);
    EXPECT_NEAR(progress->Progress(), 0.25f, 1e-4f);
    health.SetValue(100);
    Frames(50);
    EXPECT_NEAR(progress->Progress(), 0.25f, 1e-4f);
    bar->ClearLinkedValue();
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0u);
}

TEST_F(BossHealthBarTest, ClearingWhileFadingInFadesOutFromTheCurrentAlpha) {
    LocalProperty<float> health(100.0f);
    bar->SetLinkedValue(health, 100);
    // 0.14 s has to land in the middle of the fade. The two assertions stop the test if a
    // different fade length makes the partial alpha 0 or 1, since the comparison below would then
    // mean nothing.
    Frames(7);
    const float partial = group->Alpha();
    ASSERT_GT(partial, 0.0f);
    ASSERT_LT(partial, 1.0f);
    bar->ClearLinkedValue();
    Frames(1);
    EXPECT_LE(group->Alpha(), partial) << "no jump back up to full";
    Frames(30);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(bar->Linked());
    // Were the link still there, 10 / 100 would pull the bar down to 0.1.
    health.SetValue(10);
    Frames(50);
    EXPECT_NEAR(progress->Progress(), 1.0f, 1e-4f) << "an unlinked bar keeps what it showed";
}

TEST_F(BossHealthBarTest, ABossWithoutMaximumHealthShowsAnEmptyBar) {
    LocalProperty<float> health(10.0f);
    // A plain division by this maximum would give infinity; the bar has to show 0 instead.
    bar->SetLinkedValue(health, 0);
    Frames(50);
    EXPECT_FLOAT_EQ(progress->Progress(), 0.0f);
    bar->ClearLinkedValue();
}

} // namespace
