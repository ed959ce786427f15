/*
 * Plays the lever, drone, explosive and wall props by aiming taps of the rope gun at them, and
 * tests the moving wall by itself with progress set by hand. The first tap on a prop hangs a rope
 * from the gun, and the second, at a box or an enemy, ties it at both ends; the props answer these
 * two stages differently. A lever with a tied rope starts its activatables, counts their
 * completions and, if set to retract, springs back after the last one. Tests fetch the rope
 * between the two taps and then step frames until the prop has reacted.
 */
#include <string>
#include <vector>

#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerTestScene.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/ActivateLever.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/DeathWall.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Drone.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/ExplosionObject.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/IWorldTargetTutorial.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/MovingWall.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"
#include "HazardPropsSupport.h"

namespace HazardPropsTests {

using Game::Scripts::Runtime::Rope;
using Game::Scripts::Runtime::StaticRopeMesh;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::Activatable;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::ActivateLever;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::DeathWall;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::Drone;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::ExplosionObject;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::IWorldTargetTutorial;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::MovingWall;
using Tavrin::Tweening::Runtime::BaseTweenData;

// A world hint that only remembers whether it is shown.
class Hint : public Engine::Component, public IWorldTargetTutorial {
public:
    bool shown = false;
    // Counts each call, also when the hint is already hidden, so a test can see repeated hides
    // that the flag alone would not show.
    int hides = 0;
    void Activate() override { shown = true; }
    void Deactivate() override {
        shown = false;
        ++hides;
    }
};

// The player's play scene with the shipped props content.
class GunScene : public PlayerTests::PlayerScene {
protected:
    // The base constructor runs first, so these files are added to a scene that PlayerScene has
    // already set up.
    GunScene() {
        LoadShipped({"Level/Props/LeverWall.json", "ExtendedCharacters/Grenades.json", "Models/GameEvents.json",
                     "Level/Props/Explosives.json", "Level/Props/Hazards.json",
                     "Characters/HumanoidAnimations.json", "Characters/Humanoid.json",
                     "Models/PlayerPersistentData.json", "ABTests/RemoteConfigModel.json",
                     "Characters/CharacterFeedbacks.json", "Characters/Enemy.json"});
    }
    // Where the floating model, which carries the drone's collider, is now.
    static Engine::Vector3 ModelOf(Drone* drone) {
        // The model keeps floating, so a stored position goes stale. Tests ask again right before
        // each tap.
        return drone->Owner().FindChild("Model")->GetTransform().Position();
    }
    // Matches the type a drone has at the moment of the call and returns the first match, or
    // nullptr when there is none. Callers have to check the result before using it.
    Drone* FindDrone(Drone::FlyOutType type) const {
        for (Drone* drone : runtime.FindObjectsOfType<Drone>()) {
            if (drone->GetFlyOutType() == type) {
                return drone;
            }
        }
        return nullptr;
    }

