/*
 * Checks how the fail screen chooses between a revive offer and the fail menu, and what follows
 * when the offer is granted, declined or runs out. The fixture wires the whole screen while it is
 * inactive. A test then kills the player first and shows the screen second, because the choice
 * between the menus is made when the screen becomes active. Results are read from the open menus,
 * the dead flags and a journal fed by the player's two static events.
 */
#include <vector>

#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/MenuGroup.h"
#include "Game/Scripts/Runtime/Characters/EnemySupport.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Damage/Team.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/UI/FailMenu/FailMenuPanel.h"
#include "Game/Scripts/Runtime/UI/FailMenu/RevivePanel.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Characters;
using Game::Scripts::Runtime::Level::LevelSection;
using Game::Scripts::Runtime::UI::FailMenuPanel;
using Game::Scripts::Runtime::UI::RevivePanel;
using Tavrin::Components::Runtime::Menu;
using Tavrin::Components::Runtime::MenuGroup;

namespace {

// A dead player, an active section with two shipped enemies in it and one enemy elsewhere, and the fail
// screen: a group with the revive offer and the fail menu.
class FailMenuTest : public CharacterTests::EnemyTest {
protected:
    FailMenuTest() {
        auto* playerObject = Engine::SceneObject::Create("Player");
        // Kept inactive until the components, team and position are set, so the player starts up
        // fully configured.
        playerObject->SetActive(false);
        playerObject->AddComponent<Character>();
        player = playerObject->AddComponent<Player>();
        player->SetTeam(runtime.Assets().Create<Team>("Players"));
        playerObject->GetTransform().SetPosition({0, 0, -6});
        playerObject->SetActive(true);

        // The section collects its enemies when it is created.
        auto* sectionObject = Engine::SceneObject::Create("Section");
        sectionObject->SetActive(false);
        section = sectionObject->AddComponent<LevelSection>();
        inside = {SpawnEnemyUnder(sectionObject, {-1, 0, 0}), SpawnEnemyUnder(sectionObject, {1, 0, 0})};
        // Has no parent, so the section does not find it among its children. It also serves as the
        // player's killer.
        outside = SpawnEnemyUnder(nullptr, {20, 0, 0});
        sectionObject->SetActive(true);
        section->Activate();

        auto* screen = Engine::SceneObject::Create("FailScreen");
        screen->SetActive(false);
        auto* group = screen->AddComponent<MenuGroup>();
        group->SetCloseAllAtStart(false);
        auto* reviveObject = Engine::SceneObject::Create("Revive", screen);
        reviveMenu = reviveObject->AddComponent<Menu>();
        reviveMenu->SetMenuType(Menu::MenuType::Main);
        revive = reviveObject->AddComponent<RevivePanel>();
        failMenu = Engine::SceneObject::Create("Fail", screen)->AddComponent<Menu>();
        failMenu->SetMenuType(Menu::MenuType::Main);
        group->SetItems({Engine::Ref<Menu>(reviveMenu), Engine::Ref<Menu>(failMenu)});
        // The two menus start inactive below an inactive screen, so the frame at the end of the
        // setup starts no offer and no countdown.
        reviveObject->SetActive(false);
        failMenu->Owner().SetActive(false);
        panel = screen->AddComponent<FailMenuPanel>();
        panel->SetReviveGroup(reviveMenu);
        panel->SetFailGroup(failMenu);
        revive->SetFailGroup(failMenu);
        revive->SetRootMenu(reviveMenu);
        ring = reviveObject->AddComponent<Engine::Image>();
        revive->SetReviveImage(ring);
        noThanks = Engine::SceneObject::Create("NoThanks", reviveObject)->AddComponent<Engine::Button>();
        revive->SetNoThanksButton(noThanks);
        Frames(1);

        // Both events are static and keyed by this fixture; the destructor has to remove the
        // handlers because they write to its journal.
        Player::sRevived.Subscribe(this, [this] { journal.push_back("revived"); });
        Player::sReviveRejected.Subscribe(this, [this] { journal.push_back("rejected"); });
    }
    ~FailMenuTest() override {
        Player::sRevived.Unsubscribe(this);
        Player::sReviveRejected.Unsubscribe(this);
    }
    // The inactive holder keeps the new enemy from starting before it has its position. The enemy
    // itself is returned, not the holder, and a null parent puts the holder outside the section.
    Engine::SceneObject* SpawnEnemyUnder(Engine::SceneObject* parent, Engine::Vector3 at) {
        auto* holder = Engine::SceneObject::Create("holder", parent);
        holder->SetActive(false);
        Engine::SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("enemy"), holder);
        o->GetTransform().SetPosition(at);
        holder->SetActive(true);
        return o;
    }
    // A deadly hit from the enemy outside the section.
    void KillPlayer() {
        // The damage of 1e6 is meant to exceed any health the player has. ASSERT_TRUE requires a
        // function returning void, which is why the result is checked here and not returned.
        player->TakeDamage(Damage(1e6f, true, Engine::Vector3(0), DamagableOf(outside), false));
        ASSERT_TRUE(player->Dead());
    }
    // Opens the fail screen as the scene control does when the player died.
    void ShowFailScreen() {
        panel->Owner().SetActive(true);
        Frames(1);
    }

