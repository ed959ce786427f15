/*
 * Checks how a DamagableCharacter turns hits, torn bones and rope ends into health loss and a
 * single death. The tests about health alone use a bare character assembled by hand, while the
 * others spawn the enemy template with its ragdoll. Damage arrives through TakeDamage directly,
 * through ForceBreak on a bone or through ropes tied with TieBone, and the results are read from
 * health, events and counters. Timing matters: a landed hit starts a short window in which
 * ordinary hits are refused, so tests either let frames pass or send hits that bypass it.
 */
#include <cmath>
#include <limits>

#include "Engine/Animation/Animator.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/EnemySupport.h"
#include "Game/Scripts/Runtime/Damage/DefaultDamageDealer.h"
#include "Game/Scripts/Runtime/Damage/Team.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectedPoint.h"
#include "Sdk/Haptics/Haptics.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Characters;
using CharacterTests::EnemyTest;
using Engine::HumanBone;
using Game::Scripts::Runtime::Characters::Ragdoll::BoneComponent;

namespace {

// Infinity is legal input both as damage and, negated, as healing; the health expected after it is
// still a finite 0 or 100.
constexpr float kInf = std::numeric_limits<float>::infinity();

// A dealer of a given team.
class Dealer final : public IDamagable {
public:
    // The team is what this dealer contributes: it is never dead, stands at the origin and answers
    // every hit on itself with a failed result. The pointer is not owned, so the team has to
    // outlive the dealer.
    explicit Dealer(Team* team) : team(team) {}
    Team* team;
    bool Dead() const override { return false; }
    Team* GetTeam() const override { return team; }
    Engine::Vector3 GetDamagablePosition() const override { return Engine::Vector3(0); }
    DamageResult TakeDamage(const Damage& d) override { return DamageResult::Fail(d); }
};

// Adds the bare character and a hit factory to EnemyTest. The records the tests read, such as
// damaged, deaths and log, are inherited.
class DamagableTest : public EnemyTest {
protected:
    // A character with health only: no ragdoll, so no bone counts.
    DamagableCharacter* Bare(Team* team = nullptr, float maxHealth = 100) {
        auto* o = Engine::SceneObject::Create("bare");
        // The object stays inactive until team and maximum health are set, so that activation and
        // the first frame already work with the caller's values.
        o->SetActive(false);
        o->AddComponent<Character>();
        auto* d = o->AddComponent<DamagableCharacter>();
        d->SetTeam(team);
        d->SetMaxHealth(maxHealth);
        o->SetActive(true);
        Frames(1);
        return d;
    }
    // Without bypass the hit is subject to the invulnerability window. Without a dealer there is
    // no attacking team, so no team multiplier applies.
    static Damage Hit(float amount, bool bypass = false, IDamagable* dealer = nullptr) {
        return Damage(amount, bypass, Engine::Vector3(0), dealer, false);
    }
};

// Four of the six hits land, at 10 each, which takes health from 100 to 60. The window runs from
// the last hit that landed, whether or not that hit bypassed the window.
TEST_F(DamagableTest, HitsInsideTheInvulnerabilityWindowFailUnlessTheyBypassIt) {
    ASSERT_TRUE(loaded);
    DamagableCharacter* d = Bare();
    std::vector<std::pair<float, float>> changes;
    d->Health().ValueChanged().Subscribe(this, [&](float o, float n) { changes.emplace_back(o, n); });
    EXPECT_FALSE(d->InvulnerabilityRunning()) << "created stopped";
    EXPECT_TRUE(d->TakeDamage(Hit(10))) << "the first hit ever lands";
    Frames(5); // 0.1 s
    const DamageResult refused = d->TakeDamage(Hit(10));
    EXPECT_FALSE(refused.Successful);
    EXPECT_EQ(refused.Victum, nullptr);
    EXPECT_EQ(refused.DealtDamageAmount, 10) << "a refused hit reports its own amount";
    // The single entry shows that the refused hit raised no health event at all, not even one with
    // equal old and new values.
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>>{{100, 90}}));
    EXPECT_TRUE(d->TakeDamage(Hit(10, true)));
    Frames(5);
    EXPECT_TRUE(d->TakeDamage(Hit(10, true))) << "bypassing hits land and restart the window";
    Frames(5);
    EXPECT_FALSE(d->TakeDamage(Hit(10)));
    // Six more frames make 0.22 s since the last landed hit but just 0.12 s since the refused one.
    // If a refused hit restarted the window, the next hit would fail too.
    Frames(6);
    EXPECT_TRUE(d->TakeDamage(Hit(10))) << "the window is over 0.2 s after the last hit";
    EXPECT_EQ(d->Health().GetValue(), 60);
    EXPECT_EQ(damaged, 4);
}

