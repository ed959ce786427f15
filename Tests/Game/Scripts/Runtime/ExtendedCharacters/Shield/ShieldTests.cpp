/*
 * Checks how a shield enemy changes between its two states, shield up and shield lost, without the
 * player or the gun. While the shield is up the body colliders are off, the shield clips play and
 * damage does not ragdoll. A finite rope or death ends that state and switches the colliders back
 * on, but only the rope detaches the shield. The tests start these changes through a rope, through
 * damage or by detaching the shield directly, and read the result from the controller, the rigs
 * and the animator.
 */
#include "Engine/Rendering/Renderer.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Equipment/DetachableEquipment.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/EquipmentTestSupport.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Shield/Shield.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Shield/ShieldCharacterController.h"

namespace EquipmentTests {
namespace {

using Game::Scripts::Runtime::Damage;
using Game::Scripts::Runtime::Characters::AnimationsController;
using Game::Scripts::Runtime::ExtendedCharacters::Shield::Shield;
using Game::Scripts::Runtime::ExtendedCharacters::Shield::ShieldCharacterController;

class ShieldEnemyTest : public EquipmentTest {
protected:
    ShieldEnemyTest() : EquipmentTest({"Characters/ShieldEnemy.json"}) {
        enemy = Spawn("shield-enemy");
        // When the enemy cannot be spawned the pointers stay null and the constructor still
        // finishes. Tests therefore check that loading worked before they use them.
        if (enemy) {
            controller = enemy->GetComponent<ShieldCharacterController>();
            shield = controller->GetShield();
        }
    }

    // Zero means that the body cannot be hit at all, and a count equal to the size of the rig's
    // collider list means that the whole body is back. Anything between would be a half-finished
    // switch.
    int EnabledBodyColliders() const {
        int n = 0;
        for (Engine::Collider* c : RagdollOf(enemy)->PhysicsRig()->Colliders()) {
            n += c->Enabled() ? 1 : 0;
        }
        return n;
    }
    bool ShieldCollidersEnabled() const {
        for (const auto& c : shield->Colliders()) {
            if (!c->Enabled()) {
                return false;
            }
        }
        // A shield without colliders counts as not enabled, otherwise the loop would pass it
        // without having checked anything.
        return !shield->Colliders().empty();
    }
    // What the character's animator plays for one of the humanoid clips.
    std::string Playing(const char* clipGuid) {
        auto* clip = runtime.Assets().Find<Engine::AnimationClip>(clipGuid);
        // The shared humanoid clip is looked up in the override controller, so the name tells
        // which set is in use. The walk clip gives ShieldWalk with the shield up and HumanoidWalk
        // after it is lost.
        return enemy->GetComponent<AnimationsController>()->OverrideController()->Resolve(clip)->Name();
    }

