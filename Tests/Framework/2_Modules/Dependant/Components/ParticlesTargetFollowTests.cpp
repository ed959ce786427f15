/*
 * Checks how a follower leads the particles of its own system, and of a linked one, to a point.
 * Tests place particles by hand, step one frame and read the positions back; as the particles have
 * no velocity and nothing is emitted, any movement comes from the follower. The point comes from
 * the target, from a function or from a conversion between cameras, depending on the override
 * type. The last two tests leave particles out and ask for the source's validity or the final
 * point directly.
 */
#include "ComponentsTestSupport.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Particles/ParticlesTargetFollow.h"

namespace ComponentsTests {
namespace {

using Tavrin::Components::Runtime::ParticlesTargetFollow;
using OverrideType = ParticlesTargetFollow::OverrideType;
using Engine::Vector3;

// Compares each axis by itself, so a failure names the one that is off. The tolerance leaves room
// for float rounding in the curve and camera maths.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A quiet particle system (nothing emitted, nothing moves by itself) with a follower.
class FollowTest : public RuntimeTest {
protected:
    FollowTest() {
        // A square screen gives the cameras an aspect of 1 on any machine. The base class resets
        // the platform before this runs and again after the test, so the size does not carry over.
        Engine::Platform::SetScreenSize({1000, 1000});
        auto* object = Engine::SceneObject::Create("Keys");
        // Kept off until both components are added and set up, so the system is already quiet when
        // the object is switched on.
        object->SetActive(false);
        system = Quiet(object);
        follow = object->AddComponent<ParticlesTargetFollow>();
        object->SetActive(true);
        target = &Engine::SceneObject::Create("Counter")->GetTransform();
        target->SetPosition({10, 0, 0});
    }
    // World space means the positions tests write and read are world positions, unless a test
    // switches the system to Local.
    static Engine::ParticleSystem* Quiet(Engine::SceneObject* object) {
        auto* s = object->AddComponent<Engine::ParticleSystem>();
        s->playOnCreate = false;
        s->rateOverTime = 0;
        s->simulationSpace = Engine::SimulationSpace::World;
        return s;
    }
    // By default the particle is halfway through a life of 1 s. The 0.5 s left is far longer than
    // the single frame of 1/60 s, so it is still there to be checked.
    static Engine::Particle At(Vector3 position, float start = 1, float remaining = 0.5f) {
        Engine::Particle p;
        p.position = position;
        p.velocity = Vector3(0);
        p.startLifetime = start;
        p.remainingLifetime = remaining;
        return p;
    }
    Engine::Camera* MakeCamera(const std::string& name, Vector3 position) {
        auto* c = Engine::SceneObject::Create(name)->AddComponent<Engine::Camera>();
        c->GetTransform().SetPosition(position);
        return c;
    }

