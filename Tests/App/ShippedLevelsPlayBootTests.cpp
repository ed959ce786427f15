/*
 * Plays the shipped levels through a booted runtime in steps of 1/60 s and checks how each won
 * level looked. Play lets a LevelCompleter drive the runtime until it asks to quit, and collects
 * one Won per completion from the BeforeLevelCompletion event, while the won level's objects can
 * still be looked up. ExpectDressed runs inside that callback and compares anchors, shared
 * materials and fog with the applied theme. The test calls Play twice on one fixture, so both runs
 * share the same storage and the second is expected to carry on after the last level won.
 */
#include <any>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../App/LevelCompleter.h"
#include "BootSupport.h"
#include "Engine/Engine.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderingSystem.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Boss.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/ColorSchemes/ColorScheme.h"
#include "Game/Scripts/Runtime/Level/Finish/FinishBehaviour.h"
#include "Game/Scripts/Runtime/LevelThemes/LevelTheme.h"
#include "Game/Scripts/Runtime/LevelThemes/ThemeAnchorObject.h"
#include "Game/Scripts/Runtime/Observers/LevelThemes/LevelThemeProcessor.h"
#include "Support/TempStorage.h"

using Game::Scripts::Runtime::ColorSchemes::ColorScheme;
using Game::Scripts::Runtime::LevelThemes::LevelTheme;
using Game::Scripts::Runtime::LevelThemes::LevelThemeProcessor;
using Game::Scripts::Runtime::LevelThemes::ThemeAnchorObject;
using Tavrin::SceneManagement::Runtime::SceneHandle;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

using BootSupport::Settings;

namespace {

// Play is asked for one completion more than this, so that the run has to wrap from the last level
// back to the first.
constexpr long ShippedLevels = 4;

// What one won level looked like at its win.
struct Won {
    std::string level;
    // Stays empty unless exactly one LevelThemeProcessor is found and it has an applied theme; the
    // test treats an empty name as a failure.
    std::string theme;
    // True when at least one hostage was found and all of them were saved, so a level without
    // hostages reads false.
    bool hostagesSaved = false;
    // Starts true and is and-ed with the state of each boss found. A level without a boss
    // therefore keeps true, and the test can expect it of every level.
    bool bossDead = true;
    // The player stands up at the end of the finish run, on the helicopter's ladder (false without a
    // finish).
    bool finishRun = false;
};

// The pieces switched on under the anchor object, without the clone suffix.
std::multiset<std::string> Shown(const ThemeAnchorObject& anchor) {
    // A multiset, because the same template may hang under an anchor twice and the counts have to
    // agree, while the order of the children does not matter.
    std::multiset<std::string> names;
    for (Engine::SceneObject* child : anchor.Owner().Children()) {
        if (child->ActiveSelf()) {
            // Without a suffix find returns npos and substr keeps the whole name, so "Tree(Clone)"
            // and "Tree" both become "Tree".
            names.insert(child->Name().substr(0, child->Name().find("(Clone)")));
        }
    }
    return names;
}

// The level scene wears the theme: its anchors hold the theme's templates, the shared materials
// carry the scheme's values and the fog is the scheme's.
void ExpectDressed(const Engine::Scene& level, const LevelTheme& theme) {
    int levelAnchors = 0;
    for (const LevelTheme::AnchorData& data : theme.AnchorDatas()) {
        std::multiset<std::string> expected;
        for (const Engine::Prefab* prefab : data.Prefabs) {
            expected.insert(prefab->Root()->Name());
        }
        for (ThemeAnchorObject* anchor : ThemeAnchorObject::ObjectsOf(data.Anchor)) {
            // ObjectsOf is asked by anchor and not by scene, so the scene is compared here and
            // anchors standing elsewhere are neither counted nor checked.
            if (anchor->Owner().GetScene() == level) {
                ++levelAnchors;
                EXPECT_EQ(Shown(*anchor), expected) << anchor->Owner().Name();
            }
        }
    }
    // With no anchor in the level the comparison above would never run and the check would pass
    // empty-handed; the count rules that out.
    EXPECT_GT(levelAnchors, 0) << "the level has no anchor of its theme";
    const ColorScheme* scheme = theme.ColorScheme();
    // A fatal assertion returns from this function only. The win callback carries on and still
    // records the level.
    ASSERT_NE(scheme, nullptr);
    for (const auto& materialOverride : scheme->MaterialOverrides()) {
        ASSERT_NE(materialOverride._material, nullptr);
        for (const auto& property : materialOverride._propertyOverrides) {
            SCOPED_TRACE(property->ShaderPropertyPath());
            const std::any now = property->GetValue(*materialOverride._material);
            const std::any wanted = property->Value();
            // Values arrive type-erased in std::any, so the property's own type picks the cast.
            // Everything that is not a Color is read as a Texture pointer; any_cast throws on a
            // mismatch, so a further kind of property needs its own branch here.
            if (property->GetGenericType() == typeid(Engine::Color)) {
                EXPECT_EQ(std::any_cast<Engine::Color>(now), std::any_cast<Engine::Color>(wanted));
            } else {
                EXPECT_EQ(std::any_cast<Engine::Texture*>(now), std::any_cast<Engine::Texture*>(wanted));
            }
        }
    }
    // Putting the scheme's fog on once more changes nothing: it is on already.
    const Engine::RenderSettingsState& fog = Engine::RenderSettings::Get();
    // Apply works on a copy, so the live settings, which fog refers to, stay as the level left
    // them.
    Engine::RenderSettingsState again = fog;
    scheme->Fog().Apply(again);
    EXPECT_EQ(fog.fog, again.fog);
    EXPECT_EQ(fog.fogColor, again.fogColor);
    EXPECT_EQ(fog.fogMode, again.fogMode);
    EXPECT_EQ(fog.fogDensity, again.fogDensity);
    EXPECT_EQ(fog.fogStartDistance, again.fogStartDistance);
    EXPECT_EQ(fog.fogEndDistance, again.fogEndDistance);
}

class ShippedLevelsPlayTest : public ::testing::Test {
protected:
    // One run of the game program's autoplay: the completions asked for, then the quit (which saves).
    std::vector<Won> Play(long completions) {
        std::vector<Won> won;
        Engine::Runtime runtime(Settings());
        // Play returns a value, and gtest's ASSERT macros need a function returning void, so
        // failures in here are recorded and the run goes on.
        EXPECT_TRUE(runtime.Boot());
        // The address of the local vector is the subscription key, and the lambda holds references
        // to won and runtime. The subscription has to be removed under the same key before Play
        // returns, or a later event would reach dead locals.
        WorldGraphManager::BeforeLevelCompletion().Subscribe(&won, [&](WorldGraphManager*,
                                                                       SceneHandle* handle,
                                                                       Engine::Scene scene) {
            Won w;
            w.level = handle->Name();
            auto processors = runtime.FindObjectsOfType<LevelThemeProcessor>();
            const LevelTheme* theme = processors.size() == 1 ? processors[0]->AppliedTheme() : nullptr;
            if (theme) {
                w.theme = theme->Name();
                SCOPED_TRACE(w.level);
                ExpectDressed(scene, *theme);
            }
            auto hostages = runtime.FindObjectsOfType<Game::Scripts::Runtime::Characters::Hostage>();
            // Seeded with "there is at least one", then and-ed with each hostage, so one unsaved
            // hostage turns it false.
            w.hostagesSaved = !hostages.empty();
            for (auto* hostage : hostages) {
                w.hostagesSaved = w.hostagesSaved && hostage->Saved();
            }
            for (auto* boss : runtime.FindObjectsOfType<Game::Scripts::Runtime::Characters::Boss>()) {
                w.bossDead = w.bossDead && boss->Owner()
                                               ->Modules()
                                               .Get<Game::Scripts::Runtime::Characters::DamagableCharacter>()
                                               ->Dead();
            }
            for (auto* finish :
                 runtime.FindObjectsOfType<Game::Scripts::Runtime::Level::Finish::FinishBehaviour>()) {
                auto* player = Game::Scripts::Runtime::Characters::Player::Instance().GetValue().Get();
                const Engine::Transform* end = finish->Builder() ? finish->Builder()->EndPoint() : nullptr;
                // Within 0.25 units of the builder's end point counts as having arrived. A missing
                // player, builder or end point gives false.
                w.finishRun =
                    player && end && glm::length(player->GetTransform().Position() - end->Position()) < 0.25f;
            }
            won.push_back(w);
        });
        {
            // The inner scope destroys the completer while the runtime is still up.
            LevelCompleter completer(completions);
            // The cap ends a run that gets stuck: 40000 steps of 1/60 s are about 667 seconds of
            // game time for all completions together.
            for (int i = 0; i < 40000 && !runtime.QuitRequested(); ++i) {
                runtime.Step(1.0f / 60.0f);
                completer.Step(runtime);
            }
            EXPECT_TRUE(completer.Finished());
            EXPECT_FALSE(completer.Failed());
        }
        WorldGraphManager::BeforeLevelCompletion().Unsubscribe(&won);
        // The capture belongs to the fixture and is not cleared between runs, so an error logged
        // in the first Play also fails the second.
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
            << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
        EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
        runtime.Shutdown();
        return won;
    }
    static std::vector<std::string> Levels(const std::vector<Won>& won) {
        std::vector<std::string> out;
        for (const Won& w : won) {
            out.push_back(w.level);
        }
        return out;
    }

