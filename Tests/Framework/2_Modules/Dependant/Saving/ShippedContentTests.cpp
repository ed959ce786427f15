#include <gmock/gmock.h>

#include "Engine/Content/AssetDatabase.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/AutoSaver/AutoSaver.h"
#include "SavingTestSupport.h"

using namespace SavingTests;

// The shipped settings keep the autosave defaults (every 120 s, at quit) and also save when the
// game goes to the background, since a phone may kill a backgrounded game without a quit.
TEST_F(SavingTest, TheShippedSaveSystemSavesWhenTheGameIsSentToTheBackground) {
    Engine::RuntimeSettings settings;
    settings.contentRoot = TV_CONTENT_DIR;
    Engine::Runtime runtime(settings);
    // Content of areas this test does not link is skipped, so the load is not whole.
    static_cast<void>(runtime.LoadContent());
    auto* system = runtime.Assets().FindFirst<SaveSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Autosaving().autosaveInterval.Enabled, true);
    EXPECT_EQ(system->Autosaving().autosaveInterval.Value, 120.0f);
    EXPECT_TRUE(system->Autosaving().onApplicationQuit);
    EXPECT_TRUE(system->Autosaving().onApplicationPause);
    EXPECT_FALSE(system->Autosaving().onApplicationLooseFocus);

    system->Init();
    SaveSystem::Container()->SetInt("launches", 1);
    runtime.SendPause(true);
    EXPECT_TRUE(fs::is_regular_file(FileOf("STATIC_CONTAINER")));
}
