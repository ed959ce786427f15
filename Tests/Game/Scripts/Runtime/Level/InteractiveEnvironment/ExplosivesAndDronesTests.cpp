/*
 * Drives explosive props, drones and the spike and death walls through a stepped runtime, using
 * enemies, ropes and grenades instantiated from JSON content. The fixture listens to the static
 * damage and death events of DamagableCharacter and records what arrives. A typical test spawns
 * its objects, ties a rope or raises an event, steps a bounded number of frames, then checks prop,
 * rope and victim against the records. Content has to be loaded before the first spawn, and the
 * subscriptions must end before the recording vectors do.
 */
#include <string>
#include <vector>

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEvent.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/BoneComponent.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"
#include "Game/Scripts/Runtime/Damage/DefaultDamageDealer.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Weapons/Grenade.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/DamageDealer.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/DeathWall.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Drone.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/ExplosionObject.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/SpikeWall.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionPoint.h"
#include "HazardPropsSupport.h"

namespace HazardPropsTests {

using Game::Scripts::Runtime::Characters::ActiveRagdoll;
using Game::Scripts::Runtime::Characters::DamagableCharacter;
using Game::Scripts::Runtime::ExtendedCharacters::Glider::Grenade;
using Game::Scripts::Runtime::Level::LevelSection;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::DamageDealer;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::DeathWall;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::Drone;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::ExplosionObject;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::SpikeWall;
using Game::Scripts::Runtime::Weapons::ConnectionPoint;
using Tavrin::Core::Runtime::Audio::AudioEvent;
using Tavrin::Core::Runtime::Audio::AudioEventData;

// Enemies, ropes, grenades and the props from the shipped content; every hit and death recorded.
class PropsScene : public PropsTest {
protected:
    // Spawn and Tie look prefabs up by name and dereference the result at once, so the content
    // that defines them has to be loaded before any test body runs.
    PropsScene() {
        LoadShipped({"Characters/HumanoidAnimations.json", "Characters/Humanoid.json",
                     "Models/PlayerPersistentData.json", "ABTests/RemoteConfigModel.json",
                     "Characters/CharacterFeedbacks.json", "Characters/Enemy.json", "Rope/RopeTemplates.json",
                     "Rope/RopeSkins.json", "Rope/RopePools.json", "ExtendedCharacters/Grenades.json",
                     "Models/GameEvents.json", "Level/Props/Explosives.json", "Level/Props/Hazards.json"});
        // The event is static and shared by all damagable characters, so one subscription records
        // the hits on each enemy in the scene. Tests sort them out later by victim and agent. The
        // fixture pointer is the key under which the handler is removed again.
        DamagableCharacter::sDamaged.Subscribe(this, [this](const DamageResult& r) { hits.push_back(r); });
        DamagableCharacter::sDied.Subscribe(
            this, [this](DamagableCharacter* who, const DamageResult&) { deaths.push_back(who); });
    }
    // Both handlers capture the fixture and push into its vectors, while the static events live on
    // after it. Without these two calls a hit in a later test would write into destroyed vectors.
    ~PropsScene() override {
        DamagableCharacter::sDamaged.Unsubscribe(this);
        DamagableCharacter::sDied.Unsubscribe(this);
    }