    Engine::Scene LoadPropsScene(const std::string& name) {
        Engine::Scene scene = runtime.LoadScene(std::string(TV_CONTENT_DIR "/Scenes/Props/") + name,
                                                Engine::SceneLoadMode::Additive);
        // One frame lets the loaded objects start before a test searches for them or fires at
        // them.
        Frames(1);
        return scene;
    }
    // A lever of code on the aimed layer, 1.5 m above the boxes.
    ActivateLever* MakeLever(std::vector<Activatable*> activatables, bool retract) {
        auto* o = Engine::SceneObject::Create("Lever");
        o->SetLayer(TargetLayer);
        o->GetTransform().SetPosition({0, 1.5f, 8});
        o->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.5f));
        auto* lever = o->AddComponent<ActivateLever>();
        // The list and the retract setting are filled in before any frame has run. Callers then
        // step one frame before the first shot.
        lever->SetActivatables(activatables);
        lever->SetRetract(retract);
        return lever;
    }
    // A wall whose part rises 2 m over the given seconds.
    MovingWall* MakeWall(const std::string& name, float seconds) {
        auto* o = Engine::SceneObject::Create(name);
        // Places the wall lower than the lever at (0, 1.5, 8) and 12 m behind it, away from where
        // the taps land.
        o->GetTransform().SetPosition({0, -5, 20});
        auto* part = Engine::SceneObject::Create("Part", o);
        auto* rod = Engine::SceneObject::Create("Rod", o);
        auto* target = Engine::SceneObject::Create("Target", o);
        // The target is a child of the wall object, so a finished wall has its part at local y 2
        // wherever the wall stands. PartOf returns local positions for the same reason.
        target->GetTransform().SetLocalPosition({0, 2, 0});
        auto* wall = o->AddComponent<MovingWall>();
        BaseTweenData data = BaseTweenData::Default();
        // Only the duration differs from the default tween, so walls made here move alike apart
        // from their speed.
        data.duration = seconds;
        wall->SetTweenData(data);
        wall->SetParts(&part->GetTransform(), &rod->GetTransform(), &target->GetTransform());
        return wall;
    }
    static Engine::Vector3 PartOf(MovingWall* wall) {
        return wall->Owner().FindChild("Part")->GetTransform().LocalPosition();
    }
    // Counts over the whole scene, so with several ropes the result is the sum of their meshes.
    std::size_t StaticMeshes() const { return runtime.FindObjectsOfType<StaticRopeMesh>().size(); }
    // Ties a rope from the lever to a box: the first shot at the lever, the second at the box.
    Rope* Tie(ActivateLever* lever, Engine::Rigidbody* box) {
        TapAt(lever->GetTransform().Position());
        // Has to be read between the taps, while the rope still hangs from the gun; the second tap
        // ties it off to the box.
        Rope* rope = Gun()->CurrentRope();
        TapAt(box);
        return rope;
    }
};

TEST_F(GunScene, TwoShotsPullTheLeverTheWallSlidesToItsTargetAndTheLeverRetracts) {
    LoadPropsScene("LeverWall.json");
    auto levers = runtime.FindObjectsOfType<ActivateLever>();
    auto walls = runtime.FindObjectsOfType<MovingWall>();
    // These checks are fatal because the first elements are taken right after them.
    ASSERT_EQ(levers.size(), 1u);
    ASSERT_EQ(walls.size(), 1u);
    ActivateLever* lever = levers[0];
    MovingWall* wall = walls[0];
    Engine::Transform& handle = lever->Owner().FindChild("Handle")->GetTransform();
    Engine::Transform& part = wall->Owner().FindChild("MovingPart")->GetTransform();
    Engine::Transform& rod = wall->Owner().FindChild("Rod")->GetTransform();
    auto* fx = lever->Owner().FindChild("ActivationFX")->GetComponent<Engine::ParticleSystem>();
    // The hint has to be attached before the lever is activated as an actor, since that activation
    // is what shows it.
    auto* hint = lever->Owner().AddComponent<Hint>();
    lever->SetTutorial(hint);
    int events = 0;
    lever->ActivationEvent().Subscribe(this, [&] { ++events; });
    // Expanded at start.
    EXPECT_NEAR(handle.LocalEulerAngles().z, 45, 0.01f);
    lever->OnActorActivated();
    EXPECT_TRUE(hint->shown);

    // The first shot hangs the rope from the gun: the mesh and the hidden hint, nothing more.
    TapAt(lever->GetTransform().Position());
    // The same rope object is expected again after the second shot, first as the finite one and
    // then as the rope the lever was activated by.
    Rope* rope = Gun()->CurrentRope();
    ASSERT_NE(rope, nullptr);
    ASSERT_FALSE(rope->IsFiniteConnection());
    EXPECT_EQ(StaticMeshes(), 1u);
    EXPECT_FALSE(hint->shown);
    EXPECT_FALSE(lever->Activated());

    // The second shot ties it to a box: activated.
    TapAt(boxB);
    ASSERT_TRUE(rope->IsFiniteConnection());
    EXPECT_TRUE(lever->Activated());
    EXPECT_EQ(lever->ActivatingRope(), rope);
    EXPECT_EQ(events, 1);
    // The re-tied end has a new anchor, and the mesh with it.
    EXPECT_EQ(StaticMeshes(), 1u);
    EXPECT_FALSE(fx->IsPlaying()) << "the effect waits its delay";
    // After 12 frames the effect plays, and after 20 the handle is fully pressed while the wall is
    // still on its way.
    Frames(12);
    EXPECT_TRUE(fx->IsPlaying());
    Frames(8);
    // Euler angles are read back in the range 0 to 360, so the pressed angle of -45 degrees
    // appears as 315.
    EXPECT_NEAR(handle.LocalEulerAngles().z, 360 - 45, 0.01f) << "pressed";
    const float halfWay = part.LocalPosition().y;
    // The full slide is 2 m. Both bounds together show that the part is moving and has neither
    // stayed put nor jumped to the end.
    EXPECT_GT(halfWay, 0.1f);
    EXPECT_LT(halfWay, 1.9f);

    // The wall reaches its target in its second, the rod stretched behind it; then the lever springs back.
    Frames(35);
    EXPECT_NEAR(part.LocalPosition().y, 2, 1e-4f);
    // The rod grows along x from its reference scale by distance times progress times multiplier:
    // 0.2 + 2 * 1 * 1 = 2.2. The other axis keeps its 0.2.
    EXPECT_NEAR(rod.LocalScale().x, 0.2f + 2 * 1 * 1, 1e-4f);
    EXPECT_NEAR(rod.LocalScale().y, 0.2f, 1e-6f);
    // The lever retracts some time after the wall has arrived, so more frames pass before the
    // handle is back at 45 degrees and the rope is forgotten.
    Frames(30);
    EXPECT_FALSE(lever->Activated());
    EXPECT_EQ(lever->ActivatingRope(), nullptr);
    EXPECT_NEAR(handle.LocalEulerAngles().z, 45, 0.01f);
    lever->ActivationEvent().Unsubscribe(this);
}

