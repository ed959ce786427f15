/*
 * Follows grenades from being taken out of the pool, through blinking and clicking, to the
 * explosion and the return to the pool. Most tests place victims or bodies around a grenade,
 * explode it directly or let its timer run out, and then read recorded hits, velocities or sounds.
 * Because the pool hands the same grenade out again, several tests also check that nothing from
 * its last use is left behind: ropes, ignored colliders, blink colour and clicks. Some
 * expectations depend on the order in which colliders were created, so the order of the setup
 * calls matters.
 */
#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Rendering/Renderer.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystemsInitializer.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystemsProjectSettings.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEvent.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioManager.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Rope/Components/AnchorPoint.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionPoint.h"
#include "GrenadeTestSupport.h"

using namespace GrenadeTests;
using Game::Scripts::Runtime::Damage;
using Game::Scripts::Runtime::Rope;
using Game::Scripts::Runtime::Weapons::ConnectionPoint;

namespace {

const Engine::Color ShippedColor{0.25f, 0.3f, 0.2f, 1};
const Engine::Color Red{1, 0, 0, 1};

// Alpha is compared as well, and a small tolerance absorbs float rounding.
bool SameColor(Engine::Color a, Engine::Color b) {
    return glm::length(glm::vec4(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a)) < 1e-4f;
}

} // namespace

TEST_F(GrenadeTest, BlinksThroughTheLastPartOfItsDelayAndExplodesOnceWhenItRunsOut) {
    ASSERT_TRUE(loaded) << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    // Times are in seconds after the timer starts. With a delay of 4 blinking begins past 2, shows
    // red at 2.5, the own colour at 3 and red again at 3.5. With a delay of 2 it begins past 1 and
    // shows red at 1.5, and the next change would fall on the explosion itself, so no return is
    // expected.
    struct Case {
        float delay;
        std::vector<float> redAt;
        std::vector<float> backAt;
    };
    // Blinking starts past half the delay by going back to the own colour (no visible change), and
    // turns red one interval later.
    for (const Case& c : {Case{2, {1.5f}, {}}, Case{4, {2.5f, 3.5f}, {3.0f}}}) {
        SCOPED_TRACE(c.delay);
        Grenade* grenade = TakeGrenade();
        Grenade::Settings settings = Grenade::Settings::Default();
        settings.ExplosionDelay = c.delay;
        grenade->SetSettings(settings);
        int released = 0;
        grenade->ReleasedToPool.Subscribe(this, [&](Grenade*) { ++released; });
        auto* body = grenade->Owner().FindChild("Body")->GetComponent<Engine::Renderer>();
        ASSERT_TRUE(SameColor(body->EffectiveColor(0, "_Color"), ShippedColor));

        grenade->StartExplodeTimer();
        std::vector<float> reds;
        std::vector<float> backs;
        float explodedAt = -1;
        Engine::Color last = ShippedColor;
        // Three hundred frames are 6 s, longer than the longest delay of 4. A grenade that fails
        // to explode leaves the time at -1 and fails the check below instead of looping forever.
        for (int frame = 1; frame <= 300 && explodedAt < 0; ++frame) {
            Frames(1);
            const float t = 0.02f * static_cast<float>(frame);
            // The release is looked at before the colour, so a colour reset on the way back to the
            // pool is not counted as a blink.
            if (released > 0) {
                explodedAt = t;
                break;
            }
            const Engine::Color now = body->EffectiveColor(0, "_Color");
            // Which of the last step before the delay and the explosion comes first is float rounding.
            if (!SameColor(now, last) && t < c.delay - 0.05f) {
                (SameColor(now, Red) ? reds : backs).push_back(t);
                last = now;
            }
        }
        ASSERT_EQ(reds.size(), c.redAt.size());
        for (std::size_t i = 0; i < reds.size(); ++i) {
            EXPECT_NEAR(reds[i], c.redAt[i], 0.05f);
        }
        ASSERT_EQ(backs.size(), c.backAt.size());
        for (std::size_t i = 0; i < backs.size(); ++i) {
            EXPECT_NEAR(backs[i], c.backAt[i], 0.05f);
        }
        EXPECT_NEAR(explodedAt, c.delay, 0.05f);
        EXPECT_FALSE(grenade->Armed());
        EXPECT_FALSE(grenade->Owner().ActiveSelf()) << "back in its pool";

        // The grenade is already in its pool here. If this call were obeyed, the release count
        // would rise to 2.
        grenade->Explode();
        Frames(5);
        EXPECT_EQ(released, 1) << "a released grenade never explodes again";
        // The handler holds a reference to the counter of this pass, and the same grenade is used
        // again below and in the next pass. It has to be dropped before that counter goes out of
        // scope.
        grenade->ReleasedToPool.Unsubscribe(this);

        Grenade* again = pool.Get();
        ASSERT_EQ(again, grenade) << "the pool hands the same grenade out again";
        EXPECT_TRUE(again->Armed());
        EXPECT_TRUE(SameColor(body->EffectiveColor(0, "_Color"), ShippedColor)) << "taken out unblinking";
        // Going back to the pool makes the grenade available to the next case.
        again->ReturnToPool();
    }
}