    // Instantiates under an inactive holder, so the object is already placed when switching the
    // holder on makes it active; otherwise it would start at the prefab's own position. The frame
    // at the end lets it start up before the caller uses it. Each call makes its own holder, which
    // stays the parent.
    Engine::SceneObject* Spawn(const std::string& prefab, Engine::Vector3 at) {
        auto* holder = Engine::SceneObject::Create("holder");
        holder->SetActive(false);
        Engine::SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>(prefab), holder);
        o->GetTransform().SetPosition(at);
        holder->SetActive(true);
        Frames(1);
        return o;
    }
    // The spike wall at (0, 1, 0) facing +Z and the death wall 10 m to the side.
    void LoadHazardsScene() {
        // Additive mode keeps what the test has already built; the walls are then found by type.
        runtime.LoadScene(TV_CONTENT_DIR "/Scenes/Props/Hazards.json", Engine::SceneLoadMode::Additive);
        Frames(1);
    }
    static DamagableCharacter* DamagableOf(Engine::SceneObject* enemy) {
        return enemy->GetComponent<DamagableCharacter>();
    }
    // Walks from the enemy to its ragdoll, physics rig, bone and rigidbody. Each step reports a
    // failure and goes on with null, because a fatal ASSERT cannot be used in a function that
    // returns a value. The caller gets nullptr when a link is missing.
    static Engine::Rigidbody* BoneBody(Engine::SceneObject* enemy, Engine::HumanBone bone) {
        auto* ragdoll = enemy->GetComponent<ActiveRagdoll>();
        EXPECT_NE(ragdoll, nullptr);
        auto* rig = ragdoll ? ragdoll->PhysicsRig() : nullptr;
        EXPECT_NE(rig, nullptr);
        const auto* found = rig ? rig->FindBone(bone) : nullptr;
        EXPECT_NE(found, nullptr);
        return found ? found->Rigidbody.Get() : nullptr;
    }
    // A finite rope from the content's template between two points.
    Rope* Tie(const ConnectionPoint& a, const ConnectionPoint& b) {
        Engine::SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("rope-template"));
        auto* rope = o->GetComponent<Rope>();
        // The last argument makes the rope finite, that is, tied at both ends. A drone answers
        // such a rope by becoming hooked, while a connection made with false leaves it alone.
        rope->MakeConnection(a, b, true);
        return rope;
    }
    // Without an agent each hit on the character counts; with one, the hit must also name that
    // very component. If an enemy took one hit from a barrel and one from elsewhere, the result is
    // 2 without an agent and 1 with the barrel.
    int HitsOf(const DamagableCharacter* who, const Engine::Component* agent = nullptr) const {
        int n = 0;
        for (const DamageResult& r : hits) {
            if (r.Victum == who && (!agent || r.Damage.Agent.Get() == agent)) {
                ++n;
            }
        }
        return n;
    }
    template <typename F>
    bool StepUntil(F done, int frames) {
        // The condition is tested before each frame and once more on return, so one that already
        // holds costs no frame, and one met by the last frame still counts. It may therefore run
        // again after it was true and should have no side effects.
        for (int i = 0; i < frames && !done(); ++i) {
            Frames(1);
        }
        return done();
    }

    // Grows for the whole life of the fixture and is not cleared between steps, so a test
    // interested in later hits compares counts taken before and after.
    std::vector<DamageResult> hits;
    std::vector<DamagableCharacter*> deaths;
};

TEST_F(PropsScene, AnExplosivePulledByARopeIntoEnemiesHitsEachOnceAndEndsInactiveWithItsRopesGone) {
    // The second enemy stands 0.9 m from the first, close enough to share the blast, while the
    // third at 12 m must stay out of it.
    Engine::SceneObject* first = Spawn("enemy", {0, 0, 0});
    Engine::SceneObject* second = Spawn("enemy", {0.9f, 0, 0});
    Engine::SceneObject* far = Spawn("enemy", {12, 0, 0});
    Engine::SceneObject* barrelObject = Spawn("explosive-barrel", {0, 1.2f, 3});
    auto* barrel = barrelObject->GetComponent<ExplosionObject>();
    barrel->OnActorActivated();
    auto* barrelBody = barrelObject->GetComponent<Engine::Rigidbody>();
    ASSERT_TRUE(barrelBody->IsKinematic());

    Engine::Rigidbody* chest = BoneBody(first, Engine::HumanBone::Spine);
    // The third argument of each point is a direction facing the other end: the barrel at z 3 gets
    // -Z and the enemy at z 0 gets +Z.
    Rope* rope = Tie(ConnectionPoint::Dynamic(barrelBody, barrelBody->Position(), {0, 0, -1}),
                     ConnectionPoint::Dynamic(chest, chest->Position(), {0, 0, 1}));
    EXPECT_FALSE(barrelBody->IsKinematic()) << "a tied rope frees the barrel";
    EXPECT_EQ(barrel->TiedRopes(), std::vector<Rope*>{rope});

    ASSERT_TRUE(StepUntil([&] { return barrel->Exploded(); }, 400));
    EXPECT_FALSE(barrelObject->ActiveSelf());
    // One hit each is the point here: a ragdoll has many bones inside the radius, and counting per
    // bone would give more. Filtering by the barrel keeps hits from other sources out of the
    // count.
    EXPECT_EQ(HitsOf(DamagableOf(first), barrel), 1);
    EXPECT_EQ(HitsOf(DamagableOf(second), barrel), 1);
    EXPECT_EQ(HitsOf(DamagableOf(far), barrel), 0);
    EXPECT_EQ(rope->CurrentConnection(), nullptr);
    EXPECT_TRUE(barrel->TiedRopes().empty());
    // The loop passes over hits with another agent. It would also pass on an empty list, which the
    // counts above rule out.
    for (const DamageResult& r : hits) {
        if (r.Damage.Agent.Get() == barrel) {
            EXPECT_EQ(r.Damage.Dealer, &DefaultDamageDealer::Instance());
            EXPECT_TRUE(r.Damage.BaypassInvulnerabilityDelay);
            EXPECT_FLOAT_EQ(r.Damage.Amount, 100);
        }
    }
}