// Fault: a lever activated again heard each activatable once more per earlier activation, so the
// quick wall's completion counted twice and the lever retracted before the slow wall arrived.
TEST_F(GunScene, AReactivatedLeverCountsEachCompletionOnceAndWaitsForTheSlowestWall) {
    MovingWall* quick = MakeWall("Quick", 0.4f);
    MovingWall* slow = MakeWall("Slow", 1.2f);
    ActivateLever* lever = MakeLever({quick, slow}, true);
    Frames(1);
    Tie(lever, boxB);
    ASSERT_TRUE(lever->Activated());
    // Long enough for the 1.2 s wall to arrive and for the lever to spring back after it.
    Frames(70);
    ASSERT_FALSE(lever->Activated()) << "retracted after both walls";

    Tie(lever, boxA);
    ASSERT_TRUE(lever->Activated());
    // By now the 0.4 s wall has arrived and the 1.2 s wall has not, so one completion of two is
    // counted. The slow wall stood at 2 m before this activation, so finding it below 1.9 also
    // shows that the walls run again from their start.
    Frames(30);
    EXPECT_NEAR(PartOf(quick).y, 2, 1e-4f);
    EXPECT_LT(PartOf(slow).y, 1.9f);
    EXPECT_EQ(lever->CompletionCount(), 1);
    EXPECT_TRUE(lever->Activated()) << "the slow wall has not arrived";
    Frames(40);
    EXPECT_NEAR(PartOf(slow).y, 2, 1e-4f);
    EXPECT_FALSE(lever->Activated());
    // Retracting resets the count, so the next activation starts from zero.
    EXPECT_EQ(lever->CompletionCount(), 0);
}