TEST_F(GrenadeTest, AnExplosionHurtsEachDamageableOnceAndPushesEachBodyOnce) {
    ASSERT_TRUE(loaded);
    // Three limbs of one character in reach; a refusing one with two limbs; scenery with one and with
    // three colliders on one body, mirrored; a static damageable.
    Victim* character = MakeVictim({0, 0, 1}, {{0, 0, 0}, {0, 0.3f, 0}, {0, -0.3f, 0}});
    Victim* refusing = MakeVictim({0, 0, -1}, {{0, 0, 0}, {0, 0.3f, 0}});
    refusing->accept = false;
    // The colliders sit on children and the body on their parent, so any number of colliders
    // belongs to one body. They all share one centre, which keeps the distance to the grenade the
    // same for one collider and for three.
    auto scenery = [](Engine::Vector3 at, int colliders) {
        auto* o = Engine::SceneObject::Create("crate");
        o->GetTransform().SetPosition(at);
        for (int i = 0; i < colliders; ++i) {
            Engine::SceneObject::Create("side", o)->AddComponent<Engine::BoxCollider>()->SetSize(
                Engine::Vector3(0.3f));
        }
        auto* body = o->AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        return body;
    };
    Engine::Rigidbody* single = scenery({1, 0, 0}, 1);
    // This crate is as far from the grenade as the single one, on the opposite side, so equal
    // pushes must give equal speeds. A push for each collider would make it about three times as
    // fast.
    Engine::Rigidbody* triple = scenery({-1, 0, 0}, 3);
    Victim* wall = MakeVictim({0, 1, 0}, {{0, 0, 0}}, false);
    // At 5 m this victim is out of reach, while the others are about 1 m away.
    Victim* far = MakeVictim({0, 0, 5}, {{0, 0, 0}});

    Grenade* grenade = TakeGrenade({0, 0, 0});
    // The damage names no agent. The check below finds the grenade as the agent of the hit, so the
    // explosion itself must fill it in.
    Damage damage(35, true, Engine::Vector3(0), nullptr, false);
    grenade->SetDamage(damage);
    Frames(1);
    grenade->Explode();
    Frames(2);

    ASSERT_EQ(character->hits.size(), 1u);
    const Damage& hit = character->hits[0];
    EXPECT_FLOAT_EQ(hit.Amount, 35);
    EXPECT_TRUE(hit.BaypassInvulnerabilityDelay);
    EXPECT_EQ(hit.Position, Engine::Vector3(0)) << "the hit lands where the grenade was";
    Grenade* agent = nullptr;
    EXPECT_TRUE(hit.TryGetAgent(agent)) << "a grenade kill is known to be one";
    EXPECT_EQ(agent, grenade);
    for (Engine::Rigidbody* limb : character->GetComponentsInChildren<Engine::Rigidbody>()) {
        EXPECT_GT(glm::length(limb->Velocity()), 0.1f) << "every limb of the hurt character is pushed";
    }

    ASSERT_EQ(refusing->hits.size(), 1u);
    const std::vector<Engine::Rigidbody*> refusingLimbs =
        refusing->GetComponentsInChildren<Engine::Rigidbody>();
    // The first limb created is expected to be the first one the explosion meets. The refusal
    // leaves that limb at rest, and the second limb is still pushed although the victim is not
    // asked a second time.
    EXPECT_EQ(glm::length(refusingLimbs[0]->Velocity()), 0) << "the limb the hit was refused through";
    EXPECT_GT(glm::length(refusingLimbs[1]->Velocity()), 0.1f);

    EXPECT_GT(glm::length(single->Velocity()), 0.1f);
    EXPECT_NEAR(glm::length(triple->Velocity()), glm::length(single->Velocity()), 1e-3f)
        << "a body is pushed once, whatever the number of its colliders";
    EXPECT_EQ(wall->hits.size(), 1u);
    EXPECT_TRUE(far->hits.empty());
}