    Engine::SceneObject* enemy = nullptr;
    ShieldCharacterController* controller = nullptr;
    Shield* shield = nullptr;
};

TEST_F(ShieldEnemyTest, WhileTheShieldIsUpOnlyTheShieldCanBeHitAndHurtsDoNotRagdoll) {
    ASSERT_TRUE(loaded) << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(controller->ShieldUp());
    EXPECT_EQ(EnabledBodyColliders(), 0);
    EXPECT_TRUE(ShieldCollidersEnabled());
    EXPECT_TRUE(shield->Rigidbody()->IsKinematic());
    EXPECT_EQ(Playing("humanoid-clip-walk"), "ShieldWalk");
    EXPECT_EQ(Playing("humanoid-clip-attack"), "ShieldAttack");
    EXPECT_EQ(Playing("humanoid-clip-idle"), "ShieldIdle");
    EXPECT_EQ(Playing("humanoid-clip-hit"), "ShieldHit");

    DamagableOf(enemy)->TakeDamage(Damage(10, true, {}, nullptr, false));
    Frames(1);
    EXPECT_TRUE(KinematicOf(enemy)->KinematicEnabled()) << "a shield bearer is not knocked into a ragdoll";
    EXPECT_FALSE(KinematicOf(enemy)->ActivateOnDamage());
}

TEST_F(ShieldEnemyTest, ARopeTiedToTheShieldAtBothEndsPullsItAwayAndGivesTheBodyBack) {
    ASSERT_TRUE(loaded);
    Rope* hanging = Tie(shield->Rigidbody(), {0, 3, 4}, false);
    EXPECT_TRUE(controller->ShieldUp()) << "a rope that only hangs from the gun leaves the shield on";
    EXPECT_FALSE(shield->Equipment()->IsDetached());

    // The second shot ties the hanging end to a post.
    hanging->MakeConnection(ConnectionPoint::Static(Post({4, 1, 0}), {4, 1, 0}, {-1, 0, 0}),
                            hanging->CurrentConnection()->B().OriginalPoint, true);
    hanging->SetAttractionEnabled(true);
    EXPECT_FALSE(controller->ShieldUp());
    EXPECT_TRUE(shield->Equipment()->IsDetached());
    // Without a parent the shield no longer follows the enemy's bones, and the rope can move it
    // freely.
    EXPECT_EQ(shield->Owner().Parent(), nullptr);
    EXPECT_EQ(EnabledBodyColliders(), static_cast<int>(RagdollOf(enemy)->PhysicsRig()->Colliders().size()));
    EXPECT_TRUE(ShieldCollidersEnabled());
    EXPECT_TRUE(KinematicOf(enemy)->ActivateOnDamage());
    EXPECT_TRUE(KinematicOf(enemy)->KinematicEnabled()) << "losing the shield staggers, it does not ragdoll";
    EXPECT_EQ(Playing("humanoid-clip-walk"), "HumanoidWalk");
    EXPECT_EQ(Playing("humanoid-clip-hit"), "HumanoidHit");
    Frames(2);
    // After two frames the animator may still be blending into the hit state, so that state counts
    // either as the current or as the next one.
    EXPECT_TRUE(RagdollOf(enemy)->AnimationRig()->Animator()->GetCurrentStateInfo(0).IsName("Hit") ||
                RagdollOf(enemy)->AnimationRig()->Animator()->GetNextStateInfo(0).IsName("Hit"));

    const Engine::Vector3 start = shield->GetTransform().Position();
    Frames(100);
    EXPECT_GT(shield->GetTransform().Position().x, start.x + 1)
        << "the rope pulls the shield off toward the post";

    // This is the same damage that left the bearer standing while the shield was up, so the
    // different result comes from the lost shield alone.
    DamagableOf(enemy)->TakeDamage(Damage(10, true, {}, nullptr, false));
    EXPECT_FALSE(KinematicOf(enemy)->KinematicEnabled()) << "without its shield a hit makes it a ragdoll";
}

TEST_F(ShieldEnemyTest, DyingWithTheShieldUpRagdollsGivesTheBodyBackAndDeadensTheShield) {
    ASSERT_TRUE(loaded);
    DamagableOf(enemy)->TakeDamage(Damage::Infinity());
    EXPECT_FALSE(controller->ShieldUp());
    EXPECT_FALSE(KinematicOf(enemy)->KinematicEnabled());
    EXPECT_EQ(EnabledBodyColliders(), static_cast<int>(RagdollOf(enemy)->PhysicsRig()->Colliders().size()));
    EXPECT_FALSE(shield->Equipment()->IsDetached()) << "death does not drop the shield";
    auto* renderer = shield->Owner().GetComponentInChildren<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SharedMaterial()->Name(), "ShieldEnemyEquipmentDead");

    // A later detachment of the dead one's shield changes nothing more.
    shield->Equipment()->Detach({});
    EXPECT_FALSE(KinematicOf(enemy)->KinematicEnabled());
}

TEST_F(ShieldEnemyTest, ADestroyedControllerStopsListeningToTheShieldAndTheCharacter) {
    ASSERT_TRUE(loaded);
    // Both events belong to objects that outlive the controller, so the references stay valid
    // after it is destroyed. Counts are compared with their earlier values because others may
    // listen too.
    auto& detached = shield->Equipment()->Detached;
    auto& died = DamagableOf(enemy)->Died;
    const std::size_t onShield = detached.Count();
    const std::size_t onDeath = died.Count();
    Engine::DestroyImmediate(controller);
    EXPECT_EQ(detached.Count(), onShield - 1);
    EXPECT_EQ(died.Count(), onDeath - 1);
    // Raising both events after the destruction shows that neither still calls into the controller
    // that is gone.
    shield->Equipment()->Detach({});
    DamagableOf(enemy)->TakeDamage(Damage::Infinity());
    EXPECT_TRUE(DamagableOf(enemy)->Dead());
}

} // namespace
} // namespace EquipmentTests