TEST_F(DamagableTest, TeamMultipliersHealingAndInfiniteHitsNeverLeaveHealthOutsideItsRangeOrNaN) {
    ASSERT_TRUE(loaded);
    Team* players = runtime.Assets().Create<Team>("Players");
    Team* enemies = runtime.Assets().Create<Team>("Enemies");
    Team* shields = runtime.Assets().Create<Team>("Shields");
    // Multipliers belong to the attacking team and are looked up by the victim's team: players
    // deal half damage to enemies and none to shields.
    players->SetMultipliers({{enemies, 0.5f}, {shields, 0}});
    // This team is made in code and not loaded from a file, so the deserialization hook is called
    // by hand once the multipliers are set.
    players->OnAfterDeserialize();
    Dealer player(players);
    struct Row {
        const char* what;
        Team* victimTeam;
        std::vector<Damage> hits;
        float dealt; // of the last hit
        float health;
        bool dead;
    };
    // The dealt amount follows the multiplier but not the health limits. A hit of 250 reports 250
    // although 100 health was left, and a heal of 50 from 70 reports -50 although health stops at
    // 100. Infinity times 0 would be NaN in floating point, so that row expects a plain 0.
    const Row rows[] = {
        {"no dealer: no multiplier", enemies, {Hit(30)}, 30, 70, false},
        {"half for the enemy team", enemies, {Hit(30, true, &player)}, 15, 85, false},
        {"healing stops at the max", enemies, {Hit(30, true), Hit(-50, true)}, -50, 100, false},
        {"overkill stops at 0", enemies, {Hit(250, true)}, 250, 0, true},
        {"multiplier 0 on an infinite hit deals 0", shields, {Hit(kInf, true, &player)}, 0, 100, false},
        {"an infinite hit without dealer kills", shields, {Hit(kInf, true)}, kInf, 0, true},
        {"an infinite heal fills up", enemies, {Hit(40, true), Hit(-kInf, true)}, -kInf, 100, false},
        {"a NaN hit deals 0", enemies, {Hit(std::nanf(""), true)}, 0, 100, false},
    };
    for (const Row& row : rows) {
        // A new character for each row keeps health and window apart between rows. That is why the
        // first row's hit lands without bypass, while rows with two hits need it, since no frame
        // runs between them.
        DamagableCharacter* d = Bare(row.victimTeam);
        DamageResult last;
        for (const Damage& hit : row.hits) {
            last = d->TakeDamage(hit);
        }
        EXPECT_TRUE(last.Successful) << row.what;
        EXPECT_EQ(last.DealtDamageAmount, row.dealt) << row.what;
        EXPECT_EQ(d->Health().GetValue(), row.health) << row.what;
        EXPECT_FALSE(std::isnan(d->HealthNormalized())) << row.what;
        // In the rows that kill, the last hit is the fatal one, so its own result must carry the
        // cause of death and not just the character's state.
        EXPECT_EQ(last.CauseOfDeath, row.dead) << row.what;
        EXPECT_EQ(d->Dead(), row.dead) << row.what;
    }
}

