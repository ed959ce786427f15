/*
 * Extends EnemyTest with the boss and hostage content, spawns any template by its guid and builds
 * a minimal player by hand.
 */
#pragma once

#include <string>

#include "Engine/Content/Prefab.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Boss.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"
#include "Game/Scripts/Runtime/Characters/EnemySupport.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"

namespace CharacterTests {

// The shipped enemy, boss and hostage templates and the boss bar, on a floor.
class EnemiesContentTest : public EnemyTest {
protected:
    EnemiesContentTest() {
        // Adds to the result of the base fixture: if its content failed to load, these files are
        // not tried and loaded stays false.
        loaded = loaded && runtime.Assets().LoadFile(TV_CONTENT_DIR "/Characters/Boss.json") &&
                 runtime.Assets().LoadFile(TV_CONTENT_DIR "/Characters/Hostage.json");
    }

    // A template's character after its module passes.
    Engine::SceneObject* Spawn(const std::string& guid, Engine::Vector3 at = Engine::Vector3(0),
                               Engine::SceneObject* parent = nullptr) {
        auto* holder = Engine::SceneObject::Create("holder", parent);
        // The instance is created under an inactive holder, so it is already in place when
        // activation starts its components.
        holder->SetActive(false);
        Engine::SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>(guid), holder);
        o->GetTransform().SetPosition(at);
        holder->SetActive(true);
        Frames(1);
        return o;
    }

    // The one player, standing at `at`.
    Game::Scripts::Runtime::Characters::Player* SpawnPlayer(Engine::Vector3 at) {
        auto* o = Engine::SceneObject::Create("player");
        o->GetTransform().SetPosition(at);
        // The player is assembled from these two components alone, with Character added before
        // Player, and gets a frame before it is returned.
        o->AddComponent<Character>();
        auto* player = o->AddComponent<Game::Scripts::Runtime::Characters::Player>();
        Frames(1);
        return player;
    }
};

} // namespace CharacterTests