TEST_F(PropsScene, AnExplosiveTestsTheCharacterItTouches) {
    Engine::SceneObject* enemy = Spawn("enemy", {0, 0, 0});
    auto* barrel = Spawn("explosive-barrel", {0, 1.2f, 5})->GetComponent<ExplosionObject>();
    auto* bone = enemy->GetComponentInChildren<Game::Scripts::Runtime::Characters::Ragdoll::BoneComponent>();
    ASSERT_NE(bone, nullptr);
    EXPECT_TRUE(barrel->IsValidCharacter(bone));
    // Null is an allowed argument and simply gives false.
    EXPECT_FALSE(barrel->IsValidCharacter(nullptr));
    EXPECT_FALSE(barrel->IsValidCharacter(DamagableOf(enemy))) << "bones only";
    // The same component that was just refused is accepted once the setting is off, so the setting
    // decides and not the enemy.
    barrel->SetOnlyWithBones(false);
    EXPECT_TRUE(barrel->IsValidCharacter(DamagableOf(enemy)));
    // The bones setting is already off at this point, so it cannot be the cause of this refusal.
    Victim* stranger = MakeVictim("NoCharacter", {5, 0, 5});
    EXPECT_FALSE(barrel->IsValidCharacter(stranger));
}

TEST_F(PropsScene, AFlyUpDroneTearsItsRopeAway) {
    auto* drone = Spawn("drone-fly-up", {0, 2, 5})->GetComponent<Drone>();
    // Fault: without a model value the authored type gives the fly values (they were left at zero).
    EXPECT_EQ(drone->GetFlyOutType(), Drone::FlyOutType::FlyUp);
    // Both numbers come from the content of the fly-up type, so a change there has to be repeated
    // here. The kamikaze type has a duration of 3 instead.
    EXPECT_FLOAT_EQ(drone->CurrentFlyValues().FlyOffDuration, 1.5f);
    EXPECT_FLOAT_EQ(drone->CurrentFlyValues().FlyOffMaxSpeed, 6);
    // The post stands straight below the drone at (0, 2, 5). From drone to post is (0, -4, 0),
    // which normalises to (0, -1, 0), the direction checked once the rope is tied.
    auto* post = Make("Post", {0, -2, 5});
    post->AddComponent<Engine::BoxCollider>();
    auto* body = drone->GetComponent<Engine::Rigidbody>();

    // First shot's rope: hanging, not finite; nothing flies.
    Engine::SceneObject* hangingObject =
        runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("rope-template"));
    auto* hanging = hangingObject->GetComponent<Rope>();
    hanging->MakeConnection(ConnectionPoint::Static(&post->GetTransform(), {0, -2, 5}, {0, 1, 0}),
                            ConnectionPoint::Dynamic(body, body->Position(), {0, -1, 0}), false);
    // A few frames pass first, so that a late reaction to the hanging rope would show up too.
    Frames(5);
    EXPECT_FALSE(drone->Hooked());

    Rope* rope = Tie(ConnectionPoint::Static(&post->GetTransform(), {0, -2, 5}, {0, 1, 0}),
                     ConnectionPoint::Dynamic(body, body->Position(), {0, -1, 0}));
    EXPECT_TRUE(drone->Hooked());
    EXPECT_EQ(drone->CurrentRope(), rope);
    EXPECT_NEAR(drone->FlyDirection().y, -1, 1e-4f) << "toward the far end";
    // Taken before the drone moves. The fly direction points down at the post, yet the drone has
    // to end more than 1 m above this height.
    const float startY = drone->GetTransform().Position().y;
    // The two checks bracket the change: 10 frames after hooking the tween still plays, and after
    // 20 the drone is flying.
    Frames(10);
    EXPECT_FALSE(drone->FlyingOff()) << "the fly-off tween plays first";
    Frames(10);
    EXPECT_TRUE(drone->FlyingOff());
    Frames(40);
    EXPECT_GT(drone->GetTransform().Position().y, startY + 1) << "it flies up, not along the rope";
    // The rope is still held 60 frames after hooking and gone by frame 100, so the drone first
    // drags it along and then tears it off.
    EXPECT_NE(rope->CurrentConnection(), nullptr);
    Frames(40);
    EXPECT_FALSE(drone->Hooked());
    EXPECT_EQ(rope->CurrentConnection(), nullptr) << "torn away and back in its pool";
    EXPECT_FALSE(drone->Dead());
}

