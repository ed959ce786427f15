/*
 * Loads the test content and checks what scene handles report about themselves: typed properties,
 * an optional environment, identity, path and passages. Handles with known contents are fetched by
 * ids such as "h-level1", while handles that need special properties or fresh ids are created
 * inside the test. The last case goes one level up and checks the handle list that a build include
 * draws from its world graphs.
 */
#include <gtest/gtest.h>

#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/BuildScenesInclude.h"
#include "SceneFlowTestSupport.h"

using namespace Tavrin::SceneManagement::Runtime;

namespace {

class BossMarker : public SceneHandleProperty {};
class ThemeMarker : public SceneHandleProperty {};

class SceneHandleTest : public SceneFlowTests::RuntimeTest {
protected:
    // A constructor cannot use the ASSERT macros, so a failed load is reported here and the test
    // body still runs.
    SceneHandleTest() { EXPECT_TRUE(runtime.LoadContent()); }
};

TEST_F(SceneHandleTest, MarkersAreFoundByKindInListOrder) {
    SceneHandle* handle = MakeHandle("Level");
    auto* boss1 = runtime.Assets().Create<BossMarker>("boss1");
    auto* theme = runtime.Assets().Create<ThemeMarker>("theme");
    auto* boss2 = runtime.Assets().Create<BossMarker>("boss2");
    // The theme comes first, so a lookup that ignored the type would return it instead of boss1.
    handle->EditProperties() = {theme, boss1, boss2};

    BossMarker* first = nullptr;
    EXPECT_TRUE(handle->TryGetProperty(first));
    EXPECT_EQ(first, boss1);
    std::vector<BossMarker*> all;
    EXPECT_TRUE(handle->TryGetProperties(all));
    EXPECT_EQ(all, (std::vector<BossMarker*>{boss1, boss2}));

    // Both outputs still hold earlier results, so the checks below also show that a failed lookup
    // clears them.
    handle->EditProperties() = {theme};
    EXPECT_FALSE(handle->TryGetProperty(first));
    EXPECT_EQ(first, nullptr);
    EXPECT_FALSE(handle->TryGetProperties(all));
    EXPECT_TRUE(all.empty());
}

TEST_F(SceneHandleTest, EnvironmentIsOptional) {
    SceneHandle* level = Asset<SceneHandle>("h-level1");
    // Starts out non-null to show that a failed lookup resets it.
    SceneHandle* environment = level;
    EXPECT_FALSE(level->TryGetEnvironment(environment));
    EXPECT_EQ(environment, nullptr);
    EXPECT_TRUE(Asset<SceneHandle>("h-level2")->TryGetEnvironment(environment));
    EXPECT_EQ(environment, Asset<SceneHandle>("h-env"));
}

TEST_F(SceneHandleTest, ContentGivesIdentityPathAndPassages) {
    SceneHandle* level = Asset<SceneHandle>("h-level1");
    EXPECT_EQ(level->GUID(), "guid-level1");
    EXPECT_EQ(level->Path(), "Scenes/Level1.json");
    EXPECT_TRUE(level->HasReference());
    ASSERT_EQ(level->Passages().size(), 1u);
    EXPECT_EQ(level->Passages()[0]->Name(), "Entry");
    EXPECT_EQ(level->Passages()[0]->Handle(), level);
}

TEST_F(SceneHandleTest, FreshHandlesHaveDistinctGeneratedIdentitiesAndAUserIdWins) {
    SceneHandle* a = runtime.Assets().Create<SceneHandle>("a");
    SceneHandle* b = runtime.Assets().Create<SceneHandle>("b");
    EXPECT_EQ(a->GUID().size(), 36u);
    EXPECT_NE(a->GUID(), b->GUID());
    EXPECT_FALSE(a->HasReference());
    // The id is changed in a local copy, so the handle takes it only through SetGUIDField.
    Tavrin::Core::Runtime::GUIDField id = a->GUIDField();
    id.SetUserDefinedID("level-a");
    a->SetGUIDField(id);
    EXPECT_EQ(a->GUID(), "level-a");

    SceneHandlePassage* passage = SceneHandlePassage::CreateDefault(a);
    EXPECT_EQ(passage->Name(), "Entry");
    EXPECT_EQ(passage->Handle(), a);
}

TEST_F(SceneHandleTest, GraphIncludesListEveryNodeThenEachEnvironmentOnce) {
    auto* include = runtime.Assets().Create<WorldGraphsBuildInclude>("include");
    // Listing one graph twice repeats its three levels but not the environment, which gives 3 + 3
    // + 1 = 7 names.
    include->EditWorldGraphs() = {Asset<WorldGraph>("g-levels"), Asset<WorldGraph>("g-levels")};
    const std::vector<SceneHandle*> handles = include->GetHandles();
    std::vector<std::string> names;
    for (SceneHandle* h : handles) {
        names.push_back(h->Name());
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Level1", "Level2", "Level3", "Level1", "Level2", "Level3", "Env"}));
}

} // namespace
