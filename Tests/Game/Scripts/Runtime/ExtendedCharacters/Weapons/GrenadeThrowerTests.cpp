/*
 * Throws grenades from the instantiated weapon prefab and follows them from launch to their return
 * to the pool. The fixture pairs a thrower with a wielder that serves as damage dealer, so tests
 * can compare dealers and colliders. OnAttack merely requests a throw: a frame has to be stepped
 * before ThrownGrenades holds the grenade. From then on the tests step frames and read the
 * grenade's armed state, which turns false once it has exploded or its thrower is gone. The last
 * test runs the whole path against a real Player and a second damageable.
 */
#include <algorithm>

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Rendering/Renderer.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Damage/Team.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Weapons/GrenadeThrower.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItemComponent.h"
#include "GrenadeTestSupport.h"

using namespace GrenadeTests;
using Game::Scripts::Runtime::Team;
using Game::Scripts::Runtime::WeaponItemComponent;
using Game::Scripts::Runtime::Characters::Player;
using Game::Scripts::Runtime::ExtendedCharacters::Weapons::GrenadeThrower;

namespace {

// The wielder stays null until NewThrower has run, so WielderCollider may be called only after it.
// A second NewThrower call would replace the wielder the checks compare against.
class GrenadeThrowerTest : public GrenadeTest {
protected:
    GrenadeThrowerTest() {
        enemies = runtime.Assets().Create<Team>("Enemies");
        players = runtime.Assets().Create<Team>("Players");
    }
    // The shipped grenade-throwing weapon, held by a dealer of the enemies' team.
    GrenadeThrower* NewThrower(Engine::Vector3 at) {
        // The prefab is dereferenced here, which is why the tests assert loaded before they call
        // this.
        Engine::SceneObject* o =
            runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("prefab-weapon-grenade-thrower"));
        o->GetTransform().SetPosition(at);
        // The wielder stands half a unit behind the weapon and has a single collider, the one a
        // throw can be told to ignore.
        wielder = MakeVictim(at + Engine::Vector3(0, 0, -0.5f), {{0, 0, 0}}, false);
        wielder->team = enemies;
        o->GetComponent<WeaponItemComponent>()->Damagable(wielder);
        return o->GetComponent<GrenadeThrower>();
    }
    Engine::Transform* Target(Engine::Vector3 at) {
        auto* target = Engine::SceneObject::Create("target");
        target->GetTransform().SetPosition(at);
        return &target->GetTransform();
    }
    Engine::Collider* WielderCollider() const { return wielder->GetComponentInChildren<Engine::Collider>(); }

    Team* enemies = nullptr;
    Team* players = nullptr;
    Victim* wielder = nullptr;
};

} // namespace

TEST_F(GrenadeThrowerTest, ThrowsAnArmedGrenadeAtFortyFiveDegreesWithItsWieldersDamageInTheNextFrame) {
    ASSERT_TRUE(loaded) << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    // The expected launch speed is derived from gravity, so the test sets it rather than relying
    // on a default.
    Engine::Physics::SetGravity({0, -9.81f, 0});
    GrenadeThrower* thrower = NewThrower({0, 0, 0});
    thrower->SetTarget(Target({10, 0, 0}));
    // The colliders to ignore are handed over with the attack; the grenade must then pass through
    // its own wielder.
    Engine::Collider* const ignore[] = {WielderCollider()};
    thrower->OnAttack(ignore);
    EXPECT_TRUE(thrower->ThrownGrenades().empty()) << "the throw waits for the next frame";
    Frames(1);

    ASSERT_EQ(thrower->ThrownGrenades().size(), 1u);
    Grenade* grenade = thrower->ThrownGrenades()[0].Get();
    EXPECT_TRUE(grenade->Armed());
    const Engine::Vector3 v = grenade->Velocity();
    // The range at 45 degrees on level ground is v * v / g, so 10 units need 9.90 units per
    // second, and 9.90 / sqrt(2) = 7.0 on each axis.
    EXPECT_NEAR(v.x, 7.0f, 0.01f) << "sqrt(9.81 * 10) = 9.90 at 45 degrees over +x";
    EXPECT_NEAR(v.z, 0.0f, 1e-4f);
    // One step of 0.02 s takes 9.81 * 0.02 = 0.196 off the upward speed, hence the wider tolerance
    // than for x.
    EXPECT_NEAR(v.y, 7.0f, 0.2f) << "at most one physics step of gravity since the throw";
    const auto& damage = grenade->Damage();
    EXPECT_FLOAT_EQ(damage.Amount, 35);
    EXPECT_TRUE(damage.BaypassInvulnerabilityDelay);
    EXPECT_EQ(damage.Dealer, wielder);
    EXPECT_FALSE(damage.IsCritical);
    EXPECT_TRUE(
        Engine::Physics::GetIgnoreCollision(grenade->GetComponent<Engine::Collider>(), WielderCollider()));

    // 110 frames of 0.02 s make 2.2 s, past the grenade's delay of 2 s. The raw pointer stays
    // usable because the grenade is pooled, not destroyed.
    Frames(110);
    EXPECT_FALSE(grenade->Armed());
    EXPECT_TRUE(thrower->ThrownGrenades().empty()) << "the thrower forgets a grenade that went back";
    // The ignored pair has to be restored on return, or the next throw of this pooled grenade
    // would still pass through the old wielder.
    EXPECT_FALSE(
        Engine::Physics::GetIgnoreCollision(grenade->GetComponent<Engine::Collider>(), WielderCollider()));
}

