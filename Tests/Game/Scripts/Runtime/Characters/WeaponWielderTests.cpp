#include <algorithm>

#include "Engine/Physics/Colliders/Collider.h"
#include "Game/Scripts/Runtime/Characters/CollidersIgnorer.h"
#include "Game/Scripts/Runtime/Characters/EnemySupport.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItemComponent.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Characters;
using CharacterTests::EnemyTest;

namespace {

using WeaponWielderTest = EnemyTest;

// A weapon whose collider sits under a colliders ignorer, as an enemy's weapon template holds it.
WeaponItemComponent* MakeWeapon(CollidersIgnorer*& ignorer) {
    auto* weapon = Engine::SceneObject::Create("weapon");
    auto* body = Engine::SceneObject::Create("body");
    body->GetTransform().SetParent(&weapon->GetTransform(), false);
    body->AddComponent<Engine::BoxCollider>();
    ignorer = weapon->AddComponent<CollidersIgnorer>();
    return weapon->AddComponent<WeaponItemComponent>();
}

TEST_F(WeaponWielderTest, AnEnemysWeaponIgnoresItsWieldersPhysicsRigAndOtherWieldersNothing) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    Damagable* damagable = DamagableOf(enemy);
    ASSERT_NE(damagable, nullptr);
    ASSERT_NE(damagable->Owner(), nullptr);
    ActiveRagdoll* ragdoll = damagable->Owner()->Ragdoll();
    ASSERT_NE(ragdoll, nullptr);
    ASSERT_NE(ragdoll->PhysicsRig(), nullptr);
    // Bones without a body of their own (hands, feet) list their parent's colliders again.
    std::vector<Engine::Collider*> rig = ragdoll->PhysicsRig()->Colliders();
    std::sort(rig.begin(), rig.end());
    rig.erase(std::unique(rig.begin(), rig.end()), rig.end());
    ASSERT_FALSE(rig.empty());

    CollidersIgnorer* ignorer = nullptr;
    WeaponItemComponent* weapon = MakeWeapon(ignorer);
    ASSERT_EQ(ignorer->OwnColliders().size(), 1u);
    weapon->Init(damagable);
    EXPECT_EQ(weapon->Damagable(), damagable);
    ASSERT_EQ(ignorer->IgnoredColliders().size(), rig.size());
    for (Engine::Collider* collider : rig) {
        EXPECT_TRUE(std::any_of(ignorer->IgnoredColliders().begin(), ignorer->IgnoredColliders().end(),
                                [collider](const auto& c) { return c.Get() == collider; }));
    }

    // A wielder that is no damagable character (the player's hands, say) leaves the weapon alone,
    // and a second character's rig replaces the first rather than adding to it.
    CollidersIgnorer* other = nullptr;
    WeaponItemComponent* unheld = MakeWeapon(other);
    unheld->Init(nullptr);
    EXPECT_TRUE(other->IgnoredColliders().empty());

    Engine::SceneObject* second = SpawnEnemy(Engine::Vector3(3, 0, 0));
    weapon->Init(DamagableOf(second));
    EXPECT_EQ(ignorer->IgnoredColliders().size(), rig.size());
    EXPECT_TRUE(std::none_of(ignorer->IgnoredColliders().begin(), ignorer->IgnoredColliders().end(),
                             [&](const auto& c) { return c.Get() == rig.front(); }));
}

} // namespace