TEST_F(PropsScene, AKamikazeDroneFliesAlongItsRopeAndExplodesOnContact) {
    Engine::SceneObject* enemy = Spawn("enemy", {0, 0, 0});
    Engine::SceneObject* droneObject = Spawn("drone-kamikaze", {0, 1.2f, 4});
    auto* drone = droneObject->GetComponent<Drone>();
    EXPECT_FLOAT_EQ(drone->CurrentFlyValues().FlyOffDuration, 3);
    // The drone is destroyed by its own explosion, and this reference turns false when that
    // happens. Neither droneObject nor drone may be dereferenced after the wait below.
    Engine::Ref<Engine::SceneObject> alive(droneObject);
    auto* body = droneObject->GetComponent<Engine::Rigidbody>();
    Engine::Rigidbody* chest = BoneBody(enemy, Engine::HumanBone::Spine);
    Rope* rope = Tie(ConnectionPoint::Dynamic(chest, chest->Position(), {0, 0, 1}),
                     ConnectionPoint::Dynamic(body, body->Position(), {0, 0, -1}));
    ASSERT_TRUE(drone->Hooked());
    // From the drone at z 4 to the chest near z 0 the unit direction is close to (0, 0, -1). The
    // bound leaves room for a difference in height between the two ends.
    EXPECT_LT(drone->FlyDirection().z, -0.9f);

    // Converted to the base class while the drone still exists. After the explosion the pointer is
    // compared with the recorded dealers as an address and is not dereferenced.
    const IDamagable* dealer = drone;
    ASSERT_TRUE(StepUntil([&] { return !alive; }, 300));
    int grenadeHits = 0;
    for (const DamageResult& r : hits) {
        // The grenade's hit names the drone as its dealer.
        if (r.Victum == DamagableOf(enemy) && r.Damage.Dealer == dealer) {
            EXPECT_FLOAT_EQ(r.Damage.Amount, 100);
            EXPECT_TRUE(r.Damage.BaypassInvulnerabilityDelay);
            ++grenadeHits;
        }
    }
    EXPECT_EQ(grenadeHits, 1) << "one explosion, one hit";
    EXPECT_EQ(rope->CurrentConnection(), nullptr);
    EXPECT_TRUE(runtime.FindObjectsOfType<Grenade>(true).empty()) << "the grenade went with the drone";
}