TEST_F(GrenadeThrowerTest, AThrowWithoutATargetFailsAndTakesNoGrenade) {
    ASSERT_TRUE(loaded);
    GrenadeThrower* thrower = NewThrower({0, 0, 0});
    thrower->OnAttack({});
    Frames(1);
    EXPECT_TRUE(thrower->ThrownGrenades().empty());
    // The failure is expected as an Exception entry in the log. Were it to escape from OnAttack or
    // the frame, the test itself would fail.
    const auto errors = log.Texts(Engine::LogType::Exception);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("The grenade thrower has no target to throw at") != std::string::npos;
    })) << ::testing::PrintToString(errors);
}

TEST_F(GrenadeThrowerTest, ADestroyedThrowerTakesItsGrenadesBackToThePool) {
    ASSERT_TRUE(loaded);
    GrenadeThrower* thrower = NewThrower({0, 0, 0});
    thrower->SetTarget(Target({4, 0, 0}));
    thrower->OnAttack({});
    Frames(1);
    // The first grenade is still in flight 0.02 s later, so the thrower has to keep track of two
    // at once.
    thrower->OnAttack({});
    Frames(1);
    ASSERT_EQ(thrower->ThrownGrenades().size(), 2u);
    // The references are copied out first, since the thrower's own list goes away with it.
    const Engine::Ref<Grenade> a = thrower->ThrownGrenades()[0];
    const Engine::Ref<Grenade> b = thrower->ThrownGrenades()[1];
    Engine::Destroy(&thrower->Owner());
    Frames(1);
    // A Ref tests false once its object is destroyed. Both must still be alive, which tells a
    // return to the pool from destruction.
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->Armed());
    EXPECT_FALSE(b->Armed());
    EXPECT_FALSE(a->Owner().ActiveSelf());
}

// The whole throw, as a glider enemy makes it at the player standing beside an ally of the enemy.
TEST_F(GrenadeThrowerTest, AGrenadeThrownAtThePlayerArcsBlinksAndExplodesHurtingEachDamageableOnce) {
    ASSERT_TRUE(loaded);
    Engine::Physics::SetGravity({0, -9.81f, 0});
    auto* floor = Engine::SceneObject::Create("floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    // The box is one unit high and centred at -0.5, so its top lies at y = 0, where the player's
    // capsule begins.
    floor->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});

    auto* root = Engine::SceneObject::Create("Player");
    // The object stays inactive until capsule, team and health are set, so activation finds them
    // all in place.
    root->SetActive(false);
    auto* capsule = root->AddComponent<Engine::CapsuleCollider>();
    capsule->SetCenter({0, 0.9f, 0});
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.3f);
    root->AddComponent<Character>();
    Player* player = root->AddComponent<Player>();
    player->SetTeam(players);
    player->SetMaxHealth(100);
    root->SetActive(true);
    // Two colliders on one victim, 0.4 apart, let the explosion find the same damageable twice.
    Victim* bystander = MakeVictim({1, 0.5f, 0}, {{0, 0, 0}, {0, 0.4f, 0}});
    bystander->team = players;
    Frames(2);
    ASSERT_EQ(Player::Instance().GetValue().Get(), player);
    const float health = player->Health();

    GrenadeThrower* thrower = NewThrower({0, 3, 10});
    thrower->SetTarget(&root->GetTransform());
    thrower->OnAttack({});
    Frames(1);
    ASSERT_EQ(thrower->ThrownGrenades().size(), 1u);
    Grenade* grenade = thrower->ThrownGrenades()[0].Get();
    auto* renderer = grenade->Owner().FindChild("Body")->GetComponent<Engine::Renderer>();

    float highest = grenade->GetTransform().Position().y;
    bool blinked = false;
    int frames = 0;
    int playerHits = 0;
    Player::sDamaged.Subscribe(this, [&](const Game::Scripts::Runtime::DamageResult&) { ++playerHits; });
    // The limit of 200 frames, 4 s, makes a grenade that never explodes fail the checks below
    // instead of hanging the test.
    while (grenade->Armed() && frames < 200) {
        Frames(1);
        ++frames;
        // The grenade may have exploded during this very frame; its position and colour then no
        // longer belong to the flight.
        if (grenade->Armed()) {
            highest = std::max(highest, grenade->GetTransform().Position().y);
            const Engine::Color c = renderer->EffectiveColor(0, "_Color");
            blinked = blinked || (c.r == 1 && c.g == 0 && c.b == 0);
        }
    }
    // The event is static and the handler refers to a local counter, so it is removed before any
    // ASSERT below can leave the test early.
    Player::sDamaged.Unsubscribe(this);

    EXPECT_GT(highest, 3.5f) << "the grenade flies an arc above its launch point";
    EXPECT_TRUE(blinked);
    // The frame that made the throw is not counted, so about 100 frames are expected, and the
    // tolerance allows two either way.
    EXPECT_NEAR(0.02f * static_cast<float>(frames), 2.0f, 0.06f) << "it explodes at its delay";
    EXPECT_EQ(playerHits, 1);
    EXPECT_FLOAT_EQ(player->Health(), health - 35);
    ASSERT_EQ(bystander->hits.size(), 1u) << "one hit though two of its colliders were in reach";
    EXPECT_EQ(bystander->hits[0].Dealer, wielder);
    EXPECT_TRUE(wielder->hits.empty()) << "the thrower stands out of reach";
}
