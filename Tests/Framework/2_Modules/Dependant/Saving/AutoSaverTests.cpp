/*
 * Checks when automatic saves are raised: by elapsed game time, by pause and focus changes, and at
 * shutdown. Most tests attach a saver to a bare object and count its before-save event, so they
 * need no files. The last one goes through a whole save system and reads the result from disk.
 */
#include <gmock/gmock.h>

#include "Framework/2_Modules/Dependant/Saving/Runtime/AutoSaver/AutoSaver.h"
#include "SavingTestSupport.h"

using namespace SavingTests;

namespace {

class AutoSaverTest : public ::testing::Test {
protected:
    AutoSaver& Make(const AutosavingSettings& settings = {}) {
        auto* saver = Engine::SceneObject::Create("autosaver")->AddComponent<AutoSaver>();
        saver->Initialize(settings);
        saver->onBeforeAutoSave.Subscribe(this, [this] { ++saves; });
        return *saver;
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(dt);
        }
    }
    Engine::LogCapture log;
    Engine::Runtime runtime;
    int saves = 0;
};

} // namespace

// The default interval is 120 seconds: 479 steps of 0.25 give 119.75 and the 480th reaches it. A
// quarter is exact in binary, so the sum has no rounding error.
TEST_F(AutoSaverTest, SavesOnTheFirstFrameWhenTheIntervalOfGameTimeHasPassed) {
    Make();
    Frames(479, 0.25f);
    EXPECT_EQ(saves, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(saves, 1);
    Frames(479, 0.25f);
    EXPECT_EQ(saves, 1);
    Frames(1, 0.25f);
    EXPECT_EQ(saves, 2);
}

TEST_F(AutoSaverTest, AStepThatCrossesTheIntervalCarriesNothingOver) {
    // Raised so that a 60 second step is not clamped to the usual maximum delta.
    Engine::Time::SetMaximumDelta(100.0f);
    AutosavingSettings settings;
    settings.autosaveInterval = 100.0f;
    auto& saver = Make(settings);
    Frames(2, 60.0f);
    EXPECT_EQ(saves, 1);
    // Two steps make 120 against an interval of 100. The timer returns to 0 instead of keeping the
    // extra 20, so two more steps are needed for the next save.
    EXPECT_EQ(saver.TimePassed(), 0.0f);
    Frames(1, 60.0f);
    EXPECT_EQ(saves, 1);
    Frames(1, 60.0f);
    EXPECT_EQ(saves, 2);
}

TEST_F(AutoSaverTest, StoppedGameTimeAndPausesSaveNothingByDefault) {
    Make();
    Engine::Time::SetScale(0.0f);
    Frames(1000, 0.25f);
    runtime.SendPause(true);
    runtime.SendPause(false);
    runtime.SendFocus(false);
    runtime.SendFocus(true);
    EXPECT_EQ(saves, 0);
    // The scale is global, so it goes back to normal for whatever runs next.
    Engine::Time::SetScale(1.0f);
}

// With the interval disabled, 250 seconds pass without a save. Entering pause and losing focus
// save, while resuming and regaining focus do not. The save at shutdown comes from the default
// settings.
TEST_F(AutoSaverTest, ApplicationChangesSaveAsConfigured) {
    AutosavingSettings settings;
    settings.autosaveInterval.Enabled = false;
    settings.onApplicationPause = true;
    settings.onApplicationLooseFocus = true;
    auto& saver = Make(settings);
    Frames(1000, 0.25f);
    EXPECT_EQ(saves, 0);
    runtime.SendPause(true);
    EXPECT_EQ(saves, 1);
    runtime.SendPause(false);
    runtime.SendFocus(true);
    EXPECT_EQ(saves, 1);
    runtime.SendFocus(false);
    EXPECT_EQ(saves, 2);

    saver.saveAllowed = false;
    runtime.SendPause(true);
    runtime.SendFocus(false);
    EXPECT_EQ(saves, 2);
    saver.saveAllowed = true;
    runtime.Shutdown();
    EXPECT_EQ(saves, 3);
}

TEST_F(AutoSaverTest, TheTimerRunsOnWhileSavesAreNotAllowed) {
    auto& saver = Make();
    saver.saveAllowed = false;
    Frames(600, 0.25f);
    EXPECT_EQ(saves, 0);
    // 150 seconds have passed. The timer restarted at 120 although the save was refused, leaving
    // 30, so another 90 seconds bring the next save.
    EXPECT_EQ(saver.TimePassed(), 30.0f);
    saver.saveAllowed = true;
    Frames(360, 0.25f);
    EXPECT_EQ(saves, 1);
}

TEST_F(SavingTest, TheSaveSystemsAutosaverSavesEverythingOnTimeAndAtQuit) {
    Session s;
    auto* counter = s.AddSave<CounterSave>("counter");
    s.system->Autosaving().autosaveInterval = 10.0f;
    s.system->Init();
    AutoSaver* saver = s.system->AutoSaver();
    ASSERT_NE(saver, nullptr);
    EXPECT_EQ(saver->Settings().autosaveInterval.Value, 10.0f);
    counter->Value() = 8;
    s.Frames(40, 0.25f);
    EXPECT_TRUE(fs::is_regular_file(FileOf("counter")));
    EXPECT_EQ(std::any_cast<std::int32_t>(s.system->LoadFile("counter")), 8);

    counter->Value() = 9;
    s.runtime->Shutdown();
    // The system has shut down, so the file is decoded directly instead of being loaded through
    // it.
    EXPECT_EQ(std::any_cast<std::int32_t>(
                  SaveSystem::Core::Deserialize(SerializationType::Binary, ReadBytes(FileOf("counter")))),
              9);
}
