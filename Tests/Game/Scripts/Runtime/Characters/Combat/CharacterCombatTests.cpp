/*
 * Tests melee combat between enemies built from the shipped template and the shipped player.
 * Fighters are configured while inactive, then woken, and a target given to their follower leads
 * the combat module to swing. The hit is not dealt when the swing starts but when the animation's
 * attack event reaches the receiver, and reach and life are judged again at that moment. Hits on
 * the player arrive through a static event and are gathered by the fixture, which the tests then
 * inspect. Further tests cover which hands may attack and where weapons are placed.
 */
#include <limits>

#include "Engine/Animation/Animator.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/CharacterCombat.h"
#include "Game/Scripts/Runtime/Characters/CharacterCombatReciever.h"
#include "Game/Scripts/Runtime/Characters/EnemySupport.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterFollower.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/WeaponHolder.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItemComponent.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Characters;
using CharacterTests::EnemyTest;
using HandConfig = CharacterCombat::HandConfig;
using HandSide = CharacterCombat::HandSide;

namespace {

// A club: a weapon template with nothing but its weapon component.
nlohmann::json ClubTemplate() {
    return {{"$type", "Engine.Prefab"},
            {"guid", "test-club"},
            {"name", "Club"},
            {"root",
             {{"name", "Club"}, {"components", {{{"$type", "Game.Scripts.Runtime.WeaponItemComponent"}}}}}}};
}

// Shipped enemies given the hands of each case (their follower and combat module set before they wake
// up), facing the shipped player.
class CombatTest : public EnemyTest {
protected:
    CombatTest() {
        std::vector<std::pair<std::string, nlohmann::json>> files{{"club", {{"assets", {ClubTemplate()}}}}};
        // Results are chained with &&, so after a first failure the remaining files are not
        // loaded. A constructor cannot use ASSERT macros, which is why each test opens by
        // asserting this flag.
        loaded = loaded && runtime.Assets().LoadJson(files);
        // The shipped player comes with its hands and gun (its sound and its skins).
        for (const char* file : {"/Audio/Mixer.json", "/Items/WeaponSounds.json", "/Rope/MagnetRopeSkin.json",
                                 "/Items/Hands.json", "/Items/Weapons.json", "/Items/Catalogue.json",
                                 "/Characters/Player.json"}) {
            loaded = loaded && runtime.Assets().LoadFile(std::string(TV_CONTENT_DIR) + file);
        }
        // Points at the component on the prefab's root, which serves as the template for the
        // hands. The condition avoids following a null prefab when loading failed.
        club = loaded ? runtime.Assets()
                            .Find<Engine::Prefab>("test-club")
                            ->Root()
                            ->GetComponent<WeaponItemComponent>()
                      : nullptr;
        Player::sDamaged.Subscribe(this, [this](const DamageResult& r) { playerHits.push_back(r); });
    }
    // The event is static and outlives the fixture, while the handler captures this fixture. Left
    // subscribed, it would write into a destroyed list when a later test hurts a player.
    ~CombatTest() override { Player::sDamaged.Unsubscribe(this); }

    // The fields are, in order, whether the hand is to be armed, the weapon template, and whether
    // it may attack without a weapon.
    HandConfig Armed() const { return HandConfig{true, club, false}; }
    static HandConfig Empty(bool attackWithoutWeapon = false) {
        return HandConfig{false, nullptr, attackWithoutWeapon};
    }

