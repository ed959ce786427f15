/*
 * Checks how an income observer turns hits, freed hostages, torn equipment and level completion
 * into money, hammers and queued popups. A hit raised on a static event passes through an ordered
 * chain of damage processors, which can add income and a popup, replace the popups before them or
 * end the chain; the sum then goes to the level money. Completion adds the level money to the
 * overall money and derives hammers from it, with results held within the int range. The popup
 * queue is static, so the fixture empties it before and after each test.
 */
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"
#include "Game/Scripts/Runtime/Damage/Team.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Equipment/DetachableEquipment.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Weapons/Grenade.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Drone.h"
#include "Game/Scripts/Runtime/Observers/IncomeProcessors/IncomeProcessorsObserver.h"
#include "Game/Scripts/Runtime/Observers/IncomeProcessors/OtherIncomeProcessors.h"

namespace {

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Observers::IncomeProcessors;
using Characters::DamagableCharacter;
using ExtendedCharacters::Glider::Grenade;
using Tavrin::MVVM::Runtime::Members::IntProperty;
using UI::IncomeProcessorsUI;
using UI::PopupData;

// A victim of a given team.
class Victim : public IDamagable {
public:
    explicit Victim(Team* team) : m_team(team) {}
    // Stays false even in the killing cases: whether a hit killed is read from the DamageResult,
    // not from the victim.
    bool Dead() const override { return false; }
    Team* GetTeam() const override { return m_team; }
    Engine::Vector3 GetDamagablePosition() const override { return Engine::Vector3(0); }
    DamageResult TakeDamage(const Damage& damage) override { return DamageResult::Fail(damage); }

private:
    // Not owned; null stands for a victim without a team.
    Team* m_team;
};

// Works for any default-constructible type with an income and a term. The term is the text the
// expected popups are compared by, and the observer's list takes over the returned pointer.
template <typename T>
std::unique_ptr<T> Processor(int income, const std::string& term) {
    auto p = std::make_unique<T>();
    p->SetIncome(income);
    p->SetTerm(term);
    return p;
}

// An income observer with its four player values; processors are added per test, then Start.
class IncomeTest : public ::testing::Test {
protected:
    IncomeTest() {
        levelMoney = runtime.Assets().Create<IntProperty>("level-money");
        allMoney = runtime.Assets().Create<IntProperty>("all-money");
        levelHammers = runtime.Assets().Create<IntProperty>("level-hammers");
        hammers = runtime.Assets().Create<IntProperty>("hammers");
        enemies = runtime.Assets().Create<Team>("enemies");
        object = Engine::SceneObject::Create("income");
        observer = object->AddComponent<IncomeProcessorsObserver>();
        observer->LevelMoney().SetReference(levelMoney);
        observer->AllMoney().SetReference(allMoney);
        observer->LevelHammers().SetReference(levelHammers);
        observer->Hammers().SetReference(hammers);
        IncomeProcessorsUI::Queue().clear();
    }
    ~IncomeTest() override { IncomeProcessorsUI::Queue().clear(); }

