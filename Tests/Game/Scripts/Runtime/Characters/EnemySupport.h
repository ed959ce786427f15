/*
 * Gives tests living enemies to hurt and rope. The constructor sets up the tween engines, loads
 * the enemy, its feedbacks and the ropes from content, and subscribes to the static death and
 * damage events, which the destructor leaves again. A test first asserts loaded, then calls
 * SpawnEnemy and perhaps TieBone, and reads deaths and damaged for what the whole scene reported.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Content/ContentLoader.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Game/Scripts/Runtime/Characters/CharacterDismembering.h"
#include "Game/Scripts/Runtime/Characters/CharacterKinematicRagdoll.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/RagdollSupport.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionPoint.h"

namespace CharacterTests {

// Enemies from Content/ on a floor, with the ropes' templates and pools; every death is recorded.
class EnemyTest : public RagdollTest {
protected:
    using Damagable = Game::Scripts::Runtime::Characters::DamagableCharacter;

    EnemyTest() {
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        std::vector<std::pair<std::string, nlohmann::json>> files;
        // The enemy's feedbacks drop keys into the player's data by the remote key-drop settings.
        for (const char* file :
             {"/Models/PlayerPersistentData.json", "/ABTests/RemoteConfigModel.json",
              "/Characters/CharacterFeedbacks.json", "/Characters/Enemy.json", "/Rope/RopeTemplates.json",
              "/Rope/RopeSkins.json", "/Rope/RopePools.json"}) {
            const std::string path = std::string(TV_CONTENT_DIR) + file;
            files.emplace_back(path, Engine::ContentLoader::ReadJsonFile(path));
        }
        // All the files go into a single call, so assets that refer to one another across files
        // arrive together. After a failure in the base class nothing more is loaded.
        loaded = loaded && runtime.Assets().LoadJson(files);
        // Fatal assertions return from the function and can't be used in a constructor, so this
        // only records the failure and its log; the tests stop on their own check of loaded.
        EXPECT_TRUE(loaded) << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
        Damagable::sDied.Subscribe(this, [this](Damagable* who, const Game::Scripts::Runtime::DamageResult&) {
            deaths.push_back(who);
        });
        Damagable::sDamaged.Subscribe(this,
                                      [this](const Game::Scripts::Runtime::DamageResult&) { ++damaged; });
    }
    // The events are static and outlive the fixture, while the handlers hold this, so both must be
    // removed here.
    ~EnemyTest() override {
        Damagable::sDied.Unsubscribe(this);
        Damagable::sDamaged.Unsubscribe(this);
    }

    // An enemy that has gone through its module passes.
    Engine::SceneObject* SpawnEnemy(Engine::Vector3 at = Engine::Vector3(0),
                                    Engine::Vector3 scale = Engine::Vector3(1)) {
        // An inactive parent keeps the new enemy asleep until its position and scale are set.
        // Activating the holder then wakes it in its final place, and one frame follows before the
        // caller gets it.
        auto* holder = Engine::SceneObject::Create("holder");
        holder->SetActive(false);
        Engine::SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("enemy"), holder);
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetLocalScale(scale);
        holder->SetActive(true);
        Frames(1);
        return o;
    }
    static Damagable* DamagableOf(Engine::SceneObject* o) { return o->GetComponent<Damagable>(); }
    static Game::Scripts::Runtime::Characters::CharacterKinematicRagdoll*
    KinematicOf(Engine::SceneObject* o) {
        return o->GetComponent<Game::Scripts::Runtime::Characters::CharacterKinematicRagdoll>();
    }

    // A rope from content tied between a post at `post` and the bone (finite), or hanging from a
    // static point (not finite).
    Game::Scripts::Runtime::Rope* TieBone(Game::Scripts::Runtime::Characters::ActiveRagdoll* ragdoll,
                                          Engine::HumanBone bone, Engine::Vector3 post, bool finite = true) {
        // Each call makes a new post and a new rope, and neither is removed here, so several ropes
        // can hold one bone.
        auto* anchor = Engine::SceneObject::Create("post");
        anchor->GetTransform().SetPosition(post);
        anchor->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.2f));
        Engine::SceneObject* lineObject =
            runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("rope-template"));
        lineObject->GetTransform().SetPosition(post);
        auto* rope = lineObject->GetComponent<Game::Scripts::Runtime::Rope>();
        // The bone must still be found in the rig, because its rigidbody is read straight from the
        // result. The rope's end sits at that body's own position.
        Engine::Rigidbody* body = ragdoll->PhysicsRig()->FindBone(bone)->Rigidbody.Get();
        rope->MakeConnection(
            Game::Scripts::Runtime::Weapons::ConnectionPoint::Static(&anchor->GetTransform(), post,
                                                                     {0, -1, 0}),
            Game::Scripts::Runtime::Weapons::ConnectionPoint::Dynamic(body, body->Position(), {1, 0, 0}),
            finite);
        return rope;
    }

    // Kept in the order the deaths were reported; the same character twice would mean that it died
    // twice.
    std::vector<Damagable*> deaths;
    int damaged = 0;
};

} // namespace CharacterTests
