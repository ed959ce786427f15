/*
 * Checks the values and lookups behind a hit: how damage and results are built, how teams scale an
 * amount and tell allies, and how the default dealer turns hits away. A team answers from lookups
 * that OnAfterDeserialize builds out of its lists, so tests that set lists by hand must call it
 * before asking. Teams loaded from content get this during loading. Most tests need no scene, only
 * teams made as assets and a simple victim or dealer.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Game/Scripts/Runtime/Damage/DefaultDamageDealer.h"
#include "Game/Scripts/Runtime/Damage/Team.h"

using namespace Game::Scripts::Runtime;

namespace {

// Infinity stays infinite under a positive multiplier, but infinity times 0 is NaN in floating
// point, so the team table tries both.
constexpr float kInf = std::numeric_limits<float>::infinity();

// A victim or dealer with a team and a place.
class Dummy final : public IDamagable {
public:
    explicit Dummy(Team* team = nullptr, Engine::Vector3 at = Engine::Vector3(0)) : team(team), at(at) {}
    Team* team;
    Engine::Vector3 at;
    bool Dead() const override { return false; }
    Team* GetTeam() const override { return team; }
    Engine::Vector3 GetDamagablePosition() const override { return at; }
    DamageResult TakeDamage(const Damage& damage) override {
        // Reports success with the full hit and no death, whatever the amount, and keeps no
        // health.
        return DamageResult::Success(damage, false, this);
    }
};

// Objects that carry hits.
class Grenade : public Engine::Component {};
// Never attached to anything; it is only a component type that the hit's agent does not have.
class Drone : public Engine::Component {};

class DamageTest : public ::testing::Test {
protected:
    Team* MakeTeam(const char* name) { return runtime.Assets().Create<Team>(name); }
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

TEST_F(DamageTest, FactoriesMakeTheirHitsAndWithPositionDropsTheAgent) {
    const Damage zero = Damage::Zero();
    EXPECT_EQ(zero.Amount, 0);
    EXPECT_TRUE(zero.BaypassInvulnerabilityDelay);
    EXPECT_EQ(zero.Dealer, nullptr);

    const Damage bare = Damage::Infinity();
    EXPECT_EQ(bare.Amount, kInf);
    EXPECT_TRUE(bare.BaypassInvulnerabilityDelay);
    EXPECT_EQ(bare.Position, Engine::Vector3(0));
    EXPECT_FALSE(bare.IsCritical);

    Dummy dealer(nullptr, {1, 2, 3});
    // The dealer's position becomes the hit's position; without a dealer it stays at the origin,
    // as above.
    const Damage dealt = Damage::Infinity(&dealer);
    EXPECT_EQ(dealt.Position, Engine::Vector3(1, 2, 3)) << "taken from the dealer";
    EXPECT_EQ(dealt.Dealer, &dealer);

    // Default and Zero both deal 0 and differ in the invulnerability delay: Zero bypasses it,
    // Default respects it.
    const Damage deflt = Damage::Default();
    EXPECT_EQ(deflt.Amount, 0);
    EXPECT_FALSE(deflt.BaypassInvulnerabilityDelay);

    auto* grenade = Engine::SceneObject::Create("grenade")->AddComponent<Grenade>();
    // Both flags are set and the amount is not 0, so a copy that lost any of them would be noticed
    // below. The agent is no constructor argument and is attached afterwards.
    Damage hit(12, true, {0, 1, 0}, &dealer, true);
    hit.Agent.Reset(grenade);
    Grenade* agent = nullptr;
    EXPECT_TRUE(hit.TryGetAgent(agent));
    EXPECT_EQ(agent, grenade);
    Drone* wrongType = nullptr;
    EXPECT_FALSE(hit.TryGetAgent(wrongType));

    const Damage moved = Damage::WithPosition(hit, {5, 5, 5});
    EXPECT_EQ(moved.Amount, 12);
    EXPECT_TRUE(moved.BaypassInvulnerabilityDelay);
    EXPECT_EQ(moved.Dealer, &dealer);
    EXPECT_TRUE(moved.IsCritical);
    EXPECT_EQ(moved.Position, Engine::Vector3(5, 5, 5));
    EXPECT_FALSE(moved.TryGetAgent(agent)) << "the agent is not copied";

    // An agent destroyed since is no agent.
    Engine::Destroy(&grenade->Owner());
    // A frame passes after Destroy before the hit is asked again. The hit still refers to the
    // grenade, so the lookup has to notice that it is gone and give null instead of a dangling
    // pointer.
    runtime.Step(0.02f);
    EXPECT_FALSE(hit.TryGetAgent(agent));
    EXPECT_EQ(agent, nullptr);
}

TEST_F(DamageTest, ResultsCarryTheHitAndConvertToTheirSuccess) {
    Dummy victim;
    const DamageResult fail = DamageResult::Fail(Damage(7, false, {}, nullptr, false));
    EXPECT_FALSE(fail);
    // A failed result still carries the amount of the attempted hit, so the number means damage
    // taken only when the result converts to true.
    EXPECT_EQ(fail.DealtDamageAmount, 7);
    EXPECT_EQ(fail.Victum, nullptr);
    EXPECT_FALSE(fail.CauseOfDeath);

    const DamageResult ok = DamageResult::Success(Damage(3, false, {}, nullptr, false), true, &victim);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ok.CauseOfDeath);
    EXPECT_EQ(ok.Victum, &victim);
    EXPECT_EQ(ok.DealtDamageAmount, 3);
    EXPECT_EQ(victim.GetDamagable(), &victim) << "a damagable provides itself";
}

// A table of hits by attacking team, victim team and multiplier.
TEST_F(DamageTest, TeamMultipliersAndAlliesGiveThePartsResults) {
    Team* players = MakeTeam("Players");
    Team* enemies = MakeTeam("Enemies");
    Team* bosses = MakeTeam("Bosses");
    Team* shields = MakeTeam("Shields");
    players->SetMultipliers({{enemies, 0.5f}, {bosses, 3}, {shields, 0}});
    // The setters only fill the lists; this call turns them into lookups. Bosses and shields have
    // no lists and never get the call, so they also show how a team without lookups behaves.
    players->OnAfterDeserialize();
    enemies->SetAllies({bosses});
    enemies->SetMultipliers({{players, 2}});
    enemies->OnAfterDeserialize();

    struct Hit {
        Team* attacker;
        Team* victim;
        float amount;
        float dealt;
    };
    const Hit hits[] = {
        {nullptr, enemies, 10, 10}, // no attacking team: unchanged
        {players, nullptr, 10, 10}, // no victim team: unchanged
        {players, enemies, 10, 5},  // half
        {players, bosses, 10, 30},  // triple
        {enemies, players, kInf, kInf},
        {bosses, enemies, 10, 10},            // no multiplier listed: unchanged, an ally still hurts
        {players, shields, 10, 0},            // a multiplier of 0
        {players, shields, kInf, 0},          // ... deals 0 to infinite damage, never NaN
        {players, players, 10, 10},           // own team without an entry
        {players, enemies, std::nanf(""), 0}, // a broken amount hurts nobody
        {nullptr, nullptr, std::nanf(""), 0},
    };
    for (const Hit& h : hits) {
        // The multiplier comes from the attacker's list: players against enemies is 10 * 0.5 = 5,
        // while enemies against players uses the enemies' own entry of 2.
        const float dealt = Team::ApplyMultipliers(h.attacker, h.victim, h.amount);
        EXPECT_FALSE(std::isnan(dealt));
        // Exact comparison works because these products have exact float values, and infinity
        // equals infinity.
        EXPECT_EQ(dealt, h.dealt) << (h.attacker ? h.attacker->Name() : "null") << " -> "
                                  << (h.victim ? h.victim->Name() : "null") << " " << h.amount;
    }

    struct Ally {
        Team* attacker;
        Team* victim;
        bool result;
    };
    const Ally allies[] = {
        {nullptr, enemies, true},  {players, nullptr, true}, {bosses, enemies, true},
        {players, enemies, false}, {enemies, bosses, false}, // allies are one-sided
    };
    for (const Ally& a : allies) {
        // Here the victim's list decides, the other way round from the multipliers. Enemies list
        // bosses, so a boss attacking an enemy counts as an ally, but an enemy attacking a boss
        // does not. A missing team on either side also gives true.
        EXPECT_EQ(Team::IsNullOrAlly(a.attacker, a.victim), a.result)
            << (a.attacker ? a.attacker->Name() : "null") << " -> " << (a.victim ? a.victim->Name() : "null");
    }
    Team::DamageMultiplier m;
    EXPECT_TRUE(players->TryGetMultiplier(enemies, m));
    EXPECT_EQ(m.TargetTeam, enemies);
    EXPECT_EQ(m.Mutliplier, 0.5f);
    EXPECT_FALSE(enemies->TryGetMultiplier(bosses, m));
    // The default entry holds 2, yet a pair without an entry left its amount unchanged in the
    // table above, so this value is not the fallback for unlisted teams.
    EXPECT_EQ(Team::DamageMultiplier::Default().Mutliplier, 2);
    EXPECT_EQ(Team::DamageMultiplier::Default().TargetTeam, nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(DamageTest, LookupsExistOnlyAfterDeserialisationAndSkipBadEntriesWithOneErrorEach) {
    Team* players = MakeTeam("Players");
    Team* enemies = MakeTeam("Enemies");
    // One good entry, one without a team and one repeat. The last two cost an error each, while
    // the null ally below is dropped without one, which gives the total of two.
    players->SetMultipliers({{enemies, 4}, {nullptr, 9}, {enemies, 7}});
    players->SetAllies({enemies, nullptr});
    Team::DamageMultiplier m;
    EXPECT_FALSE(players->TryGetMultiplier(enemies, m)) << "nothing before deserialisation";
    players->OnAfterDeserialize();
    ASSERT_TRUE(players->TryGetMultiplier(enemies, m));
    EXPECT_EQ(m.Mutliplier, 4) << "the first entry for a team wins";
    EXPECT_TRUE(players->IsAlly(enemies));
    const auto errors = log.Texts(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("without a target"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"Enemies\""), std::string::npos) << "names the repeated team: " << errors[1];

    // Rebuilt, not added to: a second pass over changed lists forgets the old entries.
    players->SetMultipliers({});
    players->OnAfterDeserialize();
    EXPECT_FALSE(players->TryGetMultiplier(enemies, m));
}

TEST_F(DamageTest, TeamsLoadedFromContentRebuildTheirLookupsWhateverTheOrder) {
    // Team A names B before B appears in the file, so references must be resolved before the
    // lookups are built; otherwise A's ally and multiplier would be lost.
    const auto file = nlohmann::json::parse(R"({"assets": [
        {"$type": "Game.Scripts.Runtime.Team", "guid": "team-a", "name": "A",
         "_allies": ["team-b"], "_multipliers": [{"TargetTeam": "team-b", "Mutliplier": 0.25},
                                                 {"Mutliplier": 3}]},
        {"$type": "Game.Scripts.Runtime.Team", "guid": "team-b", "name": "B"}]})");
    EXPECT_TRUE(runtime.Assets().LoadJson({{"Teams.json", file}}));
    auto* a = runtime.Assets().Find<Team>("team-a");
    auto* b = runtime.Assets().Find<Team>("team-b");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(Team::IsNullOrAlly(a, b));
    EXPECT_TRUE(Team::IsNullOrAlly(b, a));
    // 8 * 0.25 = 2, so A's lookup exists although the test never calls OnAfterDeserialize.
    EXPECT_EQ(Team::ApplyMultipliers(a, b, 8), 2);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << "the entry without a target";
}

TEST_F(DamageTest, TheDefaultTeamIsSharedAndMadeAgainOnceDestroyed) {
    Team* first = Team::Default();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Team::Default(), first);
    // The id is copied out before the removal because first must not be dereferenced afterwards.
    // Comparing pointers would prove little, since a new team may be placed at the same address.
    const Engine::ObjectId oldId = first->Id();
    runtime.Assets().Remove(first);
    Team* second = Team::Default();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->Id(), oldId);
    EXPECT_EQ(Team::Default(), second);

    DefaultDamageDealer& dealer = DefaultDamageDealer::Instance();
    EXPECT_EQ(&DefaultDamageDealer::Instance(), &dealer);
    // The dealer has to return the current default team, not one it remembers from before the
    // removal.
    EXPECT_EQ(dealer.GetTeam(), second);
    EXPECT_FALSE(dealer.Dead());
    EXPECT_EQ(dealer.GetDamagable(), &dealer);
    // The default dealer cannot be hurt: the hit fails, though the result still names the 5 that
    // was attempted.
    const DamageResult r = dealer.TakeDamage(Damage(5, false, {}, nullptr, false));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.DealtDamageAmount, 5);
    Dummy victim(MakeTeam("Victims"));
    EXPECT_EQ(Team::ApplyMultipliers(dealer.GetTeam(), victim.GetTeam(), 6), 6) << "no multipliers";
}

} // namespace
