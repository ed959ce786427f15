/*
 * Builds small jointed scenes, steps them in fixed time and checks where the bodies end up and
 * which forces the joints report. The scenes cover a spring chain, a driven bone, a breakable
 * joint and a joint loaded from content and cloned. Results are compared within tolerances, except
 * for the repeated spring run, which must match exactly.
 */
#include "PhysicsTestSupport.h"

using namespace Engine;
using namespace PhysicsTests;

namespace {

class JointTest : public PhysicsTest {
protected:
    // Two free boxes 6 m apart joined by a chain of ten spring-jointed segments, as a rope is
    // built: each segment's spring ties it to the one before, the last one has a second spring to
    // the far box. Returns the final positions of every body after the given steps.
    std::vector<Vector3> PullRope(Engine::Runtime& rt, int steps, bool* allFinite) {
        // Make is not told which runtime to use, so rt must be the one in which
        // SceneObject::Create builds; otherwise rt.Step would not move these bodies. Gravity is
        // off, leaving the springs to do the pulling.
        auto* a = Make("a", {0, 0, 0});
        Rigidbody* ra = Body(a, 1, false);
        Box(a, Vector3(0.5f));
        auto* b = Make("b", {6, 0, 0});
        Rigidbody* rb = Body(b, 1, false);
        Box(b, Vector3(0.5f));
        // The order is box a, the ten segments, then box b. Callers rely on front() and back()
        // being the two boxes.
        std::vector<Rigidbody*> bodies{ra};
        auto tie = [](SceneObject* o, Rigidbody* to) {
            auto* j = o->AddComponent<SpringJoint>();
            j->SetAutoConfigureConnectedAnchor(false);
            j->SetConnectedBody(to);
            j->SetSpring(200);
            j->SetDamper(50);
            return j;
        };
        for (int i = 0; i < 10; ++i) {
            // Segments sit 6/11 m apart, about 0.55: the first at x 0.55 and the last at 5.45,
            // with the boxes at 0 and 6.
            auto* s = Make("segment" + std::to_string(i), {6.0f * (i + 1) / 11, 0, 0});
            Rigidbody* body = Body(s, 1, false);
            body->SetDrag(1);
            body->SetAngularDrag(1);
            Sphere(s, 0.1f);
            // This must come before the body is pushed, while back() is still the previous link;
            // afterwards a segment would be tied to itself.
            tie(s, bodies.back());
            if (i == 9) {
                // The second spring closes the chain, giving eleven springs between twelve bodies.
                tie(s, rb);
            }
            bodies.push_back(body);
        }
        bodies.push_back(rb);
        *allFinite = true;
        for (int i = 0; i < steps; ++i) {
            rt.Step(0.02f);
            // One non-finite value in any step turns the flag false for the rest of the run.
            for (Rigidbody* body : bodies) {
                *allFinite = *allFinite && Finite(body->Position()) && Finite(body->Velocity());
            }
        }
        std::vector<Vector3> out;
        for (Rigidbody* body : bodies) {
            out.push_back(body->Position());
        }
        return out;
    }
};

TEST_F(JointTest, SpringChainPullsTwoFreeBoxesTogether) {
    bool finite = false;
    auto end = PullRope(runtime, 150, &finite);
    EXPECT_TRUE(finite);
    EXPECT_LT(glm::distance(end.front(), end.back()), 4.0f);
    // Both boxes must have moved inwards, so a chain that drags only one of them fails even if the
    // distance shrinks.
    EXPECT_GT(end.front().x, 0.1f);
    EXPECT_LT(end.back().x, 5.9f);

    // Same inputs, same results: a second run in a fresh runtime matches exactly.
    std::vector<Vector3> again;
    {
        // This runtime lives only inside the block; the positions are copied out as values and
        // remain usable after it is gone.
        Engine::Runtime other(Settings());
        bool finite2 = false;
        again = PullRope(other, 150, &finite2);
    }
    ASSERT_EQ(again.size(), end.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        EXPECT_EQ(again[i], end[i]) << "body " << i;
    }
}

TEST_F(JointTest, SlerpDriveTurnsACapsuleBoneToItsTargetAndHoldsIt) {
    auto* parent = Make("parent", {0, 1, 0});
    Body(parent)->SetIsKinematic(true);
    Box(parent, Vector3(0.2f));
    auto* bone = Make("bone", {0, 1.1f, 0}, parent);
    Rigidbody* rb = Body(bone, 2);
    rb->SetAngularDrag(0.05f);
    rb->SetMaxAngularVelocity(30);
    auto* capsule = bone->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.05f);
    capsule->SetHeight(0.4f);
    capsule->SetCenter({0, 0.2f, 0});
    // The capsule starts at the top face of the parent's box, at y 1.1, and would press into it
    // when turned. Contacts would then work against the drive.
    World().IgnoreCollision(capsule, parent->GetComponent<Collider>());

