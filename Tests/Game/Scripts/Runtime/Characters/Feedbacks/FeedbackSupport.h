#pragma once

#include <string>
#include <vector>

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Runtime/Characters/EnemySupport.h"
#include "Game/Scripts/Runtime/Chests/KeyDropPoint.h"

namespace CharacterTests {

// Shipped enemies, which carry the shipped feedback modules and the follower, with the level's key
// count and the remote key parameters from content.
class FeedbackTest : public EnemyTest {
protected:
    FeedbackTest() {
        levelKeys =
            runtime.Assets().Find<Tavrin::MVVM::Runtime::Members::IntProperty>("playerdata-level-keys");
        loaded = loaded && levelKeys;
    }
    ~FeedbackTest() override { Game::Scripts::Runtime::Chests::KeyDropPoint::SetRandomSource(nullptr); }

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
