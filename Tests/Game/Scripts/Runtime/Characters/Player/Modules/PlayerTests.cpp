/*
 * Checks the player's rules for damage, death, revival, its single instance and following a
 * target, on a player without weapons or camera. The fixture writes the player's static events
 * into a journal, so a test can check what was raised and in which order. Hits go through
 * TakeDamage with a dealer whose team decides whether they count. The events and the invincible
 * flag outlive a test, so the destructor releases and resets them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Damage/Team.h"
#include "PlayerTestSupport.h"

using namespace Game::Scripts::Runtime;
using Game::Scripts::Runtime::Characters::Player;
using PlayerTests::MakeDealer;
using PlayerTests::TestDealer;

namespace {

class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() {
        players = runtime.Assets().Create<Team>("Players");
        enemies = runtime.Assets().Create<Team>("Enemies");
        allies = runtime.Assets().Create<Team>("Allies");
        players->SetAllies({allies});
        // Called by hand because these teams are created in code and not read from content.
        players->OnAfterDeserialize();
        root = Engine::SceneObject::Create("Player");
        root->SetActive(false);
        root->AddComponent<Character>();
        player = root->AddComponent<Player>();
        player->SetTeam(players);
        root->SetActive(true);
        Frame();
        player->sDied.Subscribe(this, [this] { journal.push_back("died"); });
        player->sDamaged.Subscribe(this, [this](const DamageResult& r) {
            // The cast drops the fraction, so a hit of 30 is written as "damaged 30".
            journal.push_back("damaged " + std::to_string(static_cast<int>(r.Damage.Amount)));
        });
        player->sRevived.Subscribe(this, [this] { journal.push_back("revived"); });
        player->sReviveRejected.Subscribe(this, [this] { journal.push_back("rejected"); });
    }
    // The handlers capture this fixture, so they must be gone before it is. Leaving the flag set
    // would make the next test's player refuse hits.
    ~PlayerTest() override {
        Player::sDied.Unsubscribe(this);
        Player::sDamaged.Unsubscribe(this);
        Player::sRevived.Unsubscribe(this);
        Player::sReviveRejected.Unsubscribe(this);
        Player::Invincible().SetValue(false);
    }
    void Frame(float dt = 0.02f) { runtime.Step(dt); }
    Damage Hit(float amount, IDamagable* dealer) {
        return Damage(amount, false, Engine::Vector3{0}, dealer, false);
    }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    Team* players = nullptr;
    Team* enemies = nullptr;
    Team* allies = nullptr;
    Engine::SceneObject* root = nullptr;
    Player* player = nullptr;
    std::vector<std::string> journal;
};

TEST_F(PlayerTest, HitsFromEnemiesHurtUntilDeathAndNothingHurtsTheDead) {
    EXPECT_EQ(Player::Instance().GetValue().Get(), player);
    TestDealer* enemy = MakeDealer(enemies);
    DamageResult first = player->TakeDamage(Hit(30, enemy));
    EXPECT_TRUE(first.Successful);
    EXPECT_FALSE(first.CauseOfDeath);
    EXPECT_FLOAT_EQ(player->Health(), 70);
    EXPECT_EQ(journal, std::vector<std::string>{"damaged 30"});

    // Health is 70 here, so a hit of 100 is fatal and leaves 70 - 100 = -30.
    DamageResult fatal = player->TakeDamage(Hit(100, enemy));
    EXPECT_TRUE(fatal.CauseOfDeath);
    EXPECT_EQ(fatal.Victum, player);
    EXPECT_FLOAT_EQ(player->Health(), -30); // no clamping
    EXPECT_TRUE(player->Dead());
    // The death is reported before the damage that caused it; listeners to both see them in this
    // order.
    EXPECT_EQ(journal, (std::vector<std::string>{"damaged 30", "died", "damaged 100"}));
    EXPECT_EQ(player->DeathDamageResult().Damage.Amount, 100);

    // A dead player refuses even an enemy's hit, and the health stays at -30.
    EXPECT_FALSE(player->TakeDamage(Hit(5, enemy)).Successful);
    EXPECT_FLOAT_EQ(player->Health(), -30);
}

TEST_F(PlayerTest, HitsWithoutADealerFromAlliesOrWhileInvincibleAreRefused) {
    TestDealer* enemy = MakeDealer(enemies);
    struct Case {
        const char* what;
        IDamagable* dealer;
        bool invincible;
    };
    // The first three dealers fail on their own. The last is a valid enemy, so the flag alone
    // refuses that hit.
    for (const Case& c :
         {Case{"no dealer", nullptr, false}, Case{"ally", MakeDealer(allies), false},
          Case{"dealer without a team", MakeDealer(nullptr), false}, Case{"invincible", enemy, true}}) {
        SCOPED_TRACE(c.what);
        Player::Invincible().SetValue(c.invincible);
        const DamageResult r = player->TakeDamage(Hit(40, c.dealer));
        EXPECT_FALSE(r.Successful);
        EXPECT_FLOAT_EQ(player->Health(), 100);
    }
    // Refused hits raise no event at all, neither for damage nor for death.
    EXPECT_TRUE(journal.empty());
}

TEST_F(PlayerTest, RevivesComeBackToFullHealthWithinTheirCount) {
    player->Revive(); // alive: nothing
    player->RejectRevive();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(player->CanBeRevived());

    TestDealer* enemy = MakeDealer(enemies);
    player->TakeDamage(Hit(150, enemy));
    // The fatal hit left health at 100 - 150 = -50; reviving sets it back to 100 and does not add
    // to it.
    player->Revive();
    EXPECT_FALSE(player->Dead());
    EXPECT_FLOAT_EQ(player->Health(), 100);
    // This player has a single revive, and it is now used up.
    EXPECT_FALSE(player->CanBeRevived());
    EXPECT_TRUE(player->DeathDamageResult().CauseOfDeath); // kept from the fatal hit

    player->TakeDamage(Hit(150, enemy));
    // Drops the entries for the two deaths and the revive, so the rejection stands alone in the
    // check.
    journal.clear();
    player->RejectRevive();
    EXPECT_EQ(journal, std::vector<std::string>{"rejected"});
    EXPECT_TRUE(player->Dead());
}

TEST_F(PlayerTest, ASecondLivePlayerIsRefusedAtCreation) {
    auto* other = Engine::SceneObject::Create("Other")->AddComponent<Player>();
    // The refusal reaches the log as an exception and is not thrown at the caller, so the test can
    // go on.
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "only one Player"));
    EXPECT_EQ(Player::Instance().GetValue().Get(), player);
    Engine::Destroy(root);
    Frame();
    // Once the first player is destroyed the instance is empty: the refused one does not take its
    // place.
    EXPECT_EQ(Player::Instance().GetValue().Get(), nullptr);
    (void)other;
}

TEST_F(PlayerTest, HeightFollowsTheTargetAtOnceWhileXAndZFollowSmoothly) {
    player->TargetPosition = {10, 3, -10};
    player->TargetRotation = glm::angleAxis(glm::radians(90.0f), Engine::Vectors::Up);
    // The first blend moves x and z, so x goes to 10 x 0.25 = 2.5 and z to -2.5, while y takes the
    // target's 3 directly.
    player->UpdateTranslation(0.25f, 0.5f);
    Engine::Vector3 p = player->GetTransform().Position();
    EXPECT_FLOAT_EQ(p.y, 3);
    EXPECT_NEAR(p.x, 2.5f, 1e-5f);
    EXPECT_NEAR(p.z, -2.5f, 1e-5f);
    // Blends past 1 are clamped; the form without arguments snaps.
    player->UpdateTranslation(7.0f, 7.0f);
    EXPECT_LT(glm::length(player->GetTransform().Position() - player->TargetPosition), 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(player->GetTransform().Rotation(), player->TargetRotation)), 1.0f, 1e-5f);

    // Every frame the player moves by frame time x its follow speed (5).
    player->TargetPosition = {20, 0, -10};
    // The blend is 0.1 x 5 = 0.5, so x goes half of the way from 10 to 20 and ends at 15, while y
    // drops from 3 to 0 at once.
    Frame(0.1f);
    p = player->GetTransform().Position();
    EXPECT_FLOAT_EQ(p.y, 0);
    EXPECT_NEAR(p.x, 15, 1e-4f);
}

} // namespace
