/*
 * Checks that every Nth character death starts slow motion. Deaths are raised directly on the
 * static sDied event, and the effect is read from the global time scale after a frame. Manager,
 * event, SlowMotion and time scale share static state, so each death starts from a stopped curve
 * at scale 1, and a manager must be switched off before the next one is tested.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/TestSupport.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Slowmo/Kills/KillsSlowmoManager.h"
#include "Game/Scripts/Runtime/Slowmo/SlowMotion.h"

namespace {

using Game::Scripts::Runtime::DamageResult;
using Game::Scripts::Runtime::Characters::DamagableCharacter;
using Game::Scripts::Runtime::Slowmo::KillsSlowmoManager;
using Game::Scripts::Runtime::Slowmo::SlowmoConfig;
using Game::Scripts::Runtime::Slowmo::SlowMotion;

class KillsSlowmoTest : public EngineTests::RuntimeTest {
protected:
    KillsSlowmoTest() { Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines(); }
    // The time scale is global and would carry over into the next test.
    ~KillsSlowmoTest() override { Engine::Time::SetScale(1); }

    KillsSlowmoManager* Make(int n) {
        auto* object = Engine::SceneObject::Create("Slowmo");
        // Kept inactive while the component is added, so N is set before the manager is first
        // enabled.
        object->SetActive(false);
        auto* manager = object->AddComponent<KillsSlowmoManager>();
        manager->SetTriggerEachNKills(n);
        object->SetActive(true);
        return manager;
    }
    // One death after the previous curve was stopped and cleared; whether the time scale moved.
    bool Die() {
        // Stop leaves the scale where the curve had brought it, so the scale is put back to 1 by
        // hand before the death. After one frame of 0.1 s a 0.5 s curve is still below 1.
        SlowMotion::Stop();
        Frames(1, 0.1f);
        Engine::Time::SetScale(1);
        DamagableCharacter::sDied.Raise(nullptr, DamageResult());
        Frames(1, 0.1f);
        return Engine::Time::Scale() < 1;
    }
    // Writes one character per death, S for slow motion and a dot for none, so N = 3 reads
    // "..S..S..S".
    std::string Deaths(int count) {
        std::string s;
        for (int i = 0; i < count; ++i) {
            s += Die() ? 'S' : '.';
        }
        return s;
    }
};

TEST_F(KillsSlowmoTest, EveryNthDeathStartsSlowMotion) {
    struct Case {
        int n;
        const char* pattern;
    };
    // An N of -1 acts like 1 and triggers on each death, while 0 never triggers.
    for (const Case& c :
         {Case{1, "SSSSSS"}, Case{3, "..S..S..S"}, Case{2, ".S.S"}, Case{-1, "SSSS"}, Case{0, "......"}}) {
        KillsSlowmoManager* manager = Make(c.n);
        EXPECT_EQ(Deaths(static_cast<int>(std::string(c.pattern).size())), c.pattern) << "N = " << c.n;
        manager->Owner().SetActive(false); // the next case counts alone
    }
}

TEST_F(KillsSlowmoTest, DefaultsAndAStartedCurve) {
    KillsSlowmoManager* manager = Make(1);
    (void)manager;
    DamagableCharacter::sDied.Raise(nullptr, DamageResult());
    Frames(1, 0.1f); // the default curve, 0.5 s ease-in-out from 0
    EXPECT_GT(Engine::Time::Scale(), 0.0f);
    EXPECT_LT(Engine::Time::Scale(), 0.5f);
    // Together with the first frame this makes 0.6 s, past the end of the 0.5 s curve.
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(KillsSlowmoTest, DisabledManagerCountsNothingAndLockedTimeStaysStopped) {
    KillsSlowmoManager* manager = Make(1);
    // A disabled manager does not even count, so its deaths cannot bring a later trigger closer.
    manager->SetEnabled(false);
    EXPECT_EQ(Deaths(2), "..");
    EXPECT_EQ(manager->Deaths(), 0);
    manager->SetEnabled(true);
    int lock = 0;
    SlowMotion::AddTimeLocker(&lock);
    // Under a lock the death is still counted, but no curve starts, so the release below finds
    // plain speed 1.
    DamagableCharacter::sDied.Raise(nullptr, DamageResult());
    EXPECT_EQ(manager->Deaths(), 1);
    EXPECT_FALSE(SlowMotion::Running()) << "a death while time is held starts nothing";
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 0);
    SlowMotion::RemoveTimeLocker(&lock);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1);
}

} // namespace
