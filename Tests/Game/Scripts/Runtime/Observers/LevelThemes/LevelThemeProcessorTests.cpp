/*
 * Checks how a level number picks a theme and how that theme reaches the anchors, a material, the
 * icons and the progress values. The index rule is tested alone as a table; the other tests run
 * the processor in a small world that the fixture builds from JSON. Input goes in through the
 * level number and a "step,group" text, and results are read from AppliedTheme(), the anchors'
 * children and the output properties. Tests set the level number and then call OnAfterLevelLoad()
 * to apply it, whereas a new text re-applies the theme by itself until OnLevelStarted(), after
 * which it waits for the next load.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Content/Prefab.h"
#include "Engine/Engine.h"
#include "Engine/Rendering/Material.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Runtime/LevelThemes/LevelTheme.h"
#include "Game/Scripts/Runtime/LevelThemes/ThemeAnchor.h"
#include "Game/Scripts/Runtime/LevelThemes/ThemeAnchorObject.h"
#include "Game/Scripts/Runtime/Observers/LevelThemes/LevelThemeProcessor.h"

namespace {

using namespace Game::Scripts::Runtime::LevelThemes;
using Tavrin::MVVM::Runtime::Members::IntProperty;
using Tavrin::MVVM::Runtime::Members::SpriteProperty;
using Tavrin::MVVM::Runtime::Members::StringProperty;

// For levels from 1 and a positive step the rows follow (level - 1) / changeAfter in whole
// numbers, modulo the number of themes. With a step of 3 and 4 themes, level 7 gives 6 / 3 = 2,
// and level 13 gives 12 / 3 = 4, which wraps to 0.
TEST(ThemeIndexTest, LevelNumbersGiveThemesByTheRule) {
    struct Case {
        int level, changeAfter, themes, index;
    };
    const Case cases[] =
        {
            {0, 3, 4, 0}, // the first level (numbered 0) takes the first theme, not the last
            {1, 3, 4, 0},   {2, 3, 4, 0},  {3, 3, 4, 0},  {4, 3, 4, 1},  {6, 3, 4, 1},
            {7, 3, 4, 2},   {10, 3, 4, 3}, {12, 3, 4, 3}, {13, 3, 4, 0}, // wraps after the fourth theme
            {0, 1, 4, 0},                                                // a step of 1 too
            {1, 1, 4, 0},   {2, 1, 4, 1},  {5, 1, 4, 0},  {0, 0, 4, 0},  {9, 0, 4, 0},
            {100, 0, 4, 0},                // 0 keeps the first theme
            {9, 3, 1, 0},                  // one theme
            {9, -3, 4, 0},                 // a negative step stays on the first
            {5, 3, 0, -1},  {5, 0, 0, -1}, // no themes: no index, no division
        };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelThemeProcessor::ThemeIndex(c.level, c.changeAfter, c.themes), c.index)
            << "level " << c.level << ", change after " << c.changeAfter << ", " << c.themes << " themes";
    }
}

// Two anchor kinds in a level (two ground anchors, one sky anchor), three themes in two groups, and the
// model values the processor reads and writes.
class LevelThemeProcessorTest : public ::testing::Test {
protected:
    LevelThemeProcessorTest() {
        // The themes differ on purpose of the checks: theme-a fills both anchor kinds, theme-b
        // only the ground but with two prefabs, and theme-c has neither a scheme nor anchor data.
        // Both schemes colour the same material, so its colour tells which one was applied last.
        nlohmann::json assets = nlohmann::json::parse(R"([
          {"$type": "Game.Scripts.Runtime.LevelThemes.ThemeAnchor", "guid": "ground", "name": "Ground"},
          {"$type": "Game.Scripts.Runtime.LevelThemes.ThemeAnchor", "guid": "sky", "name": "Sky"},
          {"$type": "Engine.Sprite", "guid": "icon-a", "name": "IconA"},
          {"$type": "Engine.Sprite", "guid": "icon-b", "name": "IconB"},
          {"$type": "Engine.Sprite", "guid": "icon-c", "name": "IconC"},
          {"$type": "Engine.Material", "guid": "ground-material", "name": "GroundMaterial"},
          {"$type": "Engine.Prefab", "guid": "rocks", "name": "Rocks", "root": {"name": "Rocks"}},
          {"$type": "Engine.Prefab", "guid": "palms", "name": "Palms", "root": {"name": "Palms"}},
          {"$type": "Engine.Prefab", "guid": "clouds", "name": "Clouds", "root": {"name": "Clouds"}},
          {"$type": "Game.Scripts.Runtime.ColorSchemes.ColorScheme", "guid": "scheme-a", "name": "A",
           "_materialOverrides": [{"_material": {"$asset": "ground-material"}, "_propertyOverrides": [
             {"$type": "Game.Scripts.Runtime.ColorSchemes.ColorOverride", "_value": [0, 1, 0, 1]}]}]},
          {"$type": "Game.Scripts.Runtime.ColorSchemes.ColorScheme", "guid": "scheme-b", "name": "B",
           "_materialOverrides": [{"_material": {"$asset": "ground-material"}, "_propertyOverrides": [
             {"$type": "Game.Scripts.Runtime.ColorSchemes.ColorOverride", "_value": [1, 1, 0, 1]}]}]},
          {"$type": "Game.Scripts.Runtime.LevelThemes.LevelTheme", "guid": "theme-a", "name": "A",
           "_icon": {"$asset": "icon-a"}, "_colorScheme": {"$asset": "scheme-a"},
           "_anchorDatas": [{"Anchor": {"$asset": "ground"}, "Prefabs": [{"$asset": "rocks"}]},
                            {"Anchor": {"$asset": "sky"}, "Prefabs": [{"$asset": "clouds"}]}]},
          {"$type": "Game.Scripts.Runtime.LevelThemes.LevelTheme", "guid": "theme-b", "name": "B",
           "_icon": {"$asset": "icon-b"}, "_colorScheme": {"$asset": "scheme-b"},
           "_anchorDatas": [{"Anchor": {"$asset": "ground"}, "Prefabs": [{"$asset": "palms"}, {"$asset": "rocks"}]}]},
          {"$type": "Game.Scripts.Runtime.LevelThemes.LevelTheme", "guid": "theme-c", "name": "C",
           "_icon": {"$asset": "icon-c"}}
        ])");
        // GoogleTest's fatal assertions cannot be used in a constructor, so the outcome is kept in
        // loaded and each test asserts it first. It also covers the three theme pointers, which go
        // into the containers below.
        loaded = runtime.Assets().LoadJson({{"themes-test", {{"assets", assets}}}});
        auto* a = Find<LevelTheme>("theme-a");
        auto* b = Find<LevelTheme>("theme-b");
        auto* c = Find<LevelTheme>("theme-c");
        loaded = loaded && a && b && c;

        // The tests rely on this order: anchors[0] and anchors[1] are ground, anchors[2] is sky.
        for (auto [name, anchor] :
             {std::pair{"ground-1", "ground"}, {"ground-2", "ground"}, {"sky-1", "sky"}}) {
            auto* object = Engine::SceneObject::Create(name);
            object->AddComponent<ThemeAnchorObject>()->SetThemeAnchor(Find<ThemeAnchor>(anchor));
            anchors.push_back(object);
        }
        level = runtime.Assets().Create<IntProperty>("level-number");
        raw = runtime.Assets().Create<StringProperty>("theme-params");
        raw->SetValue(std::string("3,default"));
        points = runtime.Assets().Create<IntProperty>("points");
        progress = runtime.Assets().Create<IntProperty>("progress");
        current = runtime.Assets().Create<SpriteProperty>("current-icon");
        next = runtime.Assets().Create<SpriteProperty>("next-icon");

        auto* object = Engine::SceneObject::Create("themes");
        // The object stays off while the component gets its references, and is switched on last.
        // When a test body starts, the processor has already read "3,default" and written 3 to
        // points, but no prefab has been placed yet.
        object->SetActive(false);
        processor = object->AddComponent<LevelThemeProcessor>();
        processor->LevelNumber().SetReference(level);
        processor->RawParams().SetReference(raw);
        processor->SetPointsCount().SetReference(points);
        processor->ProgressValue().SetReference(progress);
        processor->CurrentThemeIcon().SetReference(current);
        processor->NextThemeIcon().SetReference(next);
        // The order counts: a group name that matches no container falls back to the first one,
        // here "default".
        processor->LevelThemes() = {{"default", {a, b, c}}, {"sunny", {b}}};
        object->SetActive(true);
    }

    template <typename T>
    T* Find(const char* guid) {
        return runtime.Assets().Find<T>(guid);
    }
    // The names of the switched-on children of an anchor object.
    static std::vector<std::string> Shown(Engine::SceneObject* anchor) {
        // Instances carry a "(Clone)" suffix, so "Rocks(Clone)" is listed as "Rocks". Without the
        // suffix find() gives npos and substr() keeps the whole name. ActiveSelf() asks for the
        // child's own switch, whatever its parents are.
        std::vector<std::string> names;
        for (Engine::SceneObject* child : anchor->Children()) {
            if (child->ActiveSelf()) {
                std::string name = child->Name();
                names.push_back(name.substr(0, name.find("(Clone)")));
            }
        }
        return names;
    }
    using Names = std::vector<std::string>;

    // Members are built in this order and destroyed in reverse, so the capture is there before the
    // runtime starts and until after it ends.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    bool loaded = false;
    std::vector<Engine::SceneObject*> anchors;
    IntProperty* level = nullptr;
    StringProperty* raw = nullptr;
    IntProperty* points = nullptr;
    IntProperty* progress = nullptr;
    SpriteProperty* current = nullptr;
    SpriteProperty* next = nullptr;
    LevelThemeProcessor* processor = nullptr;
};

TEST_F(LevelThemeProcessorTest, AfterALoadTheLevelIsDressedByTheThemeOfItsNumber) {
    ASSERT_TRUE(loaded) << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    EXPECT_EQ(points->Value(), 3) << "the points of one theme step";

    level->SetValue(0);
    processor->OnAfterLevelLoad();
    EXPECT_EQ(processor->AppliedTheme(), Find<LevelTheme>("theme-a")) << "the first level, the first theme";
    EXPECT_EQ(Shown(anchors[0]), Names{"Rocks"});
    EXPECT_EQ(Shown(anchors[1]), Names{"Rocks"}) << "under every anchor object";
    EXPECT_EQ(Shown(anchors[2]), Names{"Clouds"});
    EXPECT_EQ(Find<Engine::Material>("ground-material")->GetColor("_Color"), Engine::Color(0, 1, 0, 1));
    // The value is not held at 0: level 0 gives -1, and level 4 below gives 3, each one less than
    // the level number.
    EXPECT_EQ(progress->Value(), -1);
    EXPECT_EQ(current->Value().Get(), Find<Engine::Sprite>("icon-a"));
    EXPECT_EQ(next->Value().Get(), Find<Engine::Sprite>("icon-b"));

    // (4 - 1) / 3 = 1, the second theme.
    level->SetValue(4);
    processor->OnAfterLevelLoad();
    EXPECT_EQ(processor->AppliedTheme(), Find<LevelTheme>("theme-b"));
    EXPECT_EQ(Shown(anchors[0]), (Names{"Palms", "Rocks"}));
    // One Rocks from theme-a plus Palms and Rocks from theme-b make 3, so the old Rocks was not
    // used again for the new theme.
    EXPECT_EQ(anchors[0]->Children().size(), 3u) << "the earlier instance is switched off, not destroyed";
    EXPECT_TRUE(Shown(anchors[2]).empty()) << "this theme has nothing for the sky";
    EXPECT_EQ(Find<Engine::Material>("ground-material")->GetColor("_Color"), Engine::Color(1, 1, 0, 1));
    EXPECT_EQ(progress->Value(), 3);

    // (7 - 1) / 3 = 2 is the last of three themes, so the next icon comes from (2 + 1) modulo 3 =
    // 0, which is theme-a.
    level->SetValue(7);
    processor->OnAfterLevelLoad();
    EXPECT_EQ(processor->AppliedTheme(), Find<LevelTheme>("theme-c")) << "a theme without a scheme";
    EXPECT_EQ(next->Value().Get(), Find<Engine::Sprite>("icon-a")) << "the next icon wraps";
    level->SetValue(10);
    processor->OnAfterLevelLoad();
    EXPECT_EQ(processor->AppliedTheme(), Find<LevelTheme>("theme-a")) << "the themes wrap";
    // Theme-c has no scheme and nothing for the anchors, and that does not count as an error.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

TEST_F(LevelThemeProcessorTest, TheRemoteGroupAndStepChooseAndAChangeReappliesUntilTheLevelStarts) {
    ASSERT_TRUE(loaded);
    // No load is called before the next checks, so the theme can only come from the change of the
    // text. Level 1 gives index 0 in whichever group is chosen.
    level->SetValue(1);
    raw->SetValue(std::string("3,sunny"));
    EXPECT_EQ(processor->AppliedTheme(), Find<LevelTheme>("theme-b")) << "a change re-applies at once";
    EXPECT_EQ(next->Value().Get(), Find<Engine::Sprite>("icon-b")) << "one theme: the next is itself";

    raw->SetValue(std::string("3,rainy"));
    EXPECT_EQ(processor->AppliedTheme(), Find<LevelTheme>("theme-a"))
        << "an unknown group falls back to the first";
    raw->SetValue(std::string("0,default"));
    EXPECT_EQ(points->Value(), 0);

    // With a step of 0 level 4 keeps the first theme; the earlier step of 3 would have given
    // theme-b.
    level->SetValue(4);
    processor->OnAfterLevelLoad();
    processor->OnLevelStarted();
    // If this text were taken, the step would become 1 and the theme theme-b, so both checks below
    // would notice.
    raw->SetValue(std::string("1,sunny"));
    EXPECT_EQ(processor->Params.ChangeAfter(), 0) << "not re-parsed once the level started";
    EXPECT_EQ(processor->AppliedTheme(), Find<LevelTheme>("theme-a"));

    // A load parses the text that is set at that moment, even after a level has started. "1,sunny"
    // has been replaced by then and never takes effect.
    raw->SetValue(std::string("three,default"));
    processor->OnAfterLevelLoad();
    EXPECT_EQ(processor->Params.ChangeAfter(), 0) << "a malformed text keeps the parameters";
    // The count covers the whole test: the unknown group "rainy" and the malformed text together
    // gave a single error.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

TEST_F(LevelThemeProcessorTest, WithoutThemesNothingIsAppliedAndAnErrorIsLogged) {
    ASSERT_TRUE(loaded);
    // Dresses the level first, so that the cases below have a theme to clear and an instance to
    // switch off.
    level->SetValue(1);
    processor->OnAfterLevelLoad();
    ASSERT_EQ(Shown(anchors[0]), Names{"Rocks"});
    log.Clear();

    struct Case {
        const char* what;
        std::vector<LevelThemeContainer> containers;
    };
    // In the last case the text still chooses "default", which exists but is empty. The theme in
    // "sunny" is not taken instead: the fallback serves unknown names, not empty groups.
    const std::vector<Case> cases = {
        {"no container", {}},
        {"an empty container", {{"default", {}}}},
        {"the chosen container empty", {{"default", {}}, {"sunny", {Find<LevelTheme>("theme-b")}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        processor->LevelThemes() = c.containers;
        EXPECT_NO_THROW(processor->OnAfterLevelLoad());
        EXPECT_EQ(processor->AppliedTheme(), nullptr);
        EXPECT_TRUE(Shown(anchors[0]).empty()) << "the anchors' children are off, none added";
        // The one child is the Rocks of the first load, switched off and kept.
        EXPECT_EQ(anchors[0]->Children().size(), 1u);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
        EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    }
}

TEST_F(LevelThemeProcessorTest, AnchorObjectsLeaveTheirSetWhenDestroyed) {
    ASSERT_TRUE(loaded);
    const ThemeAnchor* ground = Find<ThemeAnchor>("ground");
    const ThemeAnchor* sky = Find<ThemeAnchor>("sky");
    EXPECT_EQ(ThemeAnchorObject::ObjectsOf(ground).size(), 2u);
    // The object must leave the set at once, as the set is read on the next line. From here on
    // anchors[2] points to a destroyed object and must not be used.
    Engine::DestroyImmediate(anchors[2]);
    EXPECT_TRUE(ThemeAnchorObject::ObjectsOf(sky).empty());
    level->SetValue(1);
    // Theme-a still has Clouds for the sky, which now has no anchor object; the load has to pass
    // over it.
    EXPECT_NO_THROW(processor->OnAfterLevelLoad());
    EXPECT_EQ(Shown(anchors[0]), Names{"Rocks"});
    // Giving a new anchor has to move the object between sets: ground goes from 2 to 1 and sky
    // from 0 to 1.
    anchors[1]->GetComponent<ThemeAnchorObject>()->SetThemeAnchor(Find<ThemeAnchor>("sky"));
    EXPECT_EQ(ThemeAnchorObject::ObjectsOf(ground).size(), 1u);
    EXPECT_EQ(ThemeAnchorObject::ObjectsOf(sky).size(), 1u);
}

} // namespace
