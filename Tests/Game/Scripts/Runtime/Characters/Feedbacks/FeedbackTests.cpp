/*
 * Checks what an enemy shows and drops as it is hurt, roped and killed: its face, hit and death
 * particles, health bar, key and rope knots, and also the follower that turns it towards the
 * player. Each test spawns an enemy from content, acts on it through Hit, TieBone or the modules
 * themselves, steps frames of 0.02 s and reads the state that results. The key test swaps the
 * random source of KeyDropPoint for FixedDraw, which stays in place until the fixture's destructor
 * clears it.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolableParticle.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterEmotes.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterFeedbacks.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterFollower.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterHealthBar.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterKeyDropper.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterRopeFeedbacks.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/FeedbackSupport.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Characters;
using CharacterTests::FeedbackTest;
using Engine::HumanBone;
using Game::Scripts::Runtime::Chests::KeyDropPoint;

namespace {

// FixedDraw is handed over as a plain function and can't capture anything, so a test passes the
// number to draw through this variable.
float s_draw = 0;
float FixedDraw() {
    return s_draw;
}

// The hit or death effects playing now, by their template's name.
std::vector<Engine::Vector3> PlayingFx(Engine::Runtime& runtime, const std::string& name) {
    std::vector<Engine::Vector3> at;
    for (auto* fx : runtime.FindObjectsOfType<Tavrin::Pooling::Runtime::PoolableParticle>()) {
        // The name is matched as a part, so an instance whose name adds something to the
        // template's still counts. The playing check leaves out instances that sit idle.
        if (fx->Owner().Name().find(name) != std::string::npos && fx->ParticleSystem() &&
            fx->ParticleSystem()->IsPlaying()) {
            at.push_back(fx->GetTransform().Position());
        }
    }
    return at;
}

TEST_F(FeedbackTest, TheFaceIsHurtUntilASecondAfterTheLastHurtAndACorpseKeepsItsDeadFaceWhenRoped) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    auto* emotes = Find<CharacterEmotes>(enemy);
    ASSERT_NE(emotes, nullptr);
    // Holds when the given face is current and active and the other faces are off; each of the
    // last three lines lets the given face itself pass.
    auto shows = [&](Engine::SceneObject* face) {
        return emotes->CurrentEmote() == face && face->ActiveSelf() &&
               (emotes->Angry() == face || !emotes->Angry()->ActiveSelf()) &&
               (emotes->Dead() == face || !emotes->Dead()->ActiveSelf()) &&
               (emotes->Damaged() == face || !emotes->Damaged()->ActiveSelf());
    };
    EXPECT_TRUE(shows(emotes->Angry()));

    Hit(enemy, 10, Engine::Vector3(0, 1, 0));
    EXPECT_TRUE(shows(emotes->Damaged()));
    Frames(25);
    Hit(enemy, 10, Engine::Vector3(0, 1, 0));
    // The hurts are 25 frames, or 0.5 s, apart. After 40 more frames the first is 1.3 s old and
    // the second only 0.8 s, so the hurt face remains only if the second hurt started the second
    // anew.
    Frames(40);
    EXPECT_TRUE(shows(emotes->Damaged())) << "0.8 s after the second hurt";
    Frames(15);
    EXPECT_TRUE(shows(emotes->Angry())) << "1.1 s after the second hurt";

    ActiveRagdoll* ragdoll = RagdollOf(enemy);
    TieBone(ragdoll, HumanBone::Spine, BonePosition(ragdoll, HumanBone::Spine) + Engine::Vector3(0, 2, 0));
    EXPECT_TRUE(shows(emotes->Damaged())) << "a rope hurts too";

    DamagableOf(enemy)->TakeDamage(Damage::Infinity());
    ASSERT_TRUE(DamagableOf(enemy)->Dead());
    EXPECT_TRUE(shows(emotes->Dead()));
    TieBone(ragdoll, HumanBone::Hips, BonePosition(ragdoll, HumanBone::Hips) + Engine::Vector3(1, 2, 0));
    EXPECT_TRUE(shows(emotes->Dead())) << "roping the corpse";
    // 75 frames are 1.5 s, longer than the second after which a living enemy's face turns angry
    // again.
    Frames(75);
    EXPECT_TRUE(shows(emotes->Dead()));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

TEST_F(FeedbackTest, EveryAcceptedHitSparksWhereItLandsAndTheDeathBurstsOverTheBody) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    ASSERT_TRUE(Find<CharacterFeedbacks>(enemy)->powerfulDamageEnabled());
    ASSERT_TRUE(Hit(enemy, 10, {0.5f, 1, 0}).Successful);
    EXPECT_EQ(PlayingFx(runtime, "CharacterHitFX"), (std::vector<Engine::Vector3>{{0.5f, 1, 0}}));
    // Within the invulnerability window an ordinary hit is refused and shows nothing.
    ASSERT_FALSE(DamagableOf(enemy)->TakeDamage(Damage(10, false, {3, 3, 3}, nullptr, false)).Successful);
    EXPECT_EQ(PlayingFx(runtime, "CharacterHitFX").size(), 1u);
    EXPECT_TRUE(PlayingFx(runtime, "CharacterDeathFX").empty());

    auto* playerObject = Engine::SceneObject::Create("Player");
    // Inactive until both components and the position are set, so the player wakes complete and in
    // its place.
    playerObject->SetActive(false);
    playerObject->AddComponent<Character>();
    playerObject->AddComponent<Player>();
    playerObject->GetTransform().SetPosition({0, 1, -8});
    playerObject->SetActive(true);
    Frames(1);
    // Taken before the kill, so the expected place of the burst rests on the body as it stood when
    // the hit landed.
    const Engine::Bounds bounds = RagdollOf(enemy)->PhysicsRig()->Bounds();
    ASSERT_TRUE(Hit(enemy, 1000, {-0.5f, 1.2f, 0}).CauseOfDeath);
    // Only one frame has passed since the first hit, so its spark is still playing and is counted
    // with the new one.
    const std::vector<Engine::Vector3> hits = PlayingFx(runtime, "CharacterHitFX");
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_NE(std::find(hits.begin(), hits.end(), Engine::Vector3(-0.5f, 1.2f, 0)), hits.end())
        << "the killing hit sparks too";
    const std::vector<Engine::Vector3> bursts = PlayingFx(runtime, "CharacterDeathFX");
    ASSERT_EQ(bursts.size(), 1u);
    // The centre plus half the height is the top of the body, and the burst appears 1 above that.
    const Engine::Vector3 expected = bounds.center + Engine::Vector3(0, bounds.extents.y + 1, 0);
    EXPECT_LT(glm::length(bursts[0] - expected), 1e-3f);
    Tavrin::Pooling::Runtime::PoolableParticle* burst = nullptr;
    // PlayingFx gives positions only, so the particle is found again by its exact position in
    // order to read its rotation.
    for (auto* fx : runtime.FindObjectsOfType<Tavrin::Pooling::Runtime::PoolableParticle>()) {
        if (fx->GetTransform().Position() == bursts[0]) {
            burst = fx;
        }
    }
    ASSERT_NE(burst, nullptr);
    const Engine::Vector3 facing = burst->GetTransform().Rotation() * Engine::Vectors::Forward;
    // A dot product of 0.999 allows about 2.6 degrees between the burst's forward axis and the
    // line to the player at (0, 1, -8).
    EXPECT_GT(glm::dot(facing, glm::normalize(Engine::Vector3(0, 1, -8) - bursts[0])), 0.999f)
        << "the burst faces the player";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

TEST_F(FeedbackTest, TheHealthBarShowsAfterEachChangeFadesLaterAndGoesAtDeath) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    auto* bar = Find<CharacterHealthBar>(enemy);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->Group(), nullptr);
    EXPECT_EQ(bar->Group()->Alpha(), 0) << "hidden at first";
    EXPECT_FLOAT_EQ(bar->ProgressBar()->Progress(), 1);
    Frames(20);
    EXPECT_EQ(bar->Group()->Alpha(), 0) << "no change, no bar";
    // The bar sits exactly at the top of the bounds, without the extra unit that the death burst
    // has.
    const Engine::Bounds bounds = RagdollOf(enemy)->PhysicsRig()->Bounds();
    EXPECT_LT(glm::length(bar->GetTransform().Position() -
                          (bounds.center + Engine::Vector3(0, bounds.extents.y, 0))),
              1e-3f)
        << "over the body";

    Hit(enemy, 40, Engine::Vector3(0, 1, 0));
    // 40 of 100 health is lost, so the bar heads for 0.6. One frame later it must still be above
    // that, which a bar that jumped to its value would fail.
    Frames(1);
    EXPECT_GT(bar->ProgressBar()->Progress(), 0.6f) << "the bar eases towards the health";
    // 75 frames in all, or 1.5 s: the easing has finished and the bar is still shown. The 100
    // frames that follow bring it to 3.5 s, when the fade is nearly over.
    Frames(74);
    EXPECT_NEAR(bar->ProgressBar()->Progress(), 0.6f, 1e-4f);
    EXPECT_GT(bar->Group()->Alpha(), 0.9f);
    Frames(100);
    EXPECT_LT(bar->Group()->Alpha(), 0.1f) << "two seconds after the change it fades";

    Hit(enemy, 1000, Engine::Vector3(0, 1, 0));
    // The qualified call names the Owner of Component, the scene object that carries the bar.
    EXPECT_FALSE(bar->Engine::Component::Owner().ActiveSelf()) << "gone at death";
    // Lets the scene run on with the bar switched off, so an exception from a late update or tween
    // would reach the log.
    Frames(5);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

// Done when: an enemy roped to a wall dies of its ropes and drops a key where its hips lie.
TEST_F(FeedbackTest, AnEnemyRopedToAWallDiesAndDropsAKeyThroughItsDropPoint) {
    ASSERT_TRUE(loaded);
    KeyDropPoint::SetRandomSource(&FixedDraw);
    struct Case {
        const char* what;
        bool dropperEnabled;
        float draw;
        int keys;
    };
    // A draw of 0.1 meets the drop rate and 0.9 doesn't. The last case draws 0, which would meet
    // it as well, so its missing key is due to the disabled dropper alone.
    const Case cases[] = {
        {"drops", true, 0.1f, 1}, {"rate not met", true, 0.9f, 0}, {"dropper disabled", false, 0, 0}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The key count is one shared property, so it is cleared before each case.
        levelKeys->SetValue(0);
        s_draw = c.draw;
        Engine::SceneObject* enemy = SpawnEnemy({x, 0, 0});
        // Earlier enemies and their ropes stay in the scene, so each new one stands 6 further
        // along x, clear of them.
        x += 6;
        auto* dropper = Find<CharacterKeyDropper>(enemy);
        ASSERT_NE(dropper, nullptr);
        ASSERT_NE(dropper->DropPoint(), nullptr);
        dropper->SetEnabled(c.dropperEnabled);
        auto* fx = Engine::SceneObject::Create("key-fx");
        fx->AddComponent<Engine::ParticleSystem>()->playOnCreate = false;
        auto* follow = fx->AddComponent<Tavrin::Components::Runtime::ParticlesTargetFollow>();
        dropper->DropPoint()->SetParticleFollow(follow);

        ActiveRagdoll* ragdoll = RagdollOf(enemy);
        Engine::Vector3 hips;
        // The hips are recorded at the moment of death because the body keeps moving in the frames
        // that follow, and the drop position is compared exactly. The handler refers to locals of
        // this pass and is therefore removed at its end.
        Find<DamagableCharacter>(enemy)->Died.Subscribe(
            this, [&](const DamageResult&) { hips = ragdoll->PhysicsRig()->Hips().Transform->Position(); });
        // Three ropes give the three hits that kill, on spine, hips and spine. The bone position
        // is read again for each one, as the ragdoll has moved by then.
        for (int i = 0; i < 3; ++i) {
            const Engine::Vector3 wall =
                BonePosition(ragdoll, HumanBone::Spine) + Engine::Vector3(2, 1.5f, 0.3f * i);
            TieBone(ragdoll, i == 1 ? HumanBone::Hips : HumanBone::Spine, wall);
            Frames(10);
        }
        ASSERT_TRUE(DamagableOf(enemy)->Dead()) << "three rope hits kill";
        EXPECT_EQ(levelKeys->Value(), c.keys);
        if (c.dropperEnabled) {
            EXPECT_EQ(follow->GetTransform().Position(), hips) << "the key flies from the hips";
        } else {
            // The effect object was created at the origin and stays there unless the drop point
            // moves it.
            EXPECT_EQ(follow->GetTransform().Position(), Engine::Vector3(0)) << "nothing was asked";
        }
        Find<DamagableCharacter>(enemy)->Died.Unsubscribe(this);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

TEST_F(FeedbackTest, ARopeTiedToABoneLeavesAKnotScaledForThatBone) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    ActiveRagdoll* ragdoll = RagdollOf(enemy);
    auto knots = [&] { return runtime.FindObjectsOfType<StaticRopeMesh>(); };
    const std::size_t before = knots().size();
    TieBone(ragdoll, HumanBone::Head, BonePosition(ragdoll, HumanBone::Head) + Engine::Vector3(0, 2, 0));
    TieBone(ragdoll, HumanBone::Spine, BonePosition(ragdoll, HumanBone::Spine) + Engine::Vector3(2, 0, 0));
    std::vector<float> scales;
    // The search may return the knots in any order, so the scales are sorted before the smallest
    // and the largest are compared.
    for (StaticRopeMesh* knot : knots()) {
        scales.push_back(knot->GetTransform().LocalScale().x);
    }
    // Two ropes have four ends, yet only two knots are expected: the ends on the posts leave none.
    ASSERT_EQ(scales.size(), before + 2) << "one knot per tied bone end";
    std::sort(scales.begin(), scales.end());
    EXPECT_FLOAT_EQ(scales.front(), 0.7f) << "the head's override";
    EXPECT_FLOAT_EQ(scales.back(), 1.0f) << "the default, no multiplier";

    Find<CharacterRopeFeedbacks>(enemy)->SetSpawnRopeAnchorPoint(false);
    TieBone(ragdoll, HumanBone::Hips, BonePosition(ragdoll, HumanBone::Hips) + Engine::Vector3(-2, 0, 0));
    EXPECT_EQ(knots().size(), before + 2) << "switched off";
}

TEST_F(FeedbackTest, TheFollowerTurnsTheCharacterTowardsItsTargetAndMeasuresTheDistance) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    auto* follower = Find<CharacterFollower>(enemy);
    ASSERT_NE(follower, nullptr);
    ActiveRagdoll* ragdoll = RagdollOf(enemy);
    // The rotation before any target is known, kept to show that the follower leaves it alone
    // without one.
    const Engine::Quaternion start = ragdoll->TargetRotation();
    follower->OnActorActivated();
    Frames(3);
    EXPECT_EQ(follower->Target(), nullptr) << "no player to follow";
    EXPECT_EQ(follower->DistanceToTarget(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ragdoll->TargetRotation(), start) << "no target, no turn";

    auto* root = Engine::SceneObject::Create("Player");
    root->SetActive(false);
    root->AddComponent<Character>();
    root->AddComponent<Player>();
    root->GetTransform().SetPosition({6, 0, 0});
    root->SetActive(true);
    Frames(1);
    // The first activation came before there was a player, so the follower is activated again. The
    // target is set at once, but the distance waits for the next frame.
    follower->OnActorActivated();
    EXPECT_EQ(follower->Target(), &root->GetTransform());
    EXPECT_EQ(follower->DistanceToTarget(), std::numeric_limits<float>::infinity()) << "not measured yet";
    Frames(1);
    const Engine::Vector3 from = ragdoll->GetTransform().Position();
    // Measured from the ragdoll's own position, which is read after the frame because it need not
    // be the origin any more.
    EXPECT_NEAR(follower->DistanceToTarget(), glm::length(Engine::Vector3(6, 0, 0) - from), 1e-4f);
    const Engine::Vector3 facing = ragdoll->TargetRotation() * Engine::Vectors::Forward;
    // The player stands along +x; 0.95 allows about 18 degrees of error, and the zero y below
    // shows that the turn stays level.
    EXPECT_GT(facing.x, 0.95f) << "heading towards the player";
    EXPECT_NEAR(facing.y, 0, 1e-4f);

    // The player is gone before the next frame begins, so the follower has to notice the lost
    // target itself and return to infinity.
    Engine::DestroyImmediate(root);
    Frames(1);
    EXPECT_EQ(follower->DistanceToTarget(), std::numeric_limits<float>::infinity()) << "the target went";
}

} // namespace