    auto* joint = bone->AddComponent<ConfigurableJoint>();
    joint->SetConnectedBody(parent->GetComponent<Rigidbody>());
    // Locking the three linear axes pins the anchor and leaves rotation to the drive.
    joint->SetXMotion(ConfigurableJointMotion::Locked);
    joint->SetYMotion(ConfigurableJointMotion::Locked);
    joint->SetZMotion(ConfigurableJointMotion::Locked);
    joint->SetRotationDriveMode(RotationDriveMode::Slerp);
    joint->SetSlerpDrive({1500, 50, std::numeric_limits<float>::max()});
    Frames(1);
    const float inertia = rb->InertiaTensor().x;
    // As a rough check, a 2 kg rod 0.4 m long has m x L x L / 12 = 2 x 0.16 / 12, about 0.027,
    // which lies inside these bounds.
    EXPECT_GT(inertia, 0.005f);
    EXPECT_LT(inertia, 0.05f);

    // Target local rotation 60 degrees about z, in the joint's convention (frame is identity):
    // target = inverse(wanted local) * start local.
    const Quaternion wanted = glm::angleAxis(glm::radians(60.0f), Vector3(0, 0, 1));
    // The bone starts with no local rotation, so the product reduces to the inverse alone.
    joint->SetTargetRotation(glm::inverse(wanted));
    // Measures the angle still to go: 60 degrees at the start and 0 once the local rotation equals
    // the wanted one.
    auto error = [&] {
        const Quaternion local = bone->GetTransform().LocalRotation();
        return glm::degrees(glm::angle(glm::normalize(glm::inverse(wanted) * local)));
    };
    // Setting the target must not turn the bone by itself; only stepping does.
    EXPECT_GT(error(), 59.0f);
    Frames(100);
    EXPECT_LT(error(), 1.5f);
    float worst = 0;
    for (int i = 0; i < 500; ++i) {
        runtime.Step(0.02f);
        ASSERT_TRUE(Finite(rb->AngularVelocity()));
        // Keeping the worst error over 500 steps, 10 s, catches a swing that a single final
        // reading could miss.
        worst = std::max(worst, error());
    }
    EXPECT_LT(worst, 1.5f);
    EXPECT_LT(glm::length(rb->AngularVelocity()), 0.05f);
    // The locked anchor stays at the parent's point.
    EXPECT_LT(glm::distance(bone->GetTransform().Position(), Vector3(0, 1.1f, 0)), 0.01f);
}