TEST_F(PropsScene, AnEnemyPushedOntoTheSpikeWallIsHitAtTheIntervalAndHeld) {
    LoadHazardsScene();
    // at(0) throws when the scene holds no spike wall, instead of reading past an empty list.
    Engine::SceneObject* wallObject = &runtime.FindObjectsOfType<SpikeWall>().at(0)->Owner();
    // The two parts are checked separately: this component signs the hits as their dealer, and the
    // SpikeWall on the object itself keeps the list of victims.
    auto* dealer = wallObject->GetComponentInChildren<DamageDealer>();
    auto* wall = wallObject->GetComponent<SpikeWall>();
    Engine::SceneObject* enemy = Spawn("enemy", {0, 0, 1.2f});
    // Each body of the ragdoll gets the same velocity, so the enemy moves toward the wall as a
    // whole and is not dragged by one bone.
    for (auto* body : enemy->GetComponentsInChildren<Engine::Rigidbody>()) {
        body->SetVelocity({0, 0, -3});
    }
    ASSERT_TRUE(StepUntil([&] { return HitsOf(DamagableOf(enemy)) > 0; }, 100));
    EXPECT_EQ(wall->Victims(), std::vector<IDamagable*>{DamagableOf(enemy)});
    const int first = HitsOf(DamagableOf(enemy));
    // The window is bounded on both sides: one more hit proves that the damage repeats, and no
    // more than three that the interval is kept. Without the interval, several touching bones
    // could add a hit on each frame.
    Frames(25);
    const int later = HitsOf(DamagableOf(enemy));
    EXPECT_GE(later, first + 1);
    EXPECT_LE(later, first + 3) << "at most one hit per 0.2 s";
    for (const DamageResult& r : hits) {
        EXPECT_EQ(r.Damage.Dealer, dealer);
    }
    // Held against the plane: still there after it came to rest, and still hit.
    Frames(100);
    const float z = BoneBody(enemy, Engine::HumanBone::Spine)->Position().z;
    // The enemy started at z 1.2 and the wall is at z 0, so a spine this close has not bounced off
    // or drifted away.
    EXPECT_LT(z, 0.6f);
    EXPECT_GT(HitsOf(DamagableOf(enemy)), later);
}

TEST_F(PropsScene, AnEnemyDroppedIntoTheDeathWallDies) {
    // The fall is what brings the enemy into the wall, so gravity is set before it is spawned 3.5
    // m above.
    Engine::Physics::SetGravity({0, -9.81f, 0});
    LoadHazardsScene();
    const Engine::Vector3 wall = runtime.FindObjectsOfType<DeathWall>().at(0)->GetTransform().Position();
    Engine::SceneObject* enemy = Spawn("enemy", wall + Engine::Vector3(0, 3.5f, 0));
    ASSERT_TRUE(StepUntil([&] { return !deaths.empty(); }, 200));
    // Comparing the whole list also catches a second death reported for the same enemy.
    EXPECT_EQ(deaths, std::vector<DamagableCharacter*>{DamagableOf(enemy)});
    EXPECT_TRUE(DamagableOf(enemy)->Dead());
}

// A section box around the given point holding what stands there.
LevelSection* MakeSection(Engine::Vector3 at, float size) {
    auto* o = Engine::SceneObject::Create("Section");
    o->GetTransform().SetPosition(at);
    auto* section = o->AddComponent<LevelSection>();
    // The collider is fetched and not added here, so this relies on LevelSection bringing one
    // along when it is added. The single value fills all three sides.
    o->GetComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(size));
    return section;
}

