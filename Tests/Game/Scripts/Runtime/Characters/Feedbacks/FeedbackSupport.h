#pragma once

#include <string>
#include <vector>

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Runtime/Characters/EnemySupport.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterFollower.h"
#include "Game/Scripts/Runtime/Chests/KeyDropPoint.h"

namespace CharacterTests {

// Shipped enemies carrying the shipped feedback modules, with the level's key count and the remote
// key parameters from content.
class FeedbackTest : public EnemyTest {
protected:
    FeedbackTest() {
        for (const char* file : {"/Models/PlayerPersistentData.json", "/ABTests/RemoteConfigModel.json",
                                 "/Characters/CharacterFeedbacks.json"}) {
            loaded = loaded && runtime.Assets().LoadFile(std::string(TV_CONTENT_DIR) + file);
        }
        levelKeys =
            runtime.Assets().Find<Tavrin::MVVM::Runtime::Members::IntProperty>("playerdata-level-keys");
        loaded = loaded && levelKeys;
    }
    ~FeedbackTest() override { Game::Scripts::Runtime::Chests::KeyDropPoint::SetRandomSource(nullptr); }

    // An enemy with the feedback bundle below it, through its module passes.
    // With `follower`, a follower on its root as the shipped fighters carry it (the bundle has none:
    // a section only sees actors on a collider's object or above it).
    Engine::SceneObject* SpawnWithFeedbacks(Engine::Vector3 at = Engine::Vector3(0), bool follower = false) {
        auto* holder = Engine::SceneObject::Create("holder");
        holder->SetActive(false);
        Engine::SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("enemy"), holder);
        o->GetTransform().SetPosition(at);
        if (follower) {
            o->AddComponent<Game::Scripts::Runtime::Characters::CharacterFollower>();
        }
        runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("character-feedbacks"), o);
        holder->SetActive(true);
        Frames(1);
        return o;
    }
    template <typename T>
    static T* Find(Engine::SceneObject* o) {
        return o->GetComponentInChildren<T>(true);
    }
    // A plain hit that leaves the character alive.
    static Game::Scripts::Runtime::DamageResult Hit(Engine::SceneObject* o, float amount,
                                                    Engine::Vector3 at) {
        return DamagableOf(o)->TakeDamage(Game::Scripts::Runtime::Damage(amount, true, at, nullptr, false));
    }

    Tavrin::MVVM::Runtime::Members::IntProperty* levelKeys = nullptr;
};

} // namespace CharacterTests