    static std::vector<std::string> Themes(const std::vector<Won>& won) {
        std::vector<std::string> out;
        for (const Won& w : won) {
            out.push_back(w.theme);
        }
        return out;
    }

    Engine::LogCapture log;
    // Outlives both runtimes that Play creates, which is what lets the second run find the
    // progress saved by the first.
    TestSupport::TempStorage storage{"shipped-levels-play"};
};

TEST_F(ShippedLevelsPlayTest,
       TheAutoplayWinsEveryShippedLevelInItsThemeThenTheFirstAgainAndASecondRunGoesOn) {
    const std::vector<Won> first = Play(ShippedLevels + 1);
    EXPECT_EQ(Levels(first), (std::vector<std::string>{"Level1", "Level2", "Level3", "Level4", "Level1"}));
    for (const Won& w : first) {
        SCOPED_TRACE(w.level);
        EXPECT_FALSE(w.theme.empty()) << "no theme applied";
        EXPECT_EQ(w.hostagesSaved, w.level == "Level2") << "the hostages are freed through their cages";
        EXPECT_TRUE(w.bossDead);
        EXPECT_EQ(w.finishRun, w.level == "Level4") << "the helicopter takes the player out";
    }
    // Level numbers 0 to 4 with a change after every level (the first two share the first theme).
    EXPECT_EQ(Themes(first), (std::vector<std::string>{"CityTheme", "CityTheme", "DesertTheme", "WinterTheme",
                                                       "CityTheme"}));

    // The first run ended by winning Level1 again, so the next level is Level2, and two
    // completions give Level2 and Level3.
    const std::vector<Won> second = Play(2);
    EXPECT_EQ(Levels(second), (std::vector<std::string>{"Level2", "Level3"}));
}

} // namespace