// The order under test is: health falls to 0, Damaged is raised, the character becomes dead, Died
// is raised. A hit from inside a Damaged listener therefore reaches a character with no health
// that is not dead yet, and must neither kill it again nor raise Died twice.
TEST_F(DamagableTest, ACharacterDiesOnceEvenWhenADamagedListenerHitsItAgain) {
    ASSERT_TRUE(loaded);
    // The haptics record is static and would otherwise still hold what earlier tests played.
    Sdk::Haptics::Haptics::ClearRecord();
    DamagableCharacter* d = Bare();
    int died = 0;
    std::vector<bool> causes;
    d->Died.Subscribe(this, [&](const DamageResult& r) {
        ++died;
        EXPECT_TRUE(d->Dead()) << "Died comes after the death step";
        EXPECT_EQ(r.DealtDamageAmount, 150);
    });
    d->Damaged.Subscribe(this, [&](const DamageResult& r) {
        // Recorded before the nested hit, so the outer hit's true comes ahead of the nested hit's
        // false.
        causes.push_back(r.CauseOfDeath);
        EXPECT_FALSE(d->Dead()) << "Damaged listeners see the new health, not yet the death";
        // The nested hit raises Damaged again. Without this condition the listener would go on
        // hitting from inside itself without end.
        if (causes.size() == 1) {
            d->TakeDamage(Hit(kInf, true)); // say a bone torn off by this very hit
        }
    });
    const DamageResult kill = d->TakeDamage(Hit(150, true));
    EXPECT_TRUE(kill.CauseOfDeath);
    EXPECT_EQ(d->Health().GetValue(), 0);
    EXPECT_EQ(died, 1);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], d);
    EXPECT_EQ(causes, (std::vector<bool>{true, false})) << "only the hit that took the last health kills";
    // Bypass gets a hit past the window but not past death.
    EXPECT_FALSE(d->TakeDamage(Hit(10, true))) << "the dead take no hits";
    // Two Damaged events and one death leave a single haptic, so the nested hit adds none.
    EXPECT_EQ(Sdk::Haptics::Haptics::Played(),
              (std::vector<Sdk::Haptics::HapticPreset>{Sdk::Haptics::HapticPreset::MediumImpact}));
}

TEST_F(DamagableTest, AnEnemyFromContentDiesWithBalanceOffPinRemovedAndTheDeathFlagSet) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    DamagableCharacter* d = DamagableOf(enemy);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->MaxHealth(), 100);
    EXPECT_EQ(d->GetTeam(), runtime.Assets().Find<Team>("enemy-team"));
    // The truncated count divides the health: 11 * 0.5 = 5.5 becomes 5, and 100 / 5 = 20 per bone.
    // Without truncation it would be about 18.
    EXPECT_EQ(d->DamagePerBone(), 20) << "11 bones times 0.5 truncated to 5";
    ActiveRagdoll* ragdoll = RagdollOf(enemy);
    // The point others aim at is the hips' physics body, not the scene object's own position.
    EXPECT_EQ(d->GetDamagablePosition(), ragdoll->PhysicsRig()->Hips().Rigidbody->Position());
    d->TakeDamage(Damage::Infinity());
    EXPECT_FALSE(ragdoll->BalanceEnabled());
    // The fixed joint on the enemy's root object is the pin; left in place it would keep holding
    // the body after death.
    EXPECT_EQ(enemy->GetComponent<Engine::FixedJoint>(), nullptr);
    EXPECT_TRUE(enemy->GetComponent<Character>()->Animations()->IsDead());
    EXPECT_FALSE(KinematicOf(enemy)->KinematicEnabled()) << "a corpse falls";
    EXPECT_EQ(deaths.size(), 1u);

    Engine::SceneObject* big = SpawnEnemy({3, 0, 0}, Engine::Vector3(2));
    // Maximum health grows with the scale, 100 * 2 = 200, and current health has to start at the
    // scaled value too, not at 100.
    EXPECT_EQ(DamagableOf(big)->MaxHealth(), 200);
    EXPECT_EQ(DamagableOf(big)->Health().GetValue(), 200);
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

