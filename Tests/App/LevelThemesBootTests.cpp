/*
 * Boots the game on shipped content and follows one theme processor through three levels, checking
 * after each change which theme it applied, which environment pieces are switched on, the ground
 * material's colour and the fog. The fixture's Shown helper turns live anchors into a list of
 * piece names, so a check reads as anchor name against expected pieces. The steps build on each
 * other in one runtime: the remote text "3,night" is checked first, then "1,default" is set by
 * hand, and the later levels are judged under that second text. Reordering them changes what each
 * expectation means.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootSupport.h"
#include "Engine/Engine.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderingSystem.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/LevelThemes/ThemeAnchorObject.h"
#include "Game/Scripts/Runtime/Observers/LevelThemes/LevelThemeProcessor.h"
#include "Support/TempStorage.h"

using Game::Scripts::Runtime::LevelThemes::LevelTheme;
using Game::Scripts::Runtime::LevelThemes::LevelThemeProcessor;
using Game::Scripts::Runtime::LevelThemes::ThemeAnchorObject;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

using BootSupport::RunUntilLevel;
using BootSupport::Settings;

namespace {

// The shipped game in a fresh storage folder: the start scene's theme processor dresses each level's
// environment anchors and sets the shared materials and the fog.
class LevelThemesBootTest : public ::testing::Test {
protected:
    // The switched-on pieces under the environment's anchor of that name.
    static std::vector<std::string> Shown(Engine::Runtime& runtime, const std::string& anchorName) {
        // Pieces from anchors sharing the name go into one list, so a leftover anchor from an
        // earlier environment would show up as extra entries.
        std::vector<std::string> names;
        for (ThemeAnchorObject* anchor : runtime.FindObjectsOfType<ThemeAnchorObject>()) {
            if (anchor->Owner().Name() != anchorName) {
                continue;
            }
            for (Engine::SceneObject* child : anchor->Owner().Children()) {
                if (child->ActiveSelf()) {
                    const std::string& name = child->Name();
                    // Cuts the suffix of instantiated objects: "Street(Clone)" becomes "Street".
                    // Without the suffix find gives npos and the name stays whole.
                    names.push_back(name.substr(0, name.find("(Clone)")));
                }
            }
        }
        return names;
    }
    using Names = std::vector<std::string>;

    Engine::LogCapture log;
    TestSupport::TempStorage storage{"levelthemes"};
};

TEST_F(LevelThemesBootTest, EachLoadedLevelWearsTheThemeOfItsNumberWithItsMaterialsAndFog) {
    Engine::Runtime runtime(Settings());
    ASSERT_TRUE(runtime.Boot());
    ASSERT_TRUE(RunUntilLevel(runtime));
    // 90 steps of 1/60 s are 1.5 s of game time.
    for (int i = 0; i < 90; ++i) {
        runtime.Step(1.0f / 60.0f); // the remote values arrive ("3,night")
    }
    auto processors = runtime.FindObjectsOfType<LevelThemeProcessor>();
    ASSERT_EQ(processors.size(), 1u);
    LevelThemeProcessor* processor = processors[0];
    auto* ground = runtime.Assets().Find<Engine::Material>("theme-ground-material");
    // Kept as a reference so that the later checks read the current fog, not the state of this
    // moment.
    const Engine::RenderSettingsState& fog = Engine::RenderSettings::Get();

    EXPECT_EQ(processor->AppliedTheme(), runtime.Assets().Find<LevelTheme>("level-theme-night"));
    EXPECT_EQ(Shown(runtime, "GroundAnchor"), Names{"Street"});
    EXPECT_EQ(Shown(runtime, "BackdropAnchor"), Names{"Skyline"});
    EXPECT_EQ(ground->GetColor("_Color"), Engine::Color(0.15f, 0.16f, 0.22f, 1));
    EXPECT_FALSE(fog.fog);

    // Another remote text re-dresses the level at once: level 0 of the default group, the first theme.
    runtime.Assets()
        .Find<Tavrin::MVVM::Runtime::Members::StringProperty>("abtests-level-theme-params")
        ->SetValue(std::string("1,default"));
    // No Step runs between SetValue and these checks, so the processor has to react inside that
    // call. The old pieces must be inactive by now too, because Shown counts whatever is still
    // active.
    EXPECT_EQ(processor->AppliedTheme(), runtime.Assets().Find<LevelTheme>("level-theme-city"));
    EXPECT_EQ(Shown(runtime, "BackdropAnchor"), Names{"Buildings"});
    EXPECT_EQ(ground->GetColor("_Color"), Engine::Color(0.55f, 0.56f, 0.6f, 1));
    EXPECT_TRUE(fog.fog);
    EXPECT_EQ(fog.fogMode, Engine::FogMode::ExponentialSquared);
    EXPECT_FLOAT_EQ(fog.fogDensity, 0.012f);

    // Levels 1 and 2: the city again, then the desert with its linear fog.
    const std::vector<std::string> expected{"level-theme-city", "level-theme-desert"};
    // The first pass completes level 0 and loads level 1, the second completes level 1 and loads
    // level 2. The processor found before the loop is used throughout, so it has to outlive level
    // loads.
    for (const std::string& theme : expected) {
        SCOPED_TRACE(theme);
        WorldGraphManager::TryCompleteLevel();
        WorldGraphManager::TryLoadNextLevel();
        ASSERT_TRUE(RunUntilLevel(runtime));
        runtime.Step(1.0f / 60.0f);
        EXPECT_EQ(processor->AppliedTheme(), runtime.Assets().Find<LevelTheme>(theme));
        EXPECT_EQ(Shown(runtime, "GroundAnchor").size(), 1u) << "the new environment is dressed once";
    }
    EXPECT_EQ(Shown(runtime, "GroundAnchor"), Names{"Dunes"});
    EXPECT_EQ(ground->GetColor("_Color"), Engine::Color(0.93f, 0.8f, 0.55f, 1));
    EXPECT_TRUE(fog.fog);
    EXPECT_EQ(fog.fogMode, Engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(fog.fogStartDistance, 20);
    EXPECT_FLOAT_EQ(fog.fogEndDistance, 140);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    runtime.Shutdown();
}

} // namespace
