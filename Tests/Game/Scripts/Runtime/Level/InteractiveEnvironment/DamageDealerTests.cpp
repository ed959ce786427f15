#include <cmath>
#include <limits>

#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/DamageDealer.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/DeathWall.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/SpikeWall.h"
#include "HazardPropsSupport.h"

namespace HazardPropsTests {

using Game::Scripts::Runtime::Level::InteractiveEnvironment::DamageDealer;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::DeathWall;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::SpikeWall;

class DealerTest : public PropsTest {
protected:
    // A kinematic trigger dealer far from the victims, so only the calls the test makes count.
    DamageDealer* MakeDealer(bool useTrigger, Engine::Vector3 at = Engine::Vector3(0, 0, 100)) {
        auto* o = Make("Dealer", at);
        o->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(1));
        o->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto* dealer = o->AddComponent<DamageDealer>();
        // The flag picks which callback pair the dealer listens to; the other pair is ignored. The
        // interval of 0.25 s equals four frames of 1/16 s, or a single frame of 0.25 s, and the
        // tests use both.
        dealer->SetUseTrigger(useTrigger);
        dealer->SetDamageInterval(0.25f);
        dealer->SetDamage(10);
        return dealer;
    }
    // Looks on the component's own object and dereferences the result, so that object must carry a
    // collider itself, not on a child.
    static Engine::Collider& ColliderOf(Engine::Component* c) { return *c->GetComponent<Engine::Collider>(); }
};