TEST_F(PropsScene, TheExplosionIsHeardOnlyWhileItsSectionIsActive) {
    auto* boom = runtime.Assets().Create<AudioEvent>("Boom");
    int heard = 0;
    boom->Invoked().Subscribe(this, [&] { ++heard; });
    Tavrin::MVVM::Runtime::Event<AudioEventData> sound;
    sound.SetReference(boom);
    // Runs one full round with its own enemy, barrel and section. The barrel explodes in both
    // rounds, and whether the section was activated is the one difference between them.
    auto explodeOnce = [&](bool activate) {
        Engine::SceneObject* enemy = Spawn("enemy", {0, 0, 0});
        auto* barrel = Spawn("explosive-barrel", {0, 1, 0.8f})->GetComponent<ExplosionObject>();
        barrel->SetExplosionSound(sound);
        // A box of 1 m centred on the barrel spans z 0.3 to 1.3, so the barrel is inside and the
        // enemy's origin at z 0 is not.
        LevelSection* section = MakeSection({0, 1, 0.8f}, 1);
        // Gives the section time to pick up the barrel in its box before it is told to activate
        // its actors.
        Frames(2);
        if (activate) {
            section->Activate();
            section->ActivateActors();
        }
        EXPECT_EQ(barrel->ActiveInSection(), activate);
        barrel->Explode();
        EXPECT_TRUE(barrel->Exploded());
        section->Deactivate();
        Engine::Destroy(enemy);
        Engine::Destroy(&section->Owner());
        // A frame passes so that the destroyed objects are gone before the next round spawns in
        // the same place.
        Frames(1);
    };
    // The silent round runs first. A total of exactly 1 after the second then shows that the first
    // added nothing late and the second was heard once.
    explodeOnce(false);
    EXPECT_EQ(heard, 0);
    explodeOnce(true);
    EXPECT_EQ(heard, 1);
    // The handler captures the local counter by reference, so it has to be removed before the test
    // returns.
    boom->Invoked().Unsubscribe(this);
}

TEST_F(PropsScene, ATornOffBoneInTheRadiusTakesNoExplosionDamage) {
    Engine::SceneObject* enemy = Spawn("enemy", {0, 0, 0});
    auto* arm = BoneBody(enemy, Engine::HumanBone::LeftLowerArm)
                    ->GetComponent<Game::Scripts::Runtime::Characters::Ragdoll::BoneComponent>();
    ASSERT_NE(arm, nullptr);
    arm->ForceBreak(10000);
    Frames(2);
    // Carry the torn-off forearm away, and blow up beside it only.
    for (auto* body : arm->Owner().GetComponentsInChildren<Engine::Rigidbody>()) {
        // A kinematic body stays where it is put, so the simulation cannot pull the arm back after
        // the move.
        body->SetIsKinematic(true);
        body->GetTransform().SetPosition(body->Position() + Engine::Vector3(0, 0, 20));
    }
    Frames(1);
    // Counted after the bone was torn off, so hits caused by the tearing itself do not matter.
    const int before = HitsOf(DamagableOf(enemy));
    // The barrel appears 0.5 m from the forearm and about 20 m from the rest of the enemy, which
    // leaves the forearm as the one part in reach.
    auto* barrel = Spawn("explosive-barrel", arm->GetTransform().Position() + Engine::Vector3(0, 0, 0.5f))
                       ->GetComponent<ExplosionObject>();
    barrel->Explode();
    EXPECT_EQ(HitsOf(DamagableOf(enemy), barrel), 0);
    // Also catches a hit that the explosion might have dealt under another agent.
    EXPECT_EQ(HitsOf(DamagableOf(enemy)), before);
}

TEST_F(PropsScene, AModelValueChoosesTheFlyOutTypeUntilTheDroneIsHooked) {
    auto* type = runtime.Assets().Create<Tavrin::MVVM::Runtime::Members::IntProperty>("DroneType");
    // In this property 1 selects Kamikaze and 0 selects FlyUp. The prefab is authored as fly-up,
    // so starting at 1 shows that the value wins over the authored type.
    type->SetValue(1);
    Tavrin::MVVM::Runtime::Property<int> reference;
    reference.SetReference(type);
    auto* holder = Engine::SceneObject::Create("holder");
    holder->SetActive(false);
    auto* drone = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("drone-fly-up"), holder)
                      ->GetComponent<Drone>();
    // Has to happen while the holder is still inactive, before the drone starts, which is why
    // Spawn is not used here.
    drone->SetDynamicFlyOutType(reference);
    holder->SetActive(true);
    Frames(1);
    EXPECT_EQ(drone->GetFlyOutType(), Drone::FlyOutType::Kamikaze);
    EXPECT_FLOAT_EQ(drone->CurrentFlyValues().FlyOffDuration, 3);
    // No frame is stepped after the change, so the drone must take the new type and its fly values
    // at once.
    type->SetValue(0);
    EXPECT_EQ(drone->GetFlyOutType(), Drone::FlyOutType::FlyUp);
    EXPECT_FLOAT_EQ(drone->CurrentFlyValues().FlyOffDuration, 1.5f);

    auto* post = Make("Post", drone->GetTransform().Position() + Engine::Vector3(0, -3, 0));
    post->AddComponent<Engine::BoxCollider>();
    auto* body = drone->GetComponent<Engine::Rigidbody>();
    Tie(ConnectionPoint::Static(&post->GetTransform(), post->GetTransform().Position(), {0, 1, 0}),
        ConnectionPoint::Dynamic(body, body->Position(), {0, -1, 0}));
    ASSERT_TRUE(drone->Hooked());
    type->SetValue(1);
    EXPECT_EQ(drone->GetFlyOutType(), Drone::FlyOutType::FlyUp) << "a hooked drone keeps its type";
    // Switched off, it no longer follows the value.
    holder->SetActive(false);
    // The property already holds 1, so it goes through 0 first to make the second call a real
    // change that a listener would notice.
    type->SetValue(0);
    type->SetValue(1);
    EXPECT_EQ(drone->GetFlyOutType(), Drone::FlyOutType::FlyUp);
}