TEST_F(GrenadeTest, AnExplosionHandlesOnlyTheFirstFiftyCollidersItFinds) {
    ASSERT_TRUE(loaded);
    std::vector<Victim*> victims;
    for (int i = 0; i < 60; ++i) {
        // The victims stand 0.01 apart from x = 0 to x = 0.59, so the farthest is about 0.77 m
        // away. That is closer than the limbs hurt at 1 m in the test above, so the limit on
        // colliders and not the distance decides who is spared.
        victims.push_back(MakeVictim({0.01f * static_cast<float>(i), 0, 0.5f}, {{0, 0, 0}}, false));
    }
    Grenade* grenade = TakeGrenade();
    Frames(1);
    grenade->Explode();
    int hurt = 0;
    for (int i = 0; i < 60; ++i) {
        hurt += static_cast<int>(victims[static_cast<std::size_t>(i)]->hits.size());
        // The check counts on colliders being found in the order they were created. Together with
        // the total below, one hit on each of these leaves none for the remaining ten.
        if (i < Grenade::kOverlapBufferSize) {
            EXPECT_EQ(victims[static_cast<std::size_t>(i)]->hits.size(), 1u) << i;
        }
    }
    EXPECT_EQ(hurt, Grenade::kOverlapBufferSize);
}

TEST_F(GrenadeTest, AHitThatSetsOffAnotherExplosionLeavesTheFirstOneWhole) {
    ASSERT_TRUE(loaded);
    Grenade* first = TakeGrenade({0, 0, 0});
    Grenade* second = TakeGrenade({0, 0, 0.2f});
    // The barrel is created before the bystander so that the first explosion reaches it first. Its
    // callback then runs the whole second explosion before the first one goes on to the bystander.
    Victim* barrel = MakeVictim({0, 0, 0.5f}, {{0, 0, 0}}, false);
    Victim* bystander = MakeVictim({0, 0, -0.5f}, {{0, 0, 0}}, false);
    barrel->onHit = [&] {
        barrel->onHit = nullptr;
        second->Explode();
    };
    Frames(1);
    first->Explode();
    EXPECT_EQ(barrel->hits.size(), 2u) << "once by each grenade";
    // The first explosion still has the bystander ahead of it when the second one starts. If the
    // nested search replaced the colliders that the first had found, the bystander could be missed
    // or hit twice by the same grenade.
    EXPECT_EQ(bystander->hits.size(), 2u) << "once by each grenade";
    Grenade* agent = nullptr;
    ASSERT_TRUE(bystander->hits[0].TryGetAgent(agent));
    EXPECT_EQ(agent, second) << "the nested explosion reached the bystander first";
    ASSERT_TRUE(bystander->hits[1].TryGetAgent(agent));
    EXPECT_EQ(agent, first);
}