TEST_F(GunScene, ASecondRopeOnAnActivatedLeverOnlyAddsItsMeshAndHidesTheHint) {
    // With 5 s to go the wall is still moving through the few frames of this test, so the lever
    // has no reason to retract in between.
    MovingWall* wall = MakeWall("Wall", 5);
    ActivateLever* lever = MakeLever({wall}, true);
    auto* hint = lever->Owner().AddComponent<Hint>();
    lever->SetTutorial(hint);
    Frames(1);
    Rope* first = Tie(lever, boxB);
    Frames(5);
    // Taken before the second rope. A restarted wall would drop back below this height, while one
    // that goes on is above it a frame later.
    const float y = PartOf(wall).y;
    // The first rope has hidden the hint. Activating the actor again shows it anew, so that hiding
    // it by the second rope can be seen.
    lever->OnActorActivated();
    const int hidesBefore = hint->hides;
    Tie(lever, boxA);
    EXPECT_TRUE(lever->Activated());
    EXPECT_EQ(lever->ActivatingRope(), first);
    EXPECT_EQ(StaticMeshes(), 2u);
    EXPECT_EQ(hint->hides, hidesBefore + 2) << "each tied end hides it";
    EXPECT_FALSE(hint->shown);
    Frames(1);
    EXPECT_GT(PartOf(wall).y, y) << "the wall went on and was not restarted";
}

TEST_F(GunScene, ALeverWithoutActivatablesStaysActivatedAndOneWithoutRetractToo) {
    ActivateLever* empty = MakeLever({}, true);
    Frames(1);
    Tie(empty, boxB);
    // With an empty list no completion ever arrives, so the lever does not retract although it is
    // set to.
    Frames(100);
    EXPECT_TRUE(empty->Activated());

    // MakeLever puts each lever in the same place, so the old one has to go or its collider could
    // take the shots meant for the new one.
    Engine::Destroy(&empty->Owner());
    MovingWall* wall = MakeWall("Wall", 0.2f);
    ActivateLever* keeps = MakeLever({wall}, false);
    Frames(1);
    Tie(keeps, boxA);
    // Far more than the wall's 0.2 s, so a lever that was going to retract would have done so.
    Frames(60);
    EXPECT_NEAR(PartOf(wall).y, 2, 1e-4f);
    EXPECT_TRUE(keeps->Activated());
}

TEST_F(GunScene, AFlyUpDroneHitByTheFirstShotOnlyShowsItsMeshAndTheSecondSendsItUpTearingTheRopeAway) {
    LoadPropsScene("Drones.json");
    Drone* drone = FindDrone(Drone::FlyOutType::FlyUp);
    ASSERT_NE(drone, nullptr);
    auto* hint = drone->Owner().AddComponent<Hint>();
    drone->SetTutorial(hint);
    drone->OnActorActivated();
    EXPECT_TRUE(hint->shown);

    TapAt(ModelOf(drone));
    Rope* rope = Gun()->CurrentRope();
    ASSERT_NE(rope, nullptr);
    EXPECT_FALSE(drone->Hooked());
    EXPECT_EQ(StaticMeshes(), 1u);
    EXPECT_FALSE(hint->shown);

    // Measured after the first shot and before the second, so the climb counts from the moment the
    // drone is tied.
    const float startY = drone->GetTransform().Position().y;
    TapAt(boxA);
    ASSERT_TRUE(rope->IsFiniteConnection());
    EXPECT_TRUE(drone->Hooked());
    EXPECT_EQ(drone->CurrentRope(), rope);
    // Ends as soon as the drone lets go of the rope, or after 200 frames; the check that follows
    // tells the two cases apart. The drone survives this flight, so it can still be read
    // afterwards.
    for (int i = 0; i < 200 && drone->Hooked(); ++i) {
        Frames(1);
    }
    EXPECT_FALSE(drone->Hooked());
    EXPECT_EQ(rope->CurrentConnection(), nullptr) << "torn away and back in its pool";
    EXPECT_GT(drone->GetTransform().Position().y, startY + 3);
    EXPECT_FALSE(drone->Dead()) << "a fly-up drone never explodes";
}