    Player* player = nullptr;
    LevelSection* section = nullptr;
    std::vector<Engine::SceneObject*> inside;
    Engine::SceneObject* outside = nullptr;
    Menu* reviveMenu = nullptr;
    Menu* failMenu = nullptr;
    RevivePanel* revive = nullptr;
    FailMenuPanel* panel = nullptr;
    Engine::Image* ring = nullptr;
    Engine::Button* noThanks = nullptr;
    std::vector<std::string> journal;
};

TEST_F(FailMenuTest, AGrantedReviveBringsThePlayerBackAndKillsTheEnemiesOfTheActiveSectionOnly) {
    ASSERT_TRUE(loaded);
    ASSERT_EQ(section->Enemies().size(), 2u);
    // A reward arriving while the player lives revives nothing and kills nobody.
    revive->Revive();
    EXPECT_FALSE(DamagableOf(inside[0])->Dead());
    EXPECT_TRUE(journal.empty());

    KillPlayer();
    ShowFailScreen();
    EXPECT_TRUE(reviveMenu->IsOpen()) << "a dead player who may be revived is offered it";
    EXPECT_FALSE(failMenu->IsOpen());

    // The same call did nothing while the player lived; now it revives him, kills the two enemies
    // inside the section and closes the offer. The killer stays alive because he stands outside.
    revive->Revive();
    EXPECT_FALSE(player->Dead());
    EXPECT_EQ(journal, (std::vector<std::string>{"revived"}));
    for (Engine::SceneObject* enemy : inside) {
        EXPECT_TRUE(DamagableOf(enemy)->Dead());
    }
    EXPECT_FALSE(DamagableOf(outside)->Dead()) << "not in the active section";
    EXPECT_FALSE(reviveMenu->IsOpen()) << "the root menu closes";

    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

TEST_F(FailMenuTest, DecliningOrTheCountdownEndingRejectsTheReviveAndOpensTheFailMenu) {
    ASSERT_TRUE(loaded);
    KillPlayer();
    // Set before the screen is shown, as the countdown starts with the offer.
    revive->SetReviveTimer(0.5f);
    ShowFailScreen();
    ASSERT_TRUE(reviveMenu->IsOpen());
    Frames(10);
    // Eleven frames have passed, one in ShowFailScreen and ten here: 0.22 s of 0.5 s leaves 1 -
    // 0.44 = 0.56 of the ring.
    EXPECT_NEAR(ring->FillAmount(), 1 - 11 * 0.02f / 0.5f, 1e-4f) << "the ring empties with game time";
    EXPECT_TRUE(journal.empty());
    // Brings the total to 31 frames or 0.62 s, a few frames past the end, so a repeated rejection
    // would show up as a second journal entry.
    Frames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"rejected"})) << "declined once, when the time ran out";
    EXPECT_TRUE(failMenu->IsOpen());
    EXPECT_TRUE(player->Dead());
    for (Engine::SceneObject* enemy : inside) {
        EXPECT_FALSE(DamagableOf(enemy)->Dead());
    }
}

TEST_F(FailMenuTest, TheNoThanksButtonAndAZeroTimerDecline) {
    ASSERT_TRUE(loaded);
    KillPlayer();
    ShowFailScreen();
    // The handler is called directly, without pointer input. The second call finds the offer
    // already answered and must add nothing to the journal.
    noThanks->onClick();
    noThanks->onClick();
    EXPECT_EQ(journal, (std::vector<std::string>{"rejected"})) << "one answer per offer";
    EXPECT_TRUE(failMenu->IsOpen());
    revive->Revive();
    EXPECT_TRUE(player->Dead()) << "a reward after the decline revives nothing";

    journal.clear();
    revive->SetReviveTimer(0);
    // Switching the panel off and on makes a new offer, which takes up the zero timer and can be
    // declined again although the last one was answered.
    revive->Owner().SetActive(false);
    revive->Owner().SetActive(true);
    Frames(1);
    // Elapsed time divided by a zero timer has no usable value, so the full ring is the expected
    // special case.
    EXPECT_FLOAT_EQ(ring->FillAmount(), 1) << "a zero timer shows a full ring";
    EXPECT_FALSE(journal.empty()) << "and declines on its first frame";
}

TEST_F(FailMenuTest, TheFailMenuOpensAtOnceWhenNoReviveMayBeOffered) {
    ASSERT_TRUE(loaded);
    struct Case {
        const char* what;
        bool kill;
        bool spendRevive;
    };
    // The order matters: both cases share one player, and the second kills him, so the living case
    // has to come first.
    for (const Case& c : {Case{"alive", false, false}, Case{"revived already", true, true}}) {
        SCOPED_TRACE(c.what);
        if (c.kill) {
            KillPlayer();
        }
        if (c.spendRevive) {
            // A maximum of zero leaves a dead player no revive, without having to grant one first.
            player->SetMaxReviveCount(0);
        }
        // The first case leaves the screen active; it must be off for the next showing to count as
        // an activation and make the choice again.
        panel->Owner().SetActive(false);
        ShowFailScreen();
        EXPECT_FALSE(reviveMenu->IsOpen());
        EXPECT_TRUE(failMenu->IsOpen());
    }
    // Destroyed immediately, so the static query below sees the missing player without a frame in
    // between.
    Engine::DestroyImmediate(&player->Engine::Component::Owner());
    EXPECT_FALSE(FailMenuPanel::CanOfferRevive()) << "no player";
}

} // namespace