TEST_F(GrenadeTest, ARopeFreesItsRotationAndIsUntiedBeforeTheGrenadeGoesBackToItsPool) {
    ASSERT_TRUE(loaded);
    Grenade* grenade = TakeGrenade({0, 0, 0});
    auto* body = grenade->GetComponent<Engine::Rigidbody>();
    ASSERT_TRUE(body->FreezeRotation()) << "pooled grenades keep still rotations";
    grenade->StartExplodeTimer();

    auto* post = Engine::SceneObject::Create("post");
    post->GetTransform().SetPosition({0, 3, 0});
    post->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.2f));
    Tavrin::Pooling::Runtime::PoolObjectReference<Rope> ropes(
        runtime.Assets().Find<Tavrin::Pooling::Runtime::UniversalPoolObject>("rope-pool"));
    Rope* rope = ropes.Get();
    // End A is the fixed post above and end B is the grenade's body, which is why the anchor is
    // read from B below.
    rope->MakeConnection(ConnectionPoint::Static(&post->GetTransform(), {0, 3, 0}, {0, -1, 0}),
                         ConnectionPoint::Dynamic(body, body->Position(), {0, 1, 0}), true);
    ASSERT_TRUE(rope->CurrentConnection());
    EXPECT_FALSE(body->FreezeRotation()) << "a roped grenade can be swung about";
    Game::Scripts::Runtime::Weapons::AnchorPoint* anchor =
        rope->CurrentConnection()->B().ConnectedAnchor.Get();
    ASSERT_TRUE(anchor);
    EXPECT_TRUE(anchor->GetComponentInChildren<Game::Scripts::Runtime::StaticRopeMesh>())
        << "the rope winds a small mesh around the grenade";
    EXPECT_EQ(grenade->ConnectionConfig(), Game::Scripts::Runtime::ConnectionConfig(false, 0.5f))
        << "a thin end with the rope's own depth";

    bool untiedFirst = false;
    // The rope is examined inside the release callback because the order matters. A check after
    // the explosion would find the rope untied even if that had happened too late.
    grenade->ReleasedToPool.Subscribe(this, [&](Grenade*) { untiedFirst = !rope->CurrentConnection(); });
    // Ninety frames are 1.8 s and the next fifteen bring it to 2.1 s, so the two checks stand on
    // either side of the explosion.
    Frames(90);
    EXPECT_TRUE(grenade->Armed()) << "a rope does not disarm it";
    Frames(15);
    EXPECT_FALSE(grenade->Armed()) << "it still explodes on time";
    EXPECT_TRUE(untiedFirst);
    EXPECT_FALSE(rope->Owner().ActiveSelf()) << "the rope went back to its own pool";
    // The rotation is frozen again once the rope is gone, so the pool gets the grenade back as it
    // was handed out.
    EXPECT_TRUE(body->FreezeRotation());
    grenade->ReleasedToPool.Unsubscribe(this);
}