TEST_F(GunScene, AKamikazeDroneTiedToAPostDivesAlongTheRopeAndExplodesOnContact) {
    LoadPropsScene("Drones.json");
    // A box that stays put, as a post would.
    boxB->SetIsKinematic(true);
    Drone* drone = FindDrone(Drone::FlyOutType::Kamikaze);
    ASSERT_NE(drone, nullptr);
    // The explosion destroys the drone, so the wait below watches this reference and the raw
    // pointer is not used after it.
    Engine::Ref<Drone> alive(drone);
    TapAt(ModelOf(drone));
    Rope* rope = Gun()->CurrentRope();
    TapAt(boxB);
    ASSERT_TRUE(drone->Hooked());
    const Engine::Vector3 toBox = glm::normalize(boxB->Position() - drone->GetTransform().Position());
    // Both vectors have unit length, so the dot product is the cosine of the angle between them:
    // 0.9 allows about 26 degrees. The rope need not run exactly from centre to centre.
    EXPECT_GT(glm::dot(drone->FlyDirection(), toBox), 0.9f);
    for (int i = 0; i < 300 && alive; ++i) {
        Frames(1);
    }
    EXPECT_FALSE(alive) << "exploded and gone";
    EXPECT_EQ(rope->CurrentConnection(), nullptr);
    EXPECT_TRUE(
        runtime.FindObjectsOfType<Game::Scripts::Runtime::ExtendedCharacters::Glider::Grenade>(true).empty());
}

TEST_F(GunScene, AnExplosivePulledByTheGunsRopeIntoAnEnemyBlowsUp) {
    LoadPropsScene("Explosive.json");
    auto barrels = runtime.FindObjectsOfType<ExplosionObject>();
    ASSERT_EQ(barrels.size(), 1u);
    ExplosionObject* barrel = barrels[0];
    auto* holder = Engine::SceneObject::Create("holder");
    holder->SetActive(false);
    Engine::SceneObject* enemy = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("enemy"), holder);
    enemy->GetTransform().SetPosition({0, -1, 9});
    // The enemy is placed under an inactive holder first, so it starts up at its final position.
    holder->SetActive(true);
    Frames(1);
    auto* damagable = enemy->GetComponent<Game::Scripts::Runtime::Characters::DamagableCharacter>();
    int hits = 0;
    // The comparison gives 0 or 1, so a hit from the barrel adds one and a hit from another agent
    // adds nothing. This subscribes to the one enemy's own event and not to the static one.
    damagable->Damaged.Subscribe(this,
                                 [&](const DamageResult& r) { hits += r.Damage.Agent.Get() == barrel; });

    TapAt(barrel->GetTransform().Position());
    Rope* rope = Gun()->CurrentRope();
    // The barrel was hit with the gun's usual mask. It is widened to all layers here so that the
    // second tap can land on a bone of the enemy.
    weapons->SetMask(Engine::LayerMask::All());
    const auto* spine =
        enemy->GetComponent<Game::Scripts::Runtime::Characters::ActiveRagdoll>()->PhysicsRig()->FindBone(
            Engine::HumanBone::Spine);
    TapAt(spine->Rigidbody->Position());
    ASSERT_TRUE(rope->IsFiniteConnection());
    EXPECT_EQ(barrel->TiedRopes(), std::vector<Rope*>{rope});
    for (int i = 0; i < 300 && !barrel->Exploded(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(barrel->Exploded());
    // The blast reaches several bones of one character, which must still take a single hit.
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(barrel->Owner().ActiveSelf());
    EXPECT_EQ(rope->CurrentConnection(), nullptr);
    // The handler refers to locals of this test, so it is removed before they go out of scope.
    damagable->Damaged.Unsubscribe(this);
}

// The death wall has no team, and the player refuses a dealer without one: it does not kill the player.
TEST_F(GunScene, ThePlayerOutlivesTheDeathWallAndSetsOffNoExplosiveUnlessAllowed) {
    // Gives the player a body of its own that the wall's box can touch.
    root->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.5f));
    auto* wallObject = Engine::SceneObject::Create("DeathWall");
    wallObject->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(4));
    wallObject->AddComponent<DeathWall>();
    Frames(5);
    EXPECT_FALSE(player->Dead());

    auto* barrel = Engine::SceneObject::Create("Barrel")->AddComponent<ExplosionObject>();
    // With the bones setting off, the refusal that follows comes from the rule about the player
    // alone; allowing the player then turns the same call to true.
    barrel->SetOnlyWithBones(false);
    EXPECT_FALSE(barrel->IsValidCharacter(player));
    barrel->SetInteractWithPlayer(true);
    EXPECT_TRUE(barrel->IsValidCharacter(player));
}