    Engine::ParticleSystem* system = nullptr;
    ParticlesTargetFollow* follow = nullptr;
    Engine::Transform* target = nullptr;
};

TEST_F(FollowTest, MaxParticlesCountIsClampedAndSizesTheBuffers) {
    EXPECT_EQ(follow->BufferSize(), 50u);
    // Both ends of the range are covered: 1000 is cut to 512 and -3 is raised to 0, which leaves
    // empty buffers rather than a negative size. The linked buffer follows the same count.
    follow->SetMaxParticlesCount(1000);
    EXPECT_EQ(follow->MaxParticlesCount(), 512);
    EXPECT_EQ(follow->BufferSize(), 512u);
    EXPECT_EQ(follow->LinkedBufferSize(), 512u);
    follow->SetMaxParticlesCount(-3);
    EXPECT_EQ(follow->BufferSize(), 0u);
    // No test hands the system over; the follower finds the one on its own object.
    EXPECT_EQ(follow->TargetedParticleSystem(), system);
}

TEST_F(FollowTest, ParticlesMoveByTheCurveRaisedToThreeTimesTheirLifetime) {
    follow->SetTarget(target);
    // Curve 1: the particle lands on the target whatever its age.
    follow->SetPositionOverLifetime(Engine::AnimationCurve::Constant(0, 1, 1));
    // The second particle starts with a life of 2 s and has 0.05 s left, about three frames, so it
    // survives the step. A weight of 1 raised to any power is still 1, so both land on the target.
    system->SetParticles({At({0, 0, 0}), At({0, 5, 0}, 2, 0.05f)}, 2);
    Frames(1);
    ASSERT_EQ(system->ParticleCount(), 2);
    ExpectNear(system->Particles()[0].position, {10, 0, 0});
    ExpectNear(system->Particles()[1].position, {10, 0, 0});
    // Curve 0: nothing moves.
    follow->SetPositionOverLifetime(Engine::AnimationCurve::Constant(0, 1, 0));
    system->SetParticles({At({1, 2, 3})}, 1);
    Frames(1);
    ExpectNear(system->Particles()[0].position, {1, 2, 3});
    // Curve 0.5 and a lifetime of 1 s: a weight of 0.5 cubed.
    follow->SetPositionOverLifetime(Engine::AnimationCurve::Constant(0, 1, 0.5f));
    // The exponent is three times the start lifetime, here 3 * 1, not the 0.5 s remaining. The way
    // from 2 to 10 is 8, and 8 * 0.125 moves the particle by 1, to x = 3.
    system->SetParticles({At({2, 0, 0})}, 1);
    Frames(1);
    ExpectNear(system->Particles()[0].position, {2 + 8 * 0.125f, 0, 0});
    // A scripted source without a target still leads the particles.
    follow->SetTarget(nullptr);
    // Setting the function also switches the override type to Scripted, so the missing target no
    // longer matters.
    follow->SetPositionOverride([](Engine::Transform*) { return Vector3(0, 0, 7); });
    follow->SetPositionOverLifetime(Engine::AnimationCurve::Constant(0, 1, 1));
    system->SetParticles({At({1, 1, 1})}, 1);
    Frames(1);
    ExpectNear(system->Particles()[0].position, {0, 0, 7});
}

TEST_F(FollowTest, TheTargetIsTakenIntoTheSystemsSpaceAndLinkedParticlesFollow) {
    follow->SetTarget(target);
    follow->SetPositionOverLifetime(Engine::AnimationCurve::Constant(0, 1, 1));
    // With the object at x = 4 and the target at x = 10, the target lies at x = 6 in local space.
    follow->GetTransform().SetPosition({4, 0, 0});
    system->simulationSpace = Engine::SimulationSpace::Local;
    auto* linked = Quiet(Engine::SceneObject::Create("Glow"));
    follow->SetLinkedParticleSystem(linked);
    // The remaining lifetime differs from the 0.4 s of the main particles, so the test can tell
    // whether it is taken over. Left alone, it would still be near 0.88 s after the frame.
    linked->SetParticles({At({0, 0, 0}, 1, 0.9f)}, 1);
    // Two particles against one in the linked system: the follower fills just as many as both
    // have.
    system->SetParticles({At({0, 0, 0}, 1, 0.4f), At({0, 1, 0}, 1, 0.4f)}, 2);
    Frames(1);
    // The target in the object's local space.
    ExpectNear(system->Particles()[0].position, {6, 0, 0});
    ASSERT_EQ(linked->ParticleCount(), 1) << "the smaller of the two counts";
    // The linked system stays in World space yet gets the same 6, so the position is copied as it
    // is, with no conversion between the two spaces.
    ExpectNear(linked->Particles()[0].position, {6, 0, 0});
    EXPECT_LT(linked->Particles()[0].remainingLifetime, 0.41f) << "the lifetime is taken over too";
}

TEST_F(FollowTest, PositionSourcesAndOverrides) {
    // Both cameras sit in the same place, as this test asks whether they are set and not what they
    // see.
    Engine::Camera* a = MakeCamera("A", {0, 0, 0});
    Engine::Camera* b = MakeCamera("B", {0, 0, 0});
    struct Case {
        OverrideType type;
        bool target, cameraA, cameraB, function;
        bool valid;
    };
    // Each type has a row that is valid and one that is not. CameraToCamera fails without camera
    // A, while CameraProjection does without it but needs the target. Inputs that the type does
    // not use cannot make up for a missing one.
    const Case cases[] = {
        {OverrideType::None, true, false, false, false, true},
        {OverrideType::None, false, true, true, true, false},
        {OverrideType::Scripted, false, false, false, true, true},
        {OverrideType::Scripted, true, true, true, false, false},
        {OverrideType::CameraToCamera, true, true, true, false, true},
        {OverrideType::CameraToCamera, true, false, true, false, false},
        {OverrideType::CameraProjection, true, false, true, false, true},
        {OverrideType::CameraProjection, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        follow->SetPositionOverride(c.function ? ParticlesTargetFollow::TargetPositionOverride(
                                                     [](Engine::Transform*) { return Vector3(1, 2, 3); })
                                               : nullptr);
        // Has to come after the function is set, because setting or clearing the function changes
        // the type itself and would overwrite the one under test.
        follow->SetPositionOverrideType(c.type);
        follow->SetTarget(c.target ? target : nullptr);
        follow->SetCameraA(c.cameraA ? a : nullptr);
        follow->SetCameraB(c.cameraB ? b : nullptr);
        EXPECT_EQ(follow->HasValidPositionSource(), c.valid) << static_cast<int>(c.type);
    }
    // Setting a function switches to Scripted, clearing it back to None.
    follow->SetPositionOverride(
        [](Engine::Transform* t) { return t ? t->Position() + Vector3(0, 1, 0) : Vector3(0, -1, 0); });
    EXPECT_EQ(follow->PositionOverrideType(), OverrideType::Scripted);
    follow->SetTarget(target);
    // The target's position of (10, 0, 0) plus the function's offset of 1 on y.
    ExpectNear(follow->FinalTargetPosition(), {10, 1, 0});
    // A scripted source needs no target; the function is told there is none.
    follow->SetTarget(nullptr);
    ExpectNear(follow->FinalTargetPosition(), {0, -1, 0});
    // Clearing the function brings the type back to None, which relies on the target. That was set
    // to null above, so asking for the point throws.
    follow->SetPositionOverride(nullptr);
    EXPECT_EQ(follow->PositionOverrideType(), OverrideType::None);
    EXPECT_THROW(follow->FinalTargetPosition(), Engine::NullReferenceError) << "no target to follow";
}

TEST_F(FollowTest, ConversionsBetweenCameras) {
    Engine::Camera* a = MakeCamera("A", {0, 0, 0});
    // The cameras share a direction and stand 100 apart on x, so a point at (2, 1, 10) from A
    // becomes (102, 1, 10) for B. Cut at depth 5, half of 10, the ray from B is halved to (101,
    // 0.5, 5).
    Engine::Camera* b = MakeCamera("B", {100, 0, 0});
    // The same view point and depth in the other camera.
    ExpectNear(ParticlesTargetFollow::ConvertWorldPositionBetweenCameras({2, 1, 10}, *a, *b), {102, 1, 10});
    // On camera B's plane through the source: along B's ray through the same view point.
    ExpectNear(ParticlesTargetFollow::ConvertWorldPositionBetweenCameras({2, 1, 10}, *a, *b, {0, 0, 5}),
               {101, 0.5f, 5});
    // The follower's own position is the source in projection mode.
    follow->SetTarget(target);
    target->SetPosition({2, 1, 10});
    // This position sets the depth of the projection plane, z = 5.
    follow->GetTransform().SetPosition({0, 0, 5});
    follow->SetCameraA(a);
    // The same camera on both sides leaves the projection alone to be seen: the ray from the
    // origin to (2, 1, 10) meets z = 5 at (1, 0.5, 5).
    follow->SetCameraB(a);
    follow->SetPositionOverrideType(OverrideType::CameraProjection);
    ExpectNear(follow->FinalTargetPosition(), {1, 0.5f, 5});
    follow->SetCameraB(b);
    follow->SetPositionOverrideType(OverrideType::CameraToCamera);
    ExpectNear(follow->FinalTargetPosition(), {102, 1, 10});
    // CameraToCamera keeps the target's depth of 10 by default. With this on, the point is moved
    // along B's ray to the follower's plane at z = 5.
    follow->SetKeepProjectionDistance(true);
    ExpectNear(follow->FinalTargetPosition(), {101, 0.5f, 5});
}

} // namespace
} // namespace ComponentsTests