TEST_F(GrenadeTest, AGrenadeReleasedWithoutExplodingStillUntiesItsRopesAndForgetsWhatItIgnored) {
    ASSERT_TRUE(loaded);
    Grenade* grenade = TakeGrenade({0, 0, 0});
    auto* wielder = Engine::SceneObject::Create("wielder")->AddComponent<Engine::BoxCollider>();
    Engine::Collider* own = grenade->GetComponent<Engine::Collider>();
    Engine::Collider* const ignored[] = {wielder};
    // Ignored pairs are kept by the physics engine and not by the grenade's collider alone, so
    // they would outlast the grenade's stay in the pool unless it clears them.
    grenade->SetCollidersIgnoreMatrix(ignored);
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(own, wielder));

    auto* body = grenade->GetComponent<Engine::Rigidbody>();
    Tavrin::Pooling::Runtime::PoolObjectReference<Rope> ropes(
        runtime.Assets().Find<Tavrin::Pooling::Runtime::UniversalPoolObject>("rope-pool"));
    Rope* rope = ropes.Get();
    auto* post = Engine::SceneObject::Create("post");
    rope->MakeConnection(ConnectionPoint::Static(&post->GetTransform(), {0, 3, 0}, {0, -1, 0}),
                         ConnectionPoint::Dynamic(body, body->Position(), {0, 1, 0}), true);

    // No explosion happens here, so the clean-up has to be part of the release itself.
    grenade->ReturnToPool();
    EXPECT_FALSE(rope->CurrentConnection());
    // A pair left ignored would let the next user of this pooled grenade throw it straight through
    // the earlier wielder.
    EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(own, wielder));
    EXPECT_FALSE(grenade->Armed());
}

TEST_F(GrenadeTest, AnArmedGrenadeClicksUntilItExplodesWithItsSound) {
    ASSERT_TRUE(loaded);
    auto* click = runtime.Assets().Create<Tavrin::Core::Runtime::Audio::AudioEvent>("Click");
    auto* bang = runtime.Assets().Create<Tavrin::Core::Runtime::Audio::AudioEvent>("Bang");
    int clicks = 0;
    int bangs = 0;
    // Invocations of the events are counted, so this test needs no audio manager and no clips.
    click->Invoked().Subscribe(this, [&] { ++clicks; });
    bang->Invoked().Subscribe(this, [&] { ++bangs; });

    Grenade* grenade = TakeGrenade();
    grenade->ClickTimerData().Enabled = true;
    grenade->ClickTimerData().Value.Sound().SetReference(click);
    grenade->ExplosionSound().Enabled = true;
    grenade->ExplosionSound().Value.GetEvent().SetReference(bang);
    // The grenade was taken out before its sounds were set, so it goes back once and comes out
    // again with them in place.
    grenade->ReturnToPool();
    ASSERT_EQ(pool.Get(), grenade) << "clicking starts when the grenade is taken out";
    grenade->StartExplodeTimer();
    // Forty-five frames are 0.9 s, well before the explosion. The 60 frames after that bring the
    // time to 2.1 s and past it.
    Frames(45);
    EXPECT_EQ(clicks, 3) << "two clicks over half a second, a pause, the next burst";
    EXPECT_EQ(bangs, 0);
    Frames(60);
    EXPECT_FALSE(grenade->Armed());
    EXPECT_EQ(bangs, 1);
    const int atExplosion = clicks;
    // Two more seconds would be enough for several bursts if the clicking went on in the pool.
    Frames(100);
    EXPECT_EQ(clicks, atExplosion) << "a pooled grenade is silent";
}

TEST_F(GrenadeTest, AGrenadeNoPoolMadeExplodesOnceEvenWhenAHitAsksAgain) {
    ASSERT_TRUE(loaded);
    // The template is instantiated directly, so the grenade has no pool to go back to and must
    // refuse a second explosion by its own state.
    Engine::SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("grenade-template"));
    auto* grenade = o->GetComponent<Grenade>();
    Victim* victim = MakeVictim({0, 0, 0.5f}, {{0, 0, 0}}, false);
    // The hit asks the same grenade to explode while it is still exploding. It has to be disarmed
    // before it deals damage, otherwise this call would hurt the victim again and recurse without
    // end.
    victim->onHit = [&] { grenade->Explode(); };
    Frames(1);
    ASSERT_TRUE(grenade->Armed()) << "armed from the start";
    grenade->Explode();
    grenade->Explode();
    EXPECT_EQ(victim->hits.size(), 1u);
    EXPECT_FALSE(grenade->Armed());
}