// These walls are built from bare objects and driven by direct calls, so no shipped content and no
// player scene are needed.
class MovingWallTest : public PropsTest {};

TEST_F(MovingWallTest, TheWallIsClampedToItsTargetAndTheRodFollowsProgressAsItIs) {
    auto* root = Make("Root", {10, 0, 0});
    auto* o = Make("WallParent", {11, 0, 0}, root);
    auto* part = Make("Part", {0, 0, 0}, o);
    auto* rod = Make("Rod", {0, 0, 0}, o);
    // The target hangs under Root and not under the wall's parent, so its position has to be
    // converted. Its own local position is (1, 0, 4), while seen from the parent it is (0, 0, 4).
    auto* target = Make("Target", {11, 0, 4}, root);
    auto* wall = o->AddComponent<MovingWall>();
    wall->SetParts(&part->GetTransform(), &rod->GetTransform(), &target->GetTransform());
    // A different value on each axis makes a mix-up of axes visible.
    wall->SetReferenceScale({0.5f, 0.25f, 0.75f});
    wall->SetScaleMult(2);
    // The target lies 4 m along the parent's local z (world (11, 0, 4) from the parent at (11, 0, 0)).
    struct Row {
        float t;
        float partZ;
        float rodX;
    };
    // The part's z is 4 times the progress held between 0 and 1, while the rod's x is 0.5 + 4 *
    // progress * 2 with the progress as given. At 1.5 the part stays at 4 and the rod reaches
    // 12.5; at -0.25 the part stays at 0 and the rod goes to -1.5.
    for (const Row& row :
         {Row{0, 0, 0.5f}, Row{0.5f, 2, 4.5f}, Row{1, 4, 8.5f}, Row{1.5f, 4, 12.5f}, Row{-0.25f, 0, -1.5f}}) {
        // Adds the row's progress to a failure message, since the checks are the same for each
        // row.
        SCOPED_TRACE(row.t);
        wall->SetProgress(row.t);
        EXPECT_NEAR(part->GetTransform().LocalPosition().z, row.partZ, 1e-5f);
        EXPECT_NEAR(rod->GetTransform().LocalScale().x, row.rodX, 1e-5f);
        EXPECT_FLOAT_EQ(rod->GetTransform().LocalScale().y, 0.25f);
        EXPECT_FLOAT_EQ(rod->GetTransform().LocalScale().z, 0.75f);
    }
    // A target at the parent's origin leaves the wall in place and the rod at its reference scale.
    target->GetTransform().SetPosition({11, 0, 0});
    // With a distance of 0 the progress has no effect: 0.5 + 0 * 1 * 2 is 0.5 again.
    wall->SetProgress(1);
    EXPECT_EQ(part->GetTransform().LocalPosition(), Engine::Vector3(0));
    EXPECT_FLOAT_EQ(rod->GetTransform().LocalScale().x, 0.5f);
}

TEST_F(MovingWallTest, DisablingTheWallStopsItWhereItIs) {
    auto* o = Make("Wall", {0, 0, 0});
    auto* part = Make("Part", {0, 0, 0}, o);
    auto* target = Make("Target", {0, 2, 0}, o);
    auto* wall = o->AddComponent<MovingWall>();
    // The rod is optional; a wall without one moves its part all the same.
    wall->SetParts(&part->GetTransform(), nullptr, &target->GetTransform());
    int completed = 0;
    wall->ActivationCompleted.Subscribe(this, [&] { ++completed; });
    wall->OnLeverActivate();
    Frames(30);
    const float y = part->GetTransform().LocalPosition().y;
    // Makes sure the wall was really moving, since one that had not started would pass the checks
    // below as well.
    EXPECT_GT(y, 0);
    o->SetActive(false);
    Frames(200);
    EXPECT_FLOAT_EQ(part->GetTransform().LocalPosition().y, y);
    // Disabling drops the movement and does not finish it, so whoever waits for the completion
    // gets none.
    EXPECT_EQ(completed, 0);
}

} // namespace HazardPropsTests