TEST_F(PropsScene, AModelValueThatNamesNothingIsReportedAndTheAuthoredTypeFlies) {
    auto* holder = Engine::SceneObject::Create("holder");
    holder->SetActive(false);
    auto* drone = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("drone-kamikaze"), holder)
                      ->GetComponent<Drone>();
    // A default-made property has no reference set. The drone must report this once as an error,
    // without an exception, and fall back on the type of its prefab.
    drone->SetDynamicFlyOutType(Tavrin::MVVM::Runtime::Property<int>());
    holder->SetActive(true);
    Frames(1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    EXPECT_EQ(drone->GetFlyOutType(), Drone::FlyOutType::Kamikaze);
    EXPECT_FLOAT_EQ(drone->CurrentFlyValues().FlyOffDuration, 3);
}

TEST_F(PropsScene, ARevivedPlayerSendsAnIdleActiveDroneUp) {
    auto* idle = Spawn("drone-kamikaze", {0, 2, 5})->GetComponent<Drone>();
    auto* notInPlay = Spawn("drone-fly-up", {3, 2, 5})->GetComponent<Drone>();
    idle->OnActorActivated();
    notInPlay->OnActorActivated();
    // Both drones are activated and one is then deactivated again, so being in play is what the
    // raised event has to tell them apart by.
    notInPlay->OnActorDeactivated();
    const float startY = idle->GetTransform().Position().y;
    Game::Scripts::Runtime::Characters::Player::sRevived.Raise();
    // The drone counts as hooked although no rope was tied, and it flies up although its prefab is
    // a kamikaze: the revival overrides the type.
    EXPECT_TRUE(idle->Hooked());
    EXPECT_EQ(idle->GetFlyOutType(), Drone::FlyOutType::FlyUp);
    EXPECT_FALSE(notInPlay->Hooked());
    Frames(60);
    EXPECT_GT(idle->GetTransform().Position().y, startY + 1);
    Frames(60);
    EXPECT_FALSE(idle->Hooked());
    EXPECT_FALSE(idle->Dead());
}

TEST_F(PropsScene, DestroyingADroneMidFlightStopsItsTimerAndTween) {
    auto* drone = Spawn("drone-fly-up", {0, 2, 5})->GetComponent<Drone>();
    drone->OnActorActivated();
    Game::Scripts::Runtime::Characters::Player::sRevived.Raise();
    Frames(20);
    ASSERT_TRUE(drone->FlyingOff());
    Engine::Destroy(&drone->Owner());
    // With the 20 frames before, this passes the 100 frames after which a fly-up drone tied by a
    // rope has finished its flight. A timer or tween left running would act on the destroyed drone
    // in this time and show in the log.
    Frames(100);
    // A drone still subscribed to the static event would be called here after its destruction.
    Game::Scripts::Runtime::Characters::Player::sRevived.Raise();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

} // namespace HazardPropsTests