// Frames of 1/16 s against an interval of 1/4 s, both exact in binary.
TEST_F(DealerTest, HitsAtTheIntervalAndOnlyASuccessRestartsIt) {
    DamageDealer* dealer = MakeDealer(true);
    Victim* a = MakeVictim("A", {0, 0, 0});
    Victim* b = MakeVictim("B", {5, 0, 0});
    Victim* refusing = MakeVictim("Refusing", {-5, 0, 0});
    refusing->refuse = true;
    int dealt = 0;
    // Counts successful hits one by one rather than passes: a pass that hits both A and B adds
    // two.
    dealer->DamagedDealt.Subscribe(this, [&](const DamageResult&) { ++dealt; });

    enum Action { None, TouchA, TouchB, TouchRefusing, LeaveA, LeaveB, LeaveRefusing };
    struct Row {
        const char* what;
        Action action;
        // The hit counts are running totals since the start of the test, while lastResults is the
        // size of the latest pass. It keeps its value through frames in which no pass is due, even
        // when nobody is touching any more.
        std::size_t hitsA, hitsB, lastResults;
    };
    // The rows form one timeline and can't be reordered or run alone. Passes land on frames 1, 5,
    // 9 and 13, four frames apart. The refused pass on frame 17 leaves the interval expired, so A
    // is hit on frame 18 rather than 21. Frame 19 falls inside the interval started by that hit,
    // so the result count stays at 1.
    const Row rows[] = {
        {"the first touch after a quiet period is hit in the same frame", TouchA, 1, 0, 1},
        {"1/16 s", None, 1, 0, 1},
        {"2/16 s", None, 1, 0, 1},
        {"3/16 s", None, 1, 0, 1},
        {"the interval has passed", None, 2, 0, 1},
        {"a second toucher waits for the running interval", TouchB, 2, 0, 1},
        {"2/16 s", None, 2, 0, 1},
        {"3/16 s", None, 2, 0, 1},
        {"both in one pass", None, 3, 1, 2},
        {"a leaver is hit no more", LeaveA, 3, 1, 2},
        {"2/16 s", None, 3, 1, 2},
        {"3/16 s", None, 3, 1, 2},
        {"the one left is hit alone", None, 3, 2, 1},
        {"everyone gone", LeaveB, 3, 2, 1},
        {"2/16 s", None, 3, 2, 1},
        {"3/16 s", None, 3, 2, 1},
        {"a refused pass clears the results", TouchRefusing, 3, 2, 0},
        {"and does not restart the interval: the next toucher is hit at once", TouchA, 4, 2, 1},
        {"the refusing one stays, refusing", LeaveA, 4, 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The action comes before the frame, so a touch made in a row can already be hit in that
        // same row.
        switch (row.action) {
        case TouchA:
            dealer->OnTriggerEnter(ColliderOf(a));
            break;
        case TouchB:
            dealer->OnTriggerEnter(ColliderOf(b));
            break;
        case TouchRefusing:
            dealer->OnTriggerEnter(ColliderOf(refusing));
            break;
        case LeaveA:
            dealer->OnTriggerExit(ColliderOf(a));
            break;
        case LeaveB:
            dealer->OnTriggerExit(ColliderOf(b));
            break;
        case LeaveRefusing:
            dealer->OnTriggerExit(ColliderOf(refusing));
            break;
        case None:
            break;
        }
        Frames(1, 1.0f / 16);
        EXPECT_EQ(a->hits.size(), row.hitsA);
        EXPECT_EQ(b->hits.size(), row.hitsB);
        EXPECT_EQ(dealer->GetLastDamageResults().size(), row.lastResults);
    }
    // Four hits on A and two on B; the refused pass raises no event.
    EXPECT_EQ(dealt, 6);
    EXPECT_TRUE(refusing->hits.empty());
    // Each hit carries the dealer's amount, names it and does not bypass invulnerability.
    for (const Damage& hit : a->hits) {
        EXPECT_FLOAT_EQ(hit.Amount, 10);
        EXPECT_EQ(hit.Dealer, dealer);
        EXPECT_FALSE(hit.BaypassInvulnerabilityDelay);
        EXPECT_FALSE(hit.IsCritical);
        EXPECT_EQ(hit.Position, a->GetDamagablePosition());
    }
    // The handler holds a reference to the local counter, so it has to go before the counter does.
    dealer->DamagedDealt.Unsubscribe(this);
}

TEST_F(DealerTest, OneCharacterThroughSeveralCollidersIsOneEntryAndTheModeChoosesTheCallbacks) {
    DamageDealer* dealer = MakeDealer(false);
    // A character: the damagable at the root, colliders on two children.
    auto* root = Make("Character", {0, 0, 0});
    Victim* victim = root->AddComponent<Victim>();
    auto* left = Make("Left", {-1, 0, 0}, root);
    auto* right = Make("Right", {1, 0, 0}, root);
    auto* leftCollider = left->AddComponent<Engine::BoxCollider>();
    auto* rightCollider = right->AddComponent<Engine::BoxCollider>();
    auto* stranger = Make("Stranger", {3, 0, 0})->AddComponent<Engine::BoxCollider>();

    // Builds the collision as seen by the dealer. An empty point list is allowed and stands for a
    // contact without any known position.
    auto collision = [](Engine::Collider* with, std::vector<Engine::Vector3> points) {
        Engine::Collision c;
        c.collider = with;
        c.gameObject = &with->Owner();
        for (Engine::Vector3 p : points) {
            c.contacts.push_back({p, {0, 1, 0}, nullptr, with, 0});
        }
        return c;
    };
    // Triggers do not count for a collision dealer, nor objects without a damagable.
    dealer->OnTriggerEnter(*leftCollider);
    dealer->OnCollisionEnter(collision(stranger, {{3, 0, 0}}));
    EXPECT_TRUE(dealer->CurrentDamagables().empty());

    dealer->OnCollisionEnter(collision(leftCollider, {{-1, 0.5f, 0}, {-1, 0.4f, 0}}));
    dealer->OnCollisionEnter(collision(rightCollider, {}));
    // Two touches through different colliders resolve to the same damagable on the parent, so the
    // list holds it once and a pass hits it once.
    ASSERT_EQ(dealer->CurrentDamagables(), std::vector<IDamagable*>{victim});
    Frames(1);
    // The later touch overwrote the position; without contacts it is the damagable's own.
    ASSERT_EQ(victim->hits.size(), 1u);
    EXPECT_EQ(victim->hits[0].Position, victim->GetDamagablePosition());

    dealer->OnCollisionEnter(collision(leftCollider, {{-1, 0.5f, 0}, {-1, 0.4f, 0}}));
    // One long frame covers the whole interval, so the second hit falls due in it. The repeated
    // touch just before replaced the stored position, and of its two points the one at height 0.5
    // is used.
    Frames(1, 0.25f);
    ASSERT_EQ(victim->hits.size(), 2u);
    EXPECT_EQ(victim->hits[1].Position, Engine::Vector3(-1, 0.5f, 0)) << "the first contact point";

    // Leaving through one collider removes the character.
    dealer->OnCollisionExit(collision(rightCollider, {}));
    EXPECT_TRUE(dealer->CurrentDamagables().empty());

    // A trigger dealer hears triggers only.
    DamageDealer* triggerDealer = MakeDealer(true, {0, 0, -100});
    triggerDealer->OnCollisionEnter(collision(leftCollider, {{-1, 0, 0}}));
    EXPECT_TRUE(triggerDealer->CurrentDamagables().empty());
    triggerDealer->OnTriggerEnter(*rightCollider);
    EXPECT_EQ(triggerDealer->CurrentDamagables(), std::vector<IDamagable*>{victim});
}

TEST_F(DealerTest, ARealContactIsHitAtItsFirstContactPoint) {
    // The dealer sits at the origin as a 1 m cube, so its top face is at y 0.5, the height
    // expected below.
    DamageDealer* dealer = MakeDealer(false, {0, 0, 0});
    Victim* victim = MakeVictim("Falling", {0, 2, 0}, false);
    victim->GetComponent<Engine::Rigidbody>()->SetVelocity({0, -5, 0});
    // Stops at the first hit, so the recorded position belongs to the first contact; the limit of
    // 60 frames keeps a missed contact from looping forever.
    for (int i = 0; i < 60 && victim->hits.empty(); ++i) {
        Frames(1);
    }
    ASSERT_FALSE(victim->hits.empty());
    // On the dealer's top face, not at the victim's centre.
    EXPECT_NEAR(victim->hits[0].Position.y, 0.5f, 0.05f);
    EXPECT_EQ(dealer->CurrentDamagables(), std::vector<IDamagable*>{victim});
}

// Fault: a damagable destroyed while it touched was kept and called through a dangling pointer.
TEST_F(DealerTest, ADamagableDestroyedWhileTouchingIsDroppedAndNeverCalled) {
    DamageDealer* dealer = MakeDealer(true);
    Victim* gone = MakeVictim("Gone", {0, 0, 0});
    Victim* stays = MakeVictim("Stays", {5, 0, 0});
    dealer->OnTriggerEnter(ColliderOf(gone));
    dealer->OnTriggerEnter(ColliderOf(stays));
    Frames(1);
    // The test sends no exit for this victim, so the destruction alone must take it off the list.
    Engine::Destroy(&gone->Owner());
    Frames(1);
    // The frame before this one lets the destruction take effect and is too short to complete the
    // interval. This one completes it, giving the survivor its second hit and the pass a single
    // result.
    Frames(1, 0.25f);
    EXPECT_EQ(dealer->CurrentDamagables(), std::vector<IDamagable*>{stays});
    EXPECT_EQ(stays->hits.size(), 2u);
    ASSERT_EQ(dealer->GetLastDamageResults().size(), 1u);
    EXPECT_EQ(dealer->GetLastDamageResults()[0].Victum, stays);
}

TEST_F(DealerTest, ThePropsRefuseEveryHitAndChangeNothing) {
    Team* team = Team::Default();
    DamageDealer* dealer = MakeDealer(true);
    dealer->SetTeam(team);
    auto* wallObject = Make("DeathWall", {0, 0, -50});
    wallObject->AddComponent<Engine::BoxCollider>();
    auto* wall = wallObject->AddComponent<DeathWall>();
    Frames(1);
    // Both props are damagables themselves, so other dealers can find them. Even infinite damage
    // has to come back unsuccessful, with no victim named and the prop still alive.
    IDamagable* props[] = {dealer, wall};
    for (IDamagable* prop : props) {
        const DamageResult result = prop->TakeDamage(Damage::Infinity());
        EXPECT_FALSE(result.Successful);
        EXPECT_EQ(result.Victum, nullptr);
        EXPECT_FALSE(prop->Dead());
        EXPECT_EQ(prop->GetDamagable(), prop);
    }
    EXPECT_EQ(dealer->GetTeam(), team);
    EXPECT_EQ(wall->GetTeam(), nullptr);
    EXPECT_EQ(dealer->GetDamagablePosition(), Engine::Vector3(0, 0, 100));
    EXPECT_EQ(wall->GetDamagablePosition(), Engine::Vector3(0, 0, -50));
}

// Wires a spike wall to a trigger dealer and to a separate plane object whose transform gives the
// direction of the pull. The dealer stays 100 m away, so victims are reported to it by hand.
class SpikeWallTest : public DealerTest {
protected:
    SpikeWallTest() {
        dealer = MakeDealer(true);
        auto* plane = Make("Plane", {0, 0, 0});
        auto* o = Make("SpikeWall", {0, 0, 0});
        // Creation subscribes to the dealer: author the fields while the object is off.
        o->SetActive(false);
        wall = o->AddComponent<SpikeWall>();
        wall->SetDamageDealer(dealer);
        wall->SetNormalPlane(&plane->GetTransform());
        wall->SetAttractForce(1);
        // A velocity change ignores mass, so a force of 1 means 1 m/s per physics step for every
        // body, which makes the expected speeds easy to derive.
        wall->SetForceMode(Engine::ForceMode::VelocityChange);
        o->SetActive(true);
    }
    // A victim at the root with dynamic bodies on children at the given heights above the plane
    // (the plane's normal is +Z).
    Victim* MakeCharacter(const std::string& name, std::initializer_list<float> depths) {
        auto* root = Make(name, {0, 0, 0});
        auto* victim = root->AddComponent<Victim>();
        // The root's own trigger collider is what the tests hand to the dealer; the bodies that
        // get pulled are on the children.
        root->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        int i = 0;
        for (float z : depths) {
            // Parts of one character stand 2 m apart along x, far more than their 0.1 m radius, so
            // they don't push each other and disturb the measured velocities.
            auto* part = Make(name + std::to_string(i), {static_cast<float>(i) * 2, 5, z}, root);
            part->AddComponent<Engine::SphereCollider>()->SetRadius(0.1f);
            part->AddComponent<Engine::Rigidbody>();
            ++i;
        }
        return victim;
    }
    // The root has no body of its own, so the result holds just the parts, and the tests index it
    // in the order the depths were given.
    static std::vector<Engine::Rigidbody*> Bodies(Victim* v) {
        auto all = v->Owner().GetComponentsInChildren<Engine::Rigidbody>();
        return all;
    }

    DamageDealer* dealer = nullptr;
    SpikeWall* wall = nullptr;
};

TEST_F(SpikeWallTest, VictimsArePulledTowardThePlaneForGoodAndNotWhenOnIt) {
    Victim* victim = MakeCharacter("Victim", {2, -3, 0});
    Victim* bystander = MakeCharacter("Bystander", {2});
    dealer->OnTriggerEnter(*victim->GetComponent<Engine::Collider>());
    Frames(1);
    ASSERT_EQ(wall->Victims(), std::vector<IDamagable*>{victim});
    // It leaves the dealer, and "dies" (refuses from now on): still a victim.
    dealer->OnTriggerExit(*victim->GetComponent<Engine::Collider>());
    victim->refuse = true;
    // Clears the speed gained in the earlier frame, so that what is measured next comes from a
    // single further step, after the victim has left the dealer.
    for (Engine::Rigidbody* body : Bodies(victim)) {
        body->SetVelocity(Engine::Vector3(0));
    }
    Frames(1);
    const auto bodies = Bodies(victim);
    ASSERT_EQ(bodies.size(), 3u);
    // One step's velocity change of 1 m/s toward the plane along its normal; nothing sideways.
    EXPECT_LT(bodies[0]->Velocity().z, -0.5f);
    EXPECT_GT(bodies[1]->Velocity().z, 0.5f);
    EXPECT_FLOAT_EQ(glm::length(bodies[2]->Velocity()), 0);
    for (Engine::Rigidbody* body : bodies) {
        EXPECT_NEAR(body->Velocity().x, 0, 1e-5f);
        EXPECT_NEAR(body->Velocity().y, 0, 1e-5f);
    }
    EXPECT_FLOAT_EQ(glm::length(Bodies(bystander)[0]->Velocity()), 0) << "never hit, never pulled";
}

// Fault: a victim destroyed after it was hit stayed in the set as a dangling pointer.
TEST_F(SpikeWallTest, ADestroyedVictimIsDropped) {
    Victim* gone = MakeCharacter("Gone", {1});
    Victim* stays = MakeCharacter("Stays", {1});
    dealer->OnTriggerEnter(*gone->GetComponent<Engine::Collider>());
    dealer->OnTriggerEnter(*stays->GetComponent<Engine::Collider>());
    Frames(1);
    ASSERT_EQ(wall->Victims().size(), 2u);
    Engine::Destroy(&gone->Owner());
    Frames(3);
    EXPECT_EQ(wall->Victims(), std::vector<IDamagable*>{stays});
    // Dropping the destroyed victim must not stop the pull on the remaining one, which starts at z
    // 1 and so moves toward negative z.
    EXPECT_LT(Bodies(stays)[0]->Velocity().z, 0);
}

TEST_F(SpikeWallTest, ADestroyedDealerLeavesTheWallStanding) {
    Victim* victim = MakeCharacter("Victim", {1});
    dealer->OnTriggerEnter(*victim->GetComponent<Engine::Collider>());
    Frames(1);
    // The order matters here: the wall is subscribed to the dealer, and the dealer goes first. The
    // wall must keep its victims and later be destroyed without reaching for the dealer. The last
    // frame has no check after it; getting through it is the test.
    Engine::Destroy(&dealer->Owner());
    Frames(2);
    EXPECT_EQ(wall->Victims(), std::vector<IDamagable*>{victim});
    Engine::Destroy(&wall->Owner());
    Frames(1);
}

TEST_F(DealerTest, TheDeathWallKillsWhatEntersBypassingAndNamingItself) {
    auto* o = Make("DeathWall", {0, 0, 0});
    o->AddComponent<Engine::BoxCollider>()->SetSize({4, 1, 4});
    auto* wall = o->AddComponent<DeathWall>();
    Frames(1);
    // The test adds neither a kinematic body nor the trigger flag, so both come from adding the
    // wall component.
    EXPECT_TRUE(o->GetComponent<Engine::Rigidbody>()->IsKinematic());
    EXPECT_TRUE(o->GetComponent<Engine::Collider>()->IsTrigger());
    Victim* victim = MakeVictim("Faller", {0, 3, 0}, false);
    victim->GetComponent<Engine::Rigidbody>()->SetVelocity({0, -10, 0});
    Frames(30);
    // Exactly one hit over all 30 frames, unlike the dealer, which repeats its hits at an
    // interval.
    ASSERT_EQ(victim->hits.size(), 1u);
    const Damage& hit = victim->hits[0];
    // The infinity test accepts either sign, so the comparison with zero is needed to rule out
    // negative infinity.
    EXPECT_TRUE(std::isinf(hit.Amount) && hit.Amount > 0);
    EXPECT_TRUE(hit.BaypassInvulnerabilityDelay);
    EXPECT_EQ(hit.Dealer, wall);
    EXPECT_FALSE(hit.IsCritical);
}

} // namespace HazardPropsTests