// With the audio manager playing them: the clicks and the explosion are as loud as the player's distance
// makes them (full at 1 m, silent at 10 m by default).
TEST_F(GrenadeTest, ClicksAndTheExplosionSoundFadeWithThePlayersDistance) {
    ASSERT_TRUE(loaded);
    auto* mixer = runtime.Assets().Create<Engine::AudioMixer>("Mixer");
    Engine::AudioMixerGroup* sfx = mixer->AddGroup("SFX");
    auto* model = runtime.Assets().Create<Tavrin::MVVM::Runtime::DataModel>("Sounds");
    std::vector<Tavrin::Core::Runtime::Audio::AudioEvent*> events;
    for (const char* name : {"Click", "Bang"}) {
        auto* event = runtime.Assets().Create<Tavrin::Core::Runtime::Audio::AudioEvent>(name);
        std::vector<Engine::AudioClip*> clips{Engine::AudioClip::Create(name, 0.1f)};
        event->SetClips(clips);
        event->Preset.SetMixerGroup(sfx);
        // The manager is given a data model and not the events themselves, so each event has to be
        // a member of that model.
        model->AddMember(event);
        events.push_back(event);
    }
    auto* manager = runtime.Assets().Create<Tavrin::Core::Runtime::Audio::AudioManager>("AudioManager");
    manager->Mixer() = mixer;
    manager->Groups() = {sfx};
    manager->DataModelsWithEvents() = {model};
    // The settings asset must list the manager before the subsystems are spawned on the next
    // statement, since that is where the manager comes from.
    runtime.Assets().Create<Tavrin::Common::Runtime::SubSystemsProjectSettings>("SubSystems")->SubSystems() =
        {manager};
    Tavrin::Common::Runtime::SubSystemsInitializer::SpawnInstance();
    auto* playerObject = Engine::SceneObject::Create("Player");
    // The player is inactive until its components and both positions are set, so it starts at the
    // distance the volumes are worked out for.
    playerObject->SetActive(false);
    playerObject->GetTransform().SetPosition({5.5f, 0, 0});
    playerObject->AddComponent<Character>();
    auto* player = playerObject->AddComponent<Game::Scripts::Runtime::Characters::Player>();
    // The target equals the starting place, so the player has no reason to move during the frame
    // that follows.
    player->TargetPosition = {5.5f, 0, 0};
    playerObject->SetActive(true);
    Frames(1);

    Grenade* grenade = TakeGrenade();
    grenade->ClickTimerData().Enabled = true;
    grenade->ClickTimerData().Value.Sound().SetReference(events[0]);
    grenade->ClickTimerData().Value.VolumeByDistance() =
        Tavrin::Core::Runtime::Optional<Game::Scripts::Runtime::Audio::SoundVolumeByDistanceModifire>(
            Game::Scripts::Runtime::Audio::SoundVolumeByDistanceModifire());
    grenade->ExplosionSound().Enabled = true;
    grenade->ExplosionSound().Value.GetEvent().SetReference(events[1]);
    // As in the click test, the sounds were set on a grenade already taken out. No frame runs
    // between taking it out again and reading the source, so the first click must sound during the
    // take-out itself.
    grenade->ReturnToPool();
    ASSERT_EQ(pool.Get(), grenade);
    Engine::AudioSource* click = Tavrin::Core::Runtime::Audio::AudioManager::LastAudioSource();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Clip()->Name(), "Click");
    // The player is 5.5 m from the grenade, halfway between 1 m and 10 m, so the volume is (10 -
    // 5.5) / (10 - 1) = 0.5.
    EXPECT_NEAR(click->Volume(), 0.5f, 1e-4f);

    grenade->Explode();
    Engine::AudioSource* bang = Tavrin::Core::Runtime::Audio::AudioManager::LastAudioSource();
    ASSERT_NE(bang, nullptr);
    // The name shows that the last source is now the explosion's and not still that of the click,
    // which has the same volume.
    EXPECT_EQ(bang->Clip()->Name(), "Bang");
    EXPECT_NEAR(bang->Volume(), 0.5f, 1e-4f);
}
