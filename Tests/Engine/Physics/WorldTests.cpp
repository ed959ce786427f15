/*
 * Steps a physics world and checks what scripts get to see of it: trigger and contact callbacks,
 * ignored collider pairs, refused settings and explosion impulses. The tests build their scene
 * through the fixture's helpers and, where motion matters, advance it with Frames or runtime.Step.
 * Results are read from the journals and collision lists that Listener components fill during
 * those steps, or from the bodies' positions and velocities. An ignore set before the first step
 * must keep a pair from ever reporting, so its place in the setup matters.
 */
#include <limits>

#include "PhysicsTestSupport.h"

using namespace Engine;
using namespace PhysicsTests;

namespace {

class WorldTest : public PhysicsTest {};

TEST_F(WorldTest, TriggersReportEnterAndExitInOrderForTwoMovers) {
    // Shared by the zone and the movers, so the comparison covers the order of callbacks between
    // objects and not just within one.
    std::vector<std::string> journal;
    auto* zone = Make("zone", {0, 0, 0});
    Box(zone)->SetIsTrigger(true);
    zone->AddComponent<Listener>()->journal = &journal;

    auto mover = [&](const std::string& name, Vector3 at) {
        auto* o = Make(name, at);
        Body(o, 1, false)->SetIsKinematic(true);
        Sphere(o, 0.2f);
        o->AddComponent<Listener>()->journal = &journal;
        return o->GetComponent<Rigidbody>();
    };
    Rigidbody* a = mover("a", {-1.2f, 0, 0});
    Rigidbody* b = mover("b", {-2.0f, 0, 0});
    // Already inside on its first step: it is reported too.
    mover("c", {0, 0.1f, 0});

    // The zone's half width 0.5 plus the radius 0.2 puts first touch at x = -0.7 and last at 0.7.
    // At 0.1 a step, a enters after about 5 steps and leaves after about 19, b after about 13 and
    // 27, so the events fall in separate steps and end well before 40. c stays put and has no
    // exit.
    for (int i = 0; i < 40; ++i) {
        a->MovePosition(a->Position() + Vector3(0.1f, 0, 0));
        b->MovePosition(b->Position() + Vector3(0.1f, 0, 0));
        runtime.Step(0.02f);
    }
    const std::vector<std::string> expected = {
        "zone:trigger-enter:c", "c:trigger-enter:zone", // first step
        "zone:trigger-enter:a", "a:trigger-enter:zone", // a reaches x = -0.7
        "zone:trigger-enter:b", "b:trigger-enter:zone", // b reaches x = -0.7
        "zone:trigger-exit:a",  "a:trigger-exit:zone",  // a passes x = 0.7
        "zone:trigger-exit:b",  "b:trigger-exit:zone",
    };
    // An exact match also rules out extra entries: a and b sweep through c on their way, and such
    // kinematic pairs must report nothing.
    EXPECT_EQ(journal, expected);
    // 40 moves of 0.1 from -1.2 give 2.8. Each target starts from Position(), so a move that fell
    // short would leave the sum short too.
    EXPECT_NEAR(a->Position().x, 2.8f, 1e-4f);
}

TEST_F(WorldTest, IgnoredPairsPassThroughAndContactsFaceTheReceiver) {
    // A box 1 high centred at -0.5 has its top at y = 0, so a box of 0.5 resting on it has its
    // centre at 0.25.
    auto* floor = Make("floor", {0, -0.5f, 0});
    BoxCollider* floorBox = Box(floor, {20, 1, 20});
    auto* floorEars = floor->AddComponent<Listener>();

    auto* a = Make("a", {0, 1, 0});
    Body(a);
    Box(a, Vector3(0.5f));
    auto* aEars = a->AddComponent<Listener>();

    auto* b = Make("b", {3, 1, 0});
    Body(b);
    World().IgnoreCollision(Box(b, Vector3(0.5f)), floorBox);

    // One body, two stacked child colliders: the lower one ignores the floor, so the upper one lands.
    auto* c = Make("c", {-3, 1, 0});
    Body(c);
    // low spans y 0.35 to 0.85 and side 0.85 to 1.35. With low passing through, c sinks until side
    // rests on the floor, which shows that an ignore belongs to a collider and not to its whole
    // body.
    auto* low = Make("low", {-3, 0.6f, 0}, c);
    BoxCollider* lowBox = Box(low, Vector3(0.5f));
    auto* side = Make("side", {-3, 1.1f, 0}, c);
    BoxCollider* sideBox = Box(side, Vector3(0.5f));
    auto* cEars = c->AddComponent<Listener>();
    World().IgnoreCollision(lowBox, floorBox);
    // Asked in the reverse order of the call that set it: the pair has no direction.
    EXPECT_TRUE(World().GetIgnoreCollision(floorBox, lowBox));
    EXPECT_FALSE(World().GetIgnoreCollision(floorBox, sideBox));

    Frames(100);
    EXPECT_NEAR(a->GetTransform().Position().y, 0.25f, 0.02f);
    EXPECT_LT(b->GetTransform().Position().y, -3.0f);
    EXPECT_NEAR(side->GetTransform().Position().y, 0.25f, 0.03f);

    ASSERT_FALSE(aEars->enters.empty());
    const Collision& hit = aEars->enters.front();
    EXPECT_EQ(hit.collider, floorBox);
    EXPECT_EQ(hit.rigidbody, nullptr);
    // This has to be the speed of approach, taken before the solver stopped a; afterwards it would
    // be close to zero.
    EXPECT_LT(hit.relativeVelocity.y, -1.0f);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3f); // toward a, the receiver
    // The floor also hears of c's upper box, so a's entry is searched for instead of being
    // expected first.
    bool floorSawA = false;
    for (const Collision& e : floorEars->enters) {
        if (e.gameObject == a) {
            floorSawA = true;
            EXPECT_NEAR(e.contacts.at(0).normal.y, -1, 1e-3f); // toward the floor
            EXPECT_EQ(e.rigidbody, a->GetComponent<Rigidbody>());
        }
        EXPECT_NE(e.gameObject, b);
        EXPECT_NE(e.collider, lowBox);
    }
    EXPECT_TRUE(floorSawA);
    ASSERT_FALSE(cEars->stays.empty());
    for (const Collision& s : cEars->stays) {
        EXPECT_EQ(s.thisCollider, sideBox);
    }

