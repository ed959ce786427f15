/*
 * Loads two scene handles from JSON and checks that just the one listing a BossMarker among its
 * properties yields it through TryGetProperty.
 */
#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Game/Scripts/Runtime/SceneHandles/BossMarker.h"

using Game::Scripts::Runtime::SceneHandles::BossMarker;
using Tavrin::SceneManagement::Runtime::SceneHandle;

namespace {

TEST(BossMarkerTest, AHandleCarryingTheMarkerIsABossLevel) {
    // The handle names boss-marker before that asset appears in the array, and the marker points
    // back at the handle, so the references must resolve whatever the order.
    Engine::Runtime runtime{Engine::RuntimeSettings{}};
    // Authored as content: the marker is one of the handle's properties.
    ASSERT_TRUE(runtime.Assets().LoadJson({{"Handles.json", nlohmann::json::parse(R"({"assets": [
        {"$type": "Tavrin.SceneManagement.Runtime.SceneHandle", "guid": "boss", "name": "Boss",
         "_buildPath": "Scenes/Boss.json", "_properties": ["boss-marker"]},
        {"$type": "Game.Scripts.Runtime.SceneHandles.BossMarker", "guid": "boss-marker", "_handle": "boss"},
        {"$type": "Tavrin.SceneManagement.Runtime.SceneHandle", "guid": "plain", "name": "Plain",
         "_buildPath": "Scenes/Plain.json"}]})")}}));
    BossMarker* marker = nullptr;
    EXPECT_TRUE(runtime.Assets().Find<SceneHandle>("boss")->TryGetProperty(marker));
    EXPECT_EQ(marker, runtime.Assets().Find<BossMarker>("boss-marker"));
    // marker still holds the boss's marker from the call above; a failed lookup has to reset it to
    // null as well as return false.
    EXPECT_FALSE(runtime.Assets().Find<SceneHandle>("plain")->TryGetProperty(marker));
    EXPECT_EQ(marker, nullptr);
}

} // namespace