    Engine::SceneObject* SpawnFighter(HandConfig left, HandConfig right,
                                      Engine::Vector3 at = Engine::Vector3(0), bool withHolder = false) {
        auto* holder = Engine::SceneObject::Create("holder");
        // An object instantiated under an inactive parent does not wake up yet, so the hands,
        // radius and follower flags below are in place before the components start.
        holder->SetActive(false);
        Engine::SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("enemy"), holder);
        o->GetTransform().SetPosition(at);
        auto* follower = o->GetComponent<CharacterFollower>();
        // Both ways of filling in the player as the target are turned off, so a fighter has just
        // the target a test gives it.
        follower->SetFillWithPlayerAtStart(false);
        follower->SetFillWithPlayerAtActorActivated(false);
        auto* combat = o->GetComponent<CharacterCombat>();
        combat->SetHandConfigs(left, right);
        combat->SetAttackCloseToTarget(true);
        // The tests are built around this reach of 0.5: a player at 0.3 or 0.4 is inside it, one
        // at 2 is well outside.
        combat->SetAttackRadius(0.5f);
        if (withHolder) {
            // The template has one rig, the physics rig, whose bones are named after them.
            Engine::SceneObject* hand = nullptr;
            o->VisitHierarchy([&](Engine::SceneObject* child) {
                // Keeps the first match, since the visit goes on through the rest of the hierarchy
                // after the hand is found.
                hand = hand ? hand : (child->Name() == "RightHand" ? child : nullptr);
            });
            // The holder is placed two levels below the hand, so looking at direct children alone
            // would miss it.
            Engine::SceneObject::Create("Grip", Engine::SceneObject::Create("Palm", hand))
                ->AddComponent<WeaponHolder>();
        }
        holder->SetActive(true);
        Frames(1);
        return o;
    }
    Player* SpawnPlayer(Engine::Vector3 at) {
        Engine::SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("player"));
        Player* player = o->GetComponent<Player>();
        MovePlayer(player, at);
        return player;
    }
    // The player keeps walking to its target position, so both move.
    static void MovePlayer(Player* player, Engine::Vector3 at) {
        player->GetTransform().SetPosition(at);
        // Setting just the position would let the player walk back towards its old target during
        // the following frames and spoil the distance under test.
        player->TargetPosition = at;
    }
    static CharacterCombat* CombatOf(Engine::SceneObject* o) { return o->GetComponent<CharacterCombat>(); }
    static CharacterFollower* FollowerOf(Engine::SceneObject* o) {
        return o->GetComponent<CharacterFollower>();
    }
    // The receiver lives on the animator's object rather than on the character's, so it is reached
    // through the character's animations.
    static CharacterCombat::Reciever* ReceiverOf(Engine::SceneObject* o) {
        return o->GetComponent<Character>()
            ->Animations()
            ->Animator()
            ->GetComponent<CharacterCombat::Reciever>();
    }
    // Frames until the player was hit or the time ran out; the seconds that passed.
    float RunUntilHit(float seconds) {
        float t = 0;
        // Returns 0 at once if a hit is already recorded, because the list is not cleared here.
        // The time is counted as 0.02 s per frame.
        while (playerHits.empty() && t < seconds) {
            Frames(1);
            t += 0.02f;
        }
        return t;
    }

    WeaponItemComponent* club = nullptr;
    std::vector<DamageResult> playerHits;
};

} // namespace

TEST_F(CombatTest, AMeleeEnemyInReachKillsThePlayerAtTheImpactEventOfItsSwing) {
    ASSERT_TRUE(loaded) << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    Engine::SceneObject* enemy = SpawnFighter(Empty(), Armed());
    Player* player = SpawnPlayer({0, 0, 0.4f});
    FollowerOf(enemy)->SetTarget(&player->GetTransform());
    int events = 0;
    ReceiverOf(enemy)->Attack.Subscribe(this, [&] { ++events; });

    const float t = RunUntilHit(2);
    ASSERT_EQ(playerHits.size(), 1u) << "one swing, one hit";
    EXPECT_EQ(events, 1) << "the hit lands with the animation's attack event";
    // The lower bound separates a hit dealt at the impact from one dealt at the start of the
    // swing; the upper one catches a swing that was delayed or repeated.
    EXPECT_GT(t, 0.3f) << "not when the swing starts";
    EXPECT_LT(t, 0.6f);
    EXPECT_TRUE(player->Dead()) << "a melee hit is deadly";
    EXPECT_EQ(playerHits[0].Damage.Dealer, DamagableOf(enemy));
    // Long enough for another swing to land, at twice the longest time allowed above for the
    // first.
    Frames(60);
    EXPECT_EQ(playerHits.size(), 1u) << "the dead player refuses further hits";
}

TEST_F(CombatTest, NoHitLandsOutOfReachOrAfterTheTargetSteppedAwayDuringTheSwing) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnFighter(Empty(), Armed());
    Player* player = SpawnPlayer({0, 0, 2});
    FollowerOf(enemy)->SetTarget(&player->GetTransform());
    int events = 0;
    ReceiverOf(enemy)->Attack.Subscribe(this, [&] { ++events; });
    RunUntilHit(1.5f);
    EXPECT_TRUE(playerHits.empty());
    EXPECT_EQ(events, 0) << "no swing starts out of reach";

    MovePlayer(player, {0, 0, 0.4f});
    // Three frames are enough to start a swing but, at about 0.06 s, far short of its impact,
    // which the previous test puts after 0.3 s.
    Frames(3);
    MovePlayer(player, {0, 0, 2});
    RunUntilHit(1.5f);
    EXPECT_GE(events, 1) << "the swing went on (a trigger set again in reach may start another)";
    EXPECT_TRUE(playerHits.empty()) << "its impact found the target gone";
    EXPECT_FALSE(player->Dead());
}