    // Lifting the ignore lets the resting body's lower collider touch again.
    World().IgnoreCollision(lowBox, floorBox, false);
    EXPECT_FALSE(World().GetIgnoreCollision(lowBox, floorBox));
}

TEST_F(WorldTest, SettingsThatCannotWorkAreRefusedNamingTheValueAndTheOldOnesStay) {
    // 9 marks the settings that must survive; every refused attempt below is checked against it.
    PhysicsSettings kept;
    kept.solverIterations = 9;
    World().SetSettings(kept);
    struct Case {
        const char* expected;
        void (*spoil)(PhysicsSettings&);
    };
    // The NaN row matters because NaN < 0 is false: a check for negative values alone would let it
    // in.
    const Case cases[] = {
        {"solverIterations must be 0 or more, not -1", [](PhysicsSettings& s) { s.solverIterations = -1; }},
        {"solverVelocityIterations must be 0 or more, not -3",
         [](PhysicsSettings& s) { s.solverVelocityIterations = -3; }},
        {"contactOffset must be 0 or more, not -0.5", [](PhysicsSettings& s) { s.contactOffset = -0.5f; }},
        {"defaultFriction must be 0 or more, not nan",
         [](PhysicsSettings& s) { s.defaultFriction = std::numeric_limits<float>::quiet_NaN(); }},
        {"defaultBounciness must be 0 or more, not -1", [](PhysicsSettings& s) { s.defaultBounciness = -1; }},
        {"gravity must be finite, not (0, inf, 0)",
         [](PhysicsSettings& s) {
             s.gravity = {0, std::numeric_limits<float>::infinity(), 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        PhysicsSettings bad = kept;
        // A second, valid change rides along with the bad value. If the setter stored fields
        // before finding the fault, gravity would read -1 here, so a refusal has to be all or
        // nothing.
        bad.gravity = {0, -1, 0};
        c.spoil(bad);
        // A fresh capture for each row, so a message from an earlier row cannot satisfy this one.
        LogCapture capture;
        World().SetSettings(bad);
        EXPECT_EQ(World().Settings().solverIterations, 9);
        EXPECT_EQ(World().Gravity(), kept.gravity);
        EXPECT_TRUE(capture.Contains(LogType::Error, c.expected));
    }
    PhysicsSettings zero = kept;
    zero.solverIterations = 0;
    LogCapture capture;
    World().SetSettings(zero);
    EXPECT_EQ(World().Settings().solverIterations, 0) << "no iterations of its own is a working setting";
    EXPECT_EQ(capture.Count(LogType::Error), 0u);
}

TEST_F(WorldTest, ExplosionPushesBodiesAwayWithFalloff) {
    // With mass 1 an impulse equals the change in velocity. The radius 0.25 brings each surface
    // nearer than its centre: 1.25 becomes 1, 2.25 becomes 2, and 4.25 becomes 4, outside the
    // blast radius of 3.
    auto make = [&](const std::string& name, Vector3 at) {
        auto* o = Make(name, at);
        Rigidbody* rb = Body(o, 1, false);
        rb->SetAngularDrag(0);
        Sphere(o, 0.25f);
        return rb;
    };
    Rigidbody* near = make("near", {1.25f, 0, 0});
    Rigidbody* mid = make("mid", {0, 0, -2.25f});
    Rigidbody* far = make("far", {0, 4.25f, 0});
    Frames(1);
    for (Rigidbody* rb : {near, mid, far}) {
        rb->AddExplosionForce(10, {0, 0, 0}, 3, 0, ForceMode::Impulse);
    }
    Frames(1);
    // Distance is taken to the body's surface box: 1 and 2 of a radius of 3.
    EXPECT_NEAR(near->Velocity().x, 10 * (1 - 1.0f / 3), 0.05f);
    // The whole speed equals the x part, about 6.67, so nothing was pushed sideways.
    EXPECT_NEAR(glm::length(near->Velocity()), 10 * (1 - 1.0f / 3), 0.05f);
    EXPECT_NEAR(mid->Velocity().z, -10 * (1 - 2.0f / 3), 0.05f);
    EXPECT_EQ(far->Velocity(), Vector3(0));
    EXPECT_GT(near->Position().x, 1.25f);

    // The upward modifier lifts a body level with the blast.
    Rigidbody* level = make("level", {-1.25f, 0, 0});
    Frames(1);
    level->AddExplosionForce(10, {0, 0, 0}, 3, 1, ForceMode::Impulse);
    Frames(1);
    EXPECT_LT(level->Velocity().x, 0);
    EXPECT_GT(level->Velocity().y, 0);
}

} // namespace

namespace {

// A ball that ignored the floor it sits in: the broadphase turned the pair away, and lifting the
// ignore must bring it back although the two boxes never stopped overlapping.
TEST_F(WorldTest, LiftingAnIgnoreBringsBackAPairThatNeverSeparated) {
    std::vector<std::string> journal;
    auto* floor = Make("floor", {0, 0, 0});
    BoxCollider* floorBox = Box(floor, {10, 1, 10});
    auto* ball = Make("ball", {0, 0.6f, 0});
    // The floor's top is at 0.5 and the ball's lowest point at 0.1, so the two overlap from the
    // start.
    SphereCollider* ballShape = Sphere(ball, 0.5f);
    Body(ball, 1, false);
    ball->AddComponent<Listener>()->journal = &journal;
    World().IgnoreCollision(ballShape, floorBox);
    Frames(3);
    EXPECT_TRUE(journal.empty());
    World().IgnoreCollision(ballShape, floorBox, false);
    Frames(2);
    // Exactly one enter over two steps: the restored pair counts as new once and is not announced
    // again.
    EXPECT_EQ(journal, (std::vector<std::string>{"ball:enter:floor"}));
}

} // namespace