    void Start() {
        // The cast selects the base class's Init, which takes the manager; these tests have none
        // and pass null. The counter is subscribed afterwards, so anything Init itself writes is
        // not counted.
        static_cast<GameObservers::GameObserver*>(observer)->Init(nullptr);
        // Level money changes counted from here: a paying hit writes its sum once.
        levelMoney->ValueChanged().Subscribe(this, [this](int, int) { ++writes; });
    }
    std::vector<PopupData> Popups() const {
        return {IncomeProcessorsUI::Queue().begin(), IncomeProcessorsUI::Queue().end()};
    }
    // Raises the shared event directly, so no character has to exist in the scene.
    void Hit(const DamageResult& result) { DamagableCharacter::sDamaged.Raise(result); }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    IntProperty* levelMoney = nullptr;
    IntProperty* allMoney = nullptr;
    IntProperty* levelHammers = nullptr;
    IntProperty* hammers = nullptr;
    Team* enemies = nullptr;
    Engine::SceneObject* object = nullptr;
    IncomeProcessorsObserver* observer = nullptr;
    int writes = 0;
};

// The defaults describe an ordinary kill, so {} is one. Cases fill the fields by position, as in
// {true, true, false, true} for a grenade kill, so inserting or reordering a field changes their
// meaning without an error.
struct Kind {
    bool successful = true;
    bool death = true;
    bool critical = false;
    bool grenade = false;
    // Read only together with grenade: the drone is reached through the grenade's own damage.
    bool drone = false;
    bool enemyTeam = false;
};

TEST_F(IncomeTest, EachHitPaysItsMatchingProcessorsOnceAndQueuesTheirPopups) {
    struct Case {
        const char* name;
        Kind hit;
        bool collapse;
        int money;
        std::vector<PopupData> popups;
    };
    // Collapsing changes the popups, never the money. A critical team kill pays 10 + 5 + 3 = 18
    // either way: collapsed, the last matching processor shows the whole sum as {"team", 18};
    // apart, each shows its own share.
    const std::vector<Case> cases = {
        {"miss", {false, false}, true, 0, {}},
        {"hit that does not kill", {true, false}, true, 0, {}},
        {"failed killing hit", {false, true}, true, 0, {}},
        {"ordinary kill", {}, true, 10, {{"kill", 10}}},
        {"headshot collapsed", {true, true, true}, true, 15, {{"headshot", 15}}},
        {"headshot apart", {true, true, true}, false, 15, {{"kill", 10}, {"headshot", 5}}},
        {"grenade kill", {true, true, false, true}, true, 17, {{"grenade", 17}}},
        {"drone grenade kill", {true, true, false, true, true}, true, 26, {{"drone", 26}}},
        {"drone grenade kill apart",
         {true, true, false, true, true},
         false,
         26,
         {{"kill", 10}, {"grenade", 7}, {"drone", 9}}},
        {"team kill", {true, true, false, false, false, true}, true, 13, {{"team", 13}}},
        {"critical team kill", {true, true, true, false, false, true}, true, 18, {{"team", 18}}},
        {"critical team kill apart",
         {true, true, true, false, false, true},
         false,
         18,
         {{"kill", 10}, {"headshot", 5}, {"team", 3}}},
    };
    // The chain takes ownership at emplace_back below. Its place at the end is what makes "team"
    // the popup that survives collapsing.
    auto* teamProcessor = new TeamDeathProcessor();
    teamProcessor->SetIncome(3);
    teamProcessor->SetTerm("team");
    teamProcessor->SetTargetTeam(enemies);
    auto& chain = observer->DamageProcessors();
    chain.push_back(Processor<RegularDeathProcessor>(10, "kill"));
    chain.push_back(Processor<HeadshotDeathProcessor>(5, "headshot"));
    chain.push_back(Processor<GrenadeKillProcessor>(7, "grenade"));
    chain.push_back(Processor<DroneDeathProcessor>(9, "drone"));
    chain.emplace_back(teamProcessor);
    Start();

    auto* grenade = Engine::SceneObject::Create("grenade")->AddComponent<Grenade>();
    auto* drone = Engine::SceneObject::Create("drone")->AddComponent<Level::InteractiveEnvironment::Drone>();
    Victim enemy(enemies);
    Victim neutral(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        observer->SetCollapsePopups(c.collapse);
        levelMoney->SetValue(0);
        // Reset after the level money, because setting that to 0 can itself raise the change event
        // and be counted.
        writes = 0;
        IncomeProcessorsUI::Queue().clear();

        Damage damage(50, false, Engine::Vector3(0), nullptr, c.hit.critical);
        if (c.hit.grenade) {
            // The origin is found in two steps: the hit names the grenade as its agent, and the
            // grenade's damage names the drone. It is set anew for each grenade case, so a drone
            // from an earlier case does not linger.
            grenade->SetDamage(Damage(50, true, Engine::Vector3(0), c.hit.drone ? drone : nullptr, false));
            damage.Agent.Reset(grenade);
        }
        IDamagable* victim = c.hit.enemyTeam ? static_cast<IDamagable*>(&enemy) : &neutral;
        Hit(DamageResult(c.hit.successful, damage, c.hit.death, victim));
        EXPECT_EQ(levelMoney->Value(), c.money);
        // A hit that pays nothing must not write at all, and one matched by several processors
        // must still write only once.
        EXPECT_EQ(writes, c.money == 0 ? 0 : 1) << "the sum of a hit is written once";
        EXPECT_EQ(Popups(), c.popups);
    }
}

// An unset target team matches a null team, and a hit with no victim at all counts as the same. A
// set target matches only its own team.
TEST_F(IncomeTest, AVictimWithoutTeamMatchesOnlyAnUnsetTeam) {
    auto unset = Processor<TeamDeathProcessor>(4, "no team");
    auto set = Processor<TeamDeathProcessor>(4, "enemies");
    set->SetTargetTeam(enemies);
    Victim neutral(nullptr);
    Victim enemy(enemies);
    const DamageResult neutralKill = DamageResult::Success(Damage(), true, &neutral);
    const DamageResult enemyKill = DamageResult::Success(Damage(), true, &enemy);
    const DamageResult noVictim = DamageResult(true, Damage(), true, nullptr);
    EXPECT_TRUE(unset->Resolve(neutralKill).Successful);
    EXPECT_TRUE(unset->Resolve(noVictim).Successful);
    EXPECT_FALSE(unset->Resolve(enemyKill).Successful);
    EXPECT_FALSE(set->Resolve(neutralKill).Successful);
    EXPECT_TRUE(set->Resolve(enemyKill).Successful);
    // A match replaces the popups gathered before it but lets the processors after it run.
    EXPECT_TRUE(set->Resolve(enemyKill).OverridePopupChain);
    EXPECT_FALSE(set->Resolve(enemyKill).DropResolvingChain);
}

// A processor that ends the chain: those after it are not asked.
class StopProcessor final : public DamageProcessor {
public:
    ResolveResult Resolve(const DamageResult& result) override { return {true, IsKill(result), this}; }
};

// Dropping the chain keeps what was gathered so far, including the stopping processor's own
// income: 10 + 1 = 11, with the 100 behind it never reached.
TEST_F(IncomeTest, AProcessorThatDropsTheChainStopsItAfterItself) {
    auto& chain = observer->DamageProcessors();
    chain.push_back(Processor<RegularDeathProcessor>(10, "kill"));
    chain.push_back(Processor<StopProcessor>(1, "stop"));
    chain.push_back(Processor<RegularDeathProcessor>(100, "never"));
    Start();
    Hit(DamageResult::Success(Damage(), true, nullptr));
    EXPECT_EQ(levelMoney->Value(), 11);
    EXPECT_EQ(Popups(), (std::vector<PopupData>{{"kill", 10}, {"stop", 1}}));
}

// These processors react to their own static events rather than to hits. Each event pays by
// itself, 20 + 5 = 25, and adds its popup after the earlier ones instead of replacing them.
TEST_F(IncomeTest, FreedHostagesAndTornEquipmentPayTheirOwnPopupsUntilTheObserverGoes) {
    observer->OtherProcessors().push_back(Processor<HostageProcessor>(20, "hostage"));
    observer->OtherProcessors().push_back(Processor<CharacterEquipmetProcessor>(5, "armour"));
    Start();
    Characters::Hostage::sSaved.Raise(nullptr);
    ExtendedCharacters::Equipment::DetachableEquipment::sDetached.Raise(nullptr, Weapons::ConnectedPoint());
    EXPECT_EQ(levelMoney->Value(), 25);
    EXPECT_EQ(Popups(), (std::vector<PopupData>{{"hostage", 20}, {"armour", 5}}));

    // The step lets the removal take effect before the events are raised again. They are static
    // and outlive the observer, so its subscriptions must be gone by then.
    Engine::Destroy(object);
    runtime.Step(0.02f);
    Characters::Hostage::sSaved.Raise(nullptr);
    Hit(DamageResult::Success(Damage(), true, nullptr));
    EXPECT_EQ(levelMoney->Value(), 25);
}

TEST_F(IncomeTest, CompletionPaysTheLevelMoneyAndHammersRoundedHalfToEven) {
    struct Case {
        int levelMoney;
        float factor;
        bool useHammers;
        int hammers;
    };
    // Exact halves go to the even neighbour: 5 x 0.5 = 2.5 gives 2, 7 x 0.5 = 3.5 gives 4, 9 x 0.5
    // = 4.5 gives 4. With hammers switched off the factor is ignored.
    const Case cases[] = {
        {5, 0.5f, true, 2},   {7, 0.5f, true, 4}, {9, 0.5f, true, 4}, {3, 0.5f, true, 2},
        {10, 0.5f, false, 0}, {0, 0.5f, true, 0}, {1, 0.1f, true, 0}, {15, 0.1f, true, 2},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelMoney) + " x " + std::to_string(c.factor));
        // Totals start above zero so that adding can be told from overwriting, and are reset for
        // each case because completion adds to them. The first case ends at money 105 and hammers
        // 1 + 2 = 3, the figures its log line must show.
        allMoney->SetValue(100);
        hammers->SetValue(1);
        levelMoney->SetValue(c.levelMoney);
        observer->SetHammersReward(c.useHammers, c.factor);
        observer->OnBeforeLevelCompletion();
        EXPECT_EQ(allMoney->Value(), 100 + c.levelMoney);
        EXPECT_EQ(hammers->Value(), 1 + c.hammers);
        // The win menu's multiplier still reads the level money.
        EXPECT_EQ(levelMoney->Value(), c.levelMoney);
        EXPECT_TRUE(log.Contains(Engine::LogType::Log,
                                 fmt::format("Level income: level money {0}, money {1}, hammers {2}",
                                             c.levelMoney, 100 + c.levelMoney, 1 + c.hammers)));
    }
    // The per-level values are cleared by the next load, not by completion.
    observer->OnBeforeLevelLoad();
    EXPECT_EQ(levelMoney->Value(), 0);
    EXPECT_EQ(levelHammers->Value(), 0);
}