// Tearing a bone is itself a hit, whose amount depends on the share per bone. With the template's
// 0.5 each bone costs 20, so two arms leave 100 - 20 - 20 = 60. A multiplier of 0 leaves no bones
// to divide by, and the first torn bone then takes all the health.
TEST_F(DamagableTest, TornBonesCostHealthByTheirCountAndTheHeadKillsWhenHeadShotsAreOn) {
    ASSERT_TRUE(loaded);
    struct Row {
        const char* what;
        bool headShots;
        float multiplier;
        bool allIgnored;
        std::vector<HumanBone> torn;
        float health;
        bool critical; // of the last hit
    };
    const Row rows[] = {
        {"arms cost 20 each",
         true,
         0.5f,
         false,
         {HumanBone::LeftLowerArm, HumanBone::RightLowerArm},
         60,
         false},
        {"the head kills at once", true, 0.5f, false, {HumanBone::Head}, 0, true},
        {"without head shots the head is a bone", false, 0.5f, false, {HumanBone::Head}, 80, false},
        {"no whole bone to share: the first kills", true, 0, false, {HumanBone::LeftLowerLeg}, 0, false},
        {"all bones ignored: no cost", true, 0.5f, true, {HumanBone::LeftLowerArm}, 100, false},
        {"all bones ignored: the head still kills", true, 0.5f, true, {HumanBone::Head}, 0, true},
    };
    for (const Row& row : rows) {
        Engine::SceneObject* enemy = SpawnEnemy();
        DamagableCharacter* d = DamagableOf(enemy);
        d->SetHeadShotEnabled(row.headShots);
        d->SetBonesCountMultiplier(row.multiplier);
        d->SetAllBonesIgnore(row.allIgnored);
        // LateInit has to follow the setters, so that the cost per bone is worked out from this
        // row's values and not from the template's.
        d->LateInit();
        std::vector<DamageResult> results;
        std::vector<BoneComponent*> dismembered;
        d->Damaged.Subscribe(this, [&](const DamageResult& r) { results.push_back(r); });
        d->BoneDismembered.Subscribe(this, [&](BoneComponent* b) { dismembered.push_back(b); });
        d->TakeDamage(Hit(0)); // the bone breaks land inside the window all the same
        // Drops the zero hit, which was sent just to start the window, so that the results line up
        // one to one with the torn bones.
        results.clear();
        for (HumanBone bone : row.torn) {
            BoneOf(RagdollOf(enemy), bone)->ForceBreak(0);
        }
        EXPECT_EQ(d->Health().GetValue(), row.health) << row.what;
        // This holds for ignored bones too: they cost nothing, yet Damaged is still raised.
        ASSERT_EQ(results.size(), row.torn.size()) << row.what << ": every torn bone is a hit";
        EXPECT_EQ(results.back().Damage.IsCritical, row.critical) << row.what;
        EXPECT_EQ(results.back().Damage.Dealer, &DefaultDamageDealer::Instance()) << row.what;
        EXPECT_EQ(dismembered.size(), row.torn.size()) << row.what;
        // The listeners hold references to this row's vectors, so the enemy goes before they leave
        // scope. It also clears the spot where the next row's enemy spawns.
        Engine::Destroy(enemy);
        Frames(1);
    }
}