TEST_F(JointTest, FixedJointBreaksOnceWhenItsForceIsExceeded) {
    auto* o = Make("hanging", {0, 2, 0});
    Rigidbody* rb = Body(o, 1);
    Box(o, Vector3(0.5f));
    // No connected body is set, so the joint holds the box to the world.
    auto* joint = o->AddComponent<FixedJoint>();
    joint->SetBreakForce(50);
    auto* ears = o->AddComponent<Listener>();
    // Unlike the raw pointer, this reference can be tested after the joint is destroyed.
    Ref<FixedJoint> ref(joint);

    Frames(10);
    EXPECT_TRUE(ears->breaks.empty());
    // 1 kg at 9.81 m/s² loads the joint with about 9.81 N, well below the limit of 50.
    EXPECT_NEAR(glm::length(joint->CurrentForce()), 9.81f, 1.0f); // holds the weight
    EXPECT_NEAR(o->GetTransform().Position().y, 2, 0.01f);

    // The 200 N push less the weight leaves about 190 N on the joint, over the limit of 50 and
    // under the 250 checked below.
    rb->AddForce({0, 200, 0});
    Frames(1);
    ASSERT_EQ(ears->breaks.size(), 1u);
    EXPECT_GT(ears->breaks[0], 50);
    EXPECT_LT(ears->breaks[0], 250);
    EXPECT_FALSE(ref); // destroyed at the end of that frame
    EXPECT_EQ(o->GetComponent<FixedJoint>(), nullptr);
    Frames(20);
    EXPECT_EQ(ears->breaks.size(), 1u);
    EXPECT_LT(o->GetTransform().Position().y, 1.8f); // free, it falls
}

TEST_F(JointTest, KinematicMoveDragsAJointedBody) {
    // Authored in content, then cloned: the clone's joint holds the clone's driver.
    Engine::RuntimeSettings settings;
    settings.contentRoot = TV_TEST_DATA_DIR "/EnginePhysics";
    Engine::Runtime rt(settings);
    Scene scene = rt.LoadScene("Scenes/Tow.json");
    ASSERT_TRUE(scene.IsValid());
    ASSERT_EQ(scene.RootCount(), 1);
    SceneObject* tow = scene.RootObjects()[0];
    SceneObject* copy = rt.Instantiate(*tow);
    // Moving the copy 5 m along z keeps the two pairs from touching.
    copy->GetTransform().SetPosition({0, 0, 5});

    struct Pair {
        Rigidbody* driver;
        Rigidbody* dragged;
    };
    std::vector<Pair> pairs;
    for (SceneObject* root : {tow, copy}) {
        Pair p{root->FindChild("Driver")->GetComponent<Rigidbody>(),
               root->FindChild("Dragged")->GetComponent<Rigidbody>()};
        ASSERT_TRUE(p.driver && p.dragged);
        ASSERT_TRUE(p.driver->IsKinematic());
        EXPECT_EQ(p.dragged->Mass(), 2);
        EXPECT_EQ(p.dragged->Constraints(), RigidbodyConstraints::FreezeRotation);
        EXPECT_EQ(p.dragged->GetComponent<FixedJoint>()->ConnectedBody(), p.driver);
        pairs.push_back(p);
    }
    for (int i = 0; i < 40; ++i) {
        for (const Pair& p : pairs) {
            // Each target is relative to the present position, so it must be set once per step: 40
            // x 0.05 = 2 m in all, at 0.05 / 0.02 = 2.5 m/s.
            p.driver->MovePosition(p.driver->Position() + Vector3(0.05f, 0, 0));
        }
        rt.Step(0.02f);
    }
    for (const Pair& p : pairs) {
        const Vector3 driver = p.driver->GetTransform().Position();
        const Vector3 dragged = p.dragged->GetTransform().Position();
        EXPECT_NEAR(driver.x, 2.0f, 1e-4f);
        EXPECT_NEAR(dragged.x - driver.x, 1.0f, 0.05f);
        EXPECT_NEAR(dragged.y, driver.y, 0.01f);
        EXPECT_NEAR(dragged.z, driver.z, 0.01f);
        EXPECT_NEAR(p.dragged->Velocity().x, 2.5f, 0.2f);
    }
    // Index 1 is the clone, which must stay in its own lane while being towed.
    EXPECT_NEAR(pairs[1].dragged->Position().z, 5, 0.01f);
}

} // namespace