// Each sum would overflow a plain int, which is undefined for signed values in C++, so the results
// must stop at the limit. This holds for the popup amount too: max + max is shown as max.
TEST_F(IncomeTest, SumsAndProductsHoldAtTheIntRange) {
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    observer->DamageProcessors().push_back(Processor<RegularDeathProcessor>(max, "kill"));
    observer->DamageProcessors().push_back(Processor<HeadshotDeathProcessor>(max, "headshot"));
    Start();
    levelMoney->SetValue(max - 5);
    Hit(DamageResult::Success(Damage(0, false, Engine::Vector3(0), nullptr, true), true, nullptr));
    EXPECT_EQ(levelMoney->Value(), max);
    EXPECT_EQ(Popups(), (std::vector<PopupData>{{"headshot", max}}));

    allMoney->SetValue(max - 1);
    hammers->SetValue(max - 1);
    // The level money is still at max from the hit above, so the reward, its product with 3 and
    // both totals all reach the limit.
    observer->SetHammersReward(true, 3.0f);
    observer->OnBeforeLevelCompletion();
    EXPECT_EQ(allMoney->Value(), max);
    EXPECT_EQ(levelHammers->Value(), max);
    EXPECT_EQ(hammers->Value(), max);

    // Converting a float outside the int range, or NaN, to int is undefined, so these inputs need
    // handling before the conversion: too low gives min, infinity gives max and NaN gives 0.
    EXPECT_EQ(IncomeProcessorsObserver::HammersFor(max, -3.0f), min);
    EXPECT_EQ(IncomeProcessorsObserver::HammersFor(10, std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(IncomeProcessorsObserver::HammersFor(10, std::numeric_limits<float>::infinity()), max);
}

} // namespace