// Two numbers are kept apart here. The connected count covers pairs of rope and bone and falls
// when a rope is untied; the hits count rises for newly tied ends and decides the kill.
TEST_F(DamagableTest, RopeEndsTiedToBonesAreCountedAndTheThirdNewOneKills) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    DamagableCharacter* d = DamagableOf(enemy);
    ActiveRagdoll* ragdoll = RagdollOf(enemy);
    std::vector<std::string> events;
    d->RopeConnected.Subscribe(this, [&](Rope*, BoneComponent* b, const Weapons::ConnectedPoint&) {
        events.push_back("+" + std::string(Engine::HumanBoneName(b->Bone().BoneType)));
    });
    d->RopeDisconnected.Subscribe(this, [&](Rope*, BoneComponent* b, const Weapons::ConnectedPoint&) {
        events.push_back("-" + std::string(Engine::HumanBoneName(b->Bone().BoneType)));
    });
    Rope* first = TieBone(ragdoll, HumanBone::LeftLowerArm, {-1, 3, 0});
    EXPECT_EQ(d->ConnectedRopesCount(), 1);
    EXPECT_EQ(d->HitsCount(), 1);
    EXPECT_TRUE(d->IsRopeConnectedToBone(HumanBone::LeftLowerArm));
    EXPECT_FALSE(d->IsRopeConnectedToBone(HumanBone::RightLowerArm));
    // The same rope told twice about the same bone counts once.
    Weapons::ConnectedPoint point;
    d->RegisterRope(first, BoneOf(ragdoll, HumanBone::LeftLowerArm), point, false);
    EXPECT_EQ(d->ConnectedRopesCount(), 1);
    EXPECT_THROW(d->RegisterRope(first, nullptr, point, true), Engine::ArgumentNullError);
    EXPECT_THROW(d->UnregisterRope(first, nullptr, point), Engine::ArgumentNullError);
    // Re-tying an end that already was on the character is no new hit.
    d->RegisterRope(first, BoneOf(ragdoll, HumanBone::Spine), point, false);
    // One rope on two bones counts as two connections. Going from 1 to exactly 2 also shows that
    // the calls that threw left nothing behind.
    EXPECT_EQ(d->ConnectedRopesCount(), 2);
    EXPECT_EQ(d->HitsCount(), 1);
    d->UnregisterRope(first, BoneOf(ragdoll, HumanBone::Spine), point);
    EXPECT_EQ(d->EnumerateConnectedRopes(), (std::vector<Rope*>{first}));
    TieBone(ragdoll, HumanBone::RightLowerArm, {1, 3, 0});
    EXPECT_TRUE(deaths.empty());
    TieBone(ragdoll, HumanBone::Head, {0, 4, 0});
    EXPECT_EQ(d->HitsCount(), 3);
    EXPECT_TRUE(d->Dead()) << "the third rope hit kills";
    ASSERT_EQ(deaths.size(), 1u);
    // Untying still has to be tracked on a dead character: the count goes from 3 to 2 and the
    // event is raised.
    first->DestroyConnection();
    EXPECT_EQ(d->ConnectedRopesCount(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"+LeftLowerArm", "+Spine", "-Spine", "+RightLowerArm",
                                                "+Head", "-LeftLowerArm"}));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
}

TEST_F(DamagableTest, WithTheKillRuleOffRopeHitsAreCountedButNeverKill) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    DamagableCharacter* d = DamagableOf(enemy);
    // A limit of 0 switches the rule off instead of killing at the first hit. Four ropes go past
    // the three that are fatal by default.
    d->SetKillHitsCount(0);
    for (int i = 0; i < 4; ++i) {
        TieBone(RagdollOf(enemy), HumanBone::Spine, {0.5f * static_cast<float>(i), 3, 0});
    }
    EXPECT_EQ(d->HitsCount(), 4);
    EXPECT_FALSE(d->Dead());
}

TEST_F(DamagableTest, ATornBoneTakesTheRopesOfItsChainOutOfTheCount) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnEnemy();
    DamagableCharacter* d = DamagableOf(enemy);
    // Three ropes are tied below, which would kill the character under the default limit.
    d->SetKillHitsCount(0);
    ActiveRagdoll* ragdoll = RagdollOf(enemy);
    Rope* forearm = TieBone(ragdoll, HumanBone::RightLowerArm, {1, 3, 0});
    TieBone(ragdoll, HumanBone::RightLowerArm, {1.5f, 3, 0});
    TieBone(ragdoll, HumanBone::Spine, {0, 3, 0});
    ASSERT_EQ(d->ConnectedRopesCount(), 3);
    // The ropes are on the lower arm but the upper arm is broken, so the count is right only if
    // the whole chain below the break is walked: 3 - 2 = 1.
    BoneOf(ragdoll, HumanBone::RightUpperArm)->ForceBreak(0);
    EXPECT_EQ(d->ConnectedRopesCount(), 1) << "the forearm went with the upper arm, and its two ropes";
    EXPECT_FALSE(d->IsRopeConnectedToBone(HumanBone::RightLowerArm));
    EXPECT_EQ(d->EnumerateConnectedRopes().size(), 1u);
    // The rope was already taken out with the limb, so its own untying must not subtract a second
    // time.
    forearm->DestroyConnection();
    EXPECT_EQ(d->ConnectedRopesCount(), 1) << "untying a rope of the torn limb changes nothing more";
}

} // namespace