TEST_F(CombatTest, ADeadFighterNeverAttacksAndATargetWithNothingToHurtTakesNothing) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnFighter(Armed(), Armed());
    Player* player = SpawnPlayer({0, 0, 0.3f});
    FollowerOf(enemy)->SetTarget(&player->GetTransform());
    Frames(1);
    DamagableOf(enemy)->TakeDamage(Damage::Infinity());
    // An attack can be stopped in two places: here a new swing is refused, and the direct OnAttack
    // call below stands for a swing whose impact event arrives after the fighter died.
    EXPECT_FALSE(CombatOf(enemy)->TryAttack());
    ReceiverOf(enemy)->OnAttack();
    EXPECT_TRUE(playerHits.empty());
    EXPECT_FALSE(player->Dead());

    Engine::SceneObject* other = SpawnFighter(Armed(), Empty(), {3, 0, 0});
    auto* post = Engine::SceneObject::Create("post");
    // In reach at a distance of 0.3, but a bare object with nothing that can take damage, so the
    // impact must cope with finding no one to hurt.
    post->GetTransform().SetPosition({3, 0, 0.3f});
    FollowerOf(other)->SetTarget(&post->GetTransform());
    Frames(1);
    ReceiverOf(other)->OnAttack();
    EXPECT_TRUE(playerHits.empty());
}

TEST_F(CombatTest, EachArmedHandOrOneAllowedToFightBareStartsAnAttack) {
    ASSERT_TRUE(loaded);
    struct Case {
        const char* name;
        HandConfig left;
        HandConfig right;
        bool attacks;
        bool leftArm;
        int weapons;
    };
    // Being marked as armed is not enough: without a template no weapon appears and no attack
    // starts. A bare hand attacks just when its own flag allows it, with a weapon count of zero.
    const Case cases[] = {
        {"both armed: the right hand's flag wins", Armed(), Armed(), true, false, 2},
        {"left armed", Armed(), Empty(), true, true, 1},
        {"no weapon to spawn", HandConfig{true, nullptr, false}, Empty(), false, false, 0},
        {"bare left hand", Empty(true), Empty(), true, true, 0},
        {"nothing", Empty(), Empty(), false, false, 0},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fighters from earlier rows stay in the scene, so each new one is placed 3 units further
        // along, at x = 3, 6, 9 and so on.
        Engine::SceneObject* enemy = SpawnFighter(c.left, c.right, {x += 3, 0, 0});
        CharacterCombat* combat = CombatOf(enemy);
        EXPECT_EQ(static_cast<int>(combat->EnumerateWeapons().size()), c.weapons);
        EXPECT_EQ(combat->TryAttack(), c.attacks);
        if (c.attacks) {
            // The flag is read only when an attack began, since nothing else in a row sets which
            // arm swings.
            EXPECT_EQ(enemy->GetComponent<Character>()->Animations()->Animator()->GetBool("LeftArm"),
                      c.leftArm);
        }
    }
}

TEST_F(CombatTest, WeaponsAreSpawnedIntoTheHandsHoldersWieldedByTheCharacter) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnFighter(Armed(), Armed(), Engine::Vector3(0), true);
    CharacterCombat* combat = CombatOf(enemy);
    Engine::Animator* rig = RagdollOf(enemy)->PhysicsRig()->Animator();

    // Taken by reference: the same hand is looked at again after its weapon is removed.
    CharacterCombat::Hand& left = combat->TypeToHand(HandSide::Left);
    EXPECT_EQ(&left, &combat->LeftHand());
    EXPECT_EQ(left.Holder(), rig->GetBoneTransform(Engine::HumanBone::LeftHand))
        << "the bone without a holder";
    CharacterCombat::Hand& right = combat->TypeToHand(HandSide::Right);
    ASSERT_TRUE(right.Holder());
    EXPECT_EQ(right.Holder()->Owner().Name(), "Grip") << "a weapon holder below the bone takes the weapon";

    const std::vector<WeaponItemComponent*> weapons = combat->EnumerateWeapons();
    ASSERT_EQ(weapons.size(), 2u);
    // The list is in hand order, left before right.
    EXPECT_EQ(weapons[0], left.Weapon());
    EXPECT_EQ(weapons[1], right.Weapon());
    for (CharacterCombat::Hand* hand : combat->EnumerateHands()) {
        WeaponItemComponent* weapon = hand->Weapon();
        // Weapons hang directly on the holder with no offset and unit local scale, so their
        // placement comes from the holder alone.
        EXPECT_EQ(weapon->GetTransform().Parent(), hand->Holder());
        EXPECT_EQ(weapon->GetTransform().LocalPosition(), Engine::Vector3(0));
        EXPECT_EQ(weapon->GetTransform().LocalScale(), Engine::Vector3(1));
        // This link makes the character the dealer of the damage its weapon causes.
        EXPECT_EQ(weapon->Damagable(), DamagableOf(enemy)) << "the character deals what its weapon hits";
    }

    combat->RemoveWeapon(left);
    Frames(1);
    EXPECT_EQ(left.Weapon(), nullptr);
    // The emptied hand is left out of the list rather than appearing as a null entry, so callers
    // can use each element directly.
    ASSERT_EQ(combat->EnumerateWeapons().size(), 1u);
    // The value 2 matches neither side, and the lookup must throw instead of falling back to one
    // of the hands.
    EXPECT_THROW(combat->TypeToHand(static_cast<HandSide>(2)), Engine::OutOfRangeError);
}
