/*
 * Moves a glider along a path between two points, one fixed step after another, and compares its
 * place, acceleration, lean and rope handling with worked values. The fixture builds the object
 * inactive, and a test wakes it with Start or by hand before calling the glider. Activation and
 * deactivation of the actor then start and stop the motion. Gravity is off so that a height
 * changes only where a test turns gravity back on.
 */
#include <cmath>

#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/EquipmentTestSupport.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Glider/Glider.h"
#include "Game/Scripts/Runtime/Rope/Connections/Connection.h"

namespace EquipmentTests {
namespace {

using Game::Scripts::Runtime::ExtendedCharacters::Glider::Glider;

// A glider built in code over a path from (-2, 3, 0) to (2, 3, 0), L = 4, without gravity.
class GliderTest : public EquipmentTest {
protected:
    GliderTest() {
        Engine::Physics::SetGravity(Engine::Vector3(0));
        a = Engine::SceneObject::Create("A");
        a->GetTransform().SetPosition({-2, 3, 0});
        b = Engine::SceneObject::Create("B");
        b->GetTransform().SetPosition({2, 3, 0});
        object = Engine::SceneObject::Create("Glider");
        // The object stays inactive while its collider, body, models and path are put together, so
        // the glider first runs with its path and models already set.
        object->SetActive(false);
        object->AddComponent<Engine::BoxCollider>()->SetSize({1.4f, 0.1f, 0.8f});
        object->AddComponent<Engine::Rigidbody>();
        model = Engine::SceneObject::Create("Model", object);
        mount = Engine::SceneObject::Create("Mount", model);
        glider = object->AddComponent<Glider>();
        glider->SetPath(&a->GetTransform(), &b->GetTransform());
        glider->SetModels(&mount->GetTransform(), &model->GetTransform());
        // Any report of a connection that is not finite fails the running test at once, while the
        // counter lets a test check how many reports came.
        glider->RopeConntected.Subscribe(this, [this](const Game::Scripts::Runtime::Connection& c) {
            EXPECT_TRUE(c.IsFinite());
            ++ropesConnected;
        });
    }
    void Start() {
        object->SetActive(true);
        Frames(1);
    }
    float X() const { return object->GetTransform().Position().x; }

    Engine::SceneObject* a = nullptr;
    Engine::SceneObject* b = nullptr;
    Engine::SceneObject* object = nullptr;
    Engine::SceneObject* model = nullptr;
    Engine::SceneObject* mount = nullptr;
    Glider* glider = nullptr;
    int ropesConnected = 0;
};

TEST_F(GliderTest, StartsHalfWayAndItsFirstStepReachesBEvenWhilePausedAndStill) {
    object->SetActive(true);
    // A step of no time lets the object start without moving it on, so the start placement can be
    // read before the first real step replaces it.
    runtime.Step(0.0f);
    EXPECT_TRUE(glider->Paused());
    EXPECT_TRUE(glider->Rigidbody()->IsKinematic());
    EXPECT_NEAR(glider->DistanceTravelled(), 2, 1e-5f);
    EXPECT_NEAR(X(), 0, 1e-5f) << "placed at the start fraction between the points";
    Frames(1);
    // Distance travelled is measured over a whole swing, there and back, which is 8 for a path of
    // 4. The start value of 2 is a quarter of that, so the first step puts the glider at x = 2
    // although nothing has accelerated it.
    EXPECT_EQ(glider->Acceleration(), 0);
    EXPECT_NEAR(X(), 2, 1e-4f) << "half the path length of travel is a quarter of a swing: point B";
    EXPECT_NEAR(object->GetTransform().Position().y, 3, 1e-5f);
}

TEST_F(GliderTest, AtFullSpeedAPathOfFourSwingsOnceEveryOnePointSixSeconds) {
    Start();
    glider->OnActorActivated();
    Frames(60); // the acceleration grows to its maximum of 5 within one second
    ASSERT_FLOAT_EQ(glider->Acceleration(), 5);
    const float s0 = glider->DistanceTravelled();
    const float x0 = X();
    Frames(40);
    // Adding 8 before the remainder keeps the result right when the distance wraps at a full
    // swing. From 6 it runs on to 10, which wraps to 2, and 2 - 6 + 8 is 4, the same as without a
    // wrap.
    EXPECT_NEAR(std::fmod(glider->DistanceTravelled() - s0 + 8, 8.0f), 4, 1e-3f) << "5 per second for 0.8 s";
    EXPECT_NEAR(X(), -x0, 1e-3f) << "half a swing later it is mirrored about the middle";
    Frames(40);
    EXPECT_NEAR(X(), x0, 1e-3f);
    // Eighty frames cover one more full swing, so both ends of the path are passed while the
    // bounds are checked.
    for (int i = 0; i < 80; ++i) {
        Frames(1);
        EXPECT_GE(X(), -2 - 1e-4f);
        EXPECT_LE(X(), 2 + 1e-4f);
    }
}

TEST_F(GliderTest, PausedItSlowsToAStopAndItsLeanFadesBackToUpright) {
    Start();
    glider->OnActorActivated();
    Frames(60);
    EXPECT_GT(glm::length(glider->Tilt()), 0.001f) << "moving, it leans into its motion";
    EXPECT_LT(glm::dot(object->GetTransform().Up(), Engine::Vectors::Up), 1 - 1e-7f);

    glider->OnActorDeactivated();
    EXPECT_TRUE(glider->Paused());
    Frames(30); // 10 per second takes 5 away within half a second
    EXPECT_EQ(glider->Acceleration(), 0);
    const float x = X();
    Frames(60);
    EXPECT_NEAR(X(), x, 1e-5f);
    EXPECT_LT(glm::length(glider->Tilt()), 1e-4f);
    EXPECT_NEAR(glm::dot(object->GetTransform().Up(), Engine::Vectors::Up), 1, 1e-4f);
}

TEST_F(GliderTest, TheModelFacesTheTargetHeadingWhateverTheGlidersLean) {
    Start();
    glider->TargetYRotation = 90;
    glider->OnActorActivated();
    Frames(60);
    const Engine::Vector3 forward = model->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1, 0.02f) << "a heading of 90 degrees looks along +x";
    // A tolerance of 0.02 here allows the heading to be off by about one degree.
    EXPECT_NEAR(forward.z, 0, 0.02f);
}

TEST_F(GliderTest, MountingParentsTheRiderAtTheMountPoint) {
    Start();
    auto* rider = Engine::SceneObject::Create("Rider");
    // The rider starts far from the glider, so a local position of zero proves that mounting moved
    // it and did not just change its parent.
    rider->GetTransform().SetPosition({9, 9, 9});
    auto* character = rider->AddComponent<Character>();
    glider->MountCharacter(character);
    EXPECT_EQ(rider->Parent(), mount);
    EXPECT_EQ(rider->GetTransform().LocalPosition(), Engine::Vector3(0));
    glider->OnActorActivated();
    Frames(20);
    EXPECT_NEAR(glm::distance(rider->GetTransform().Position(), mount->GetTransform().Position()), 0, 1e-5f);
}

TEST_F(GliderTest, OnlyARopeTiedAtBothEndsIsReportedAndTheGliderFallsWhenLetGo) {
    Start();
    EXPECT_EQ(glider->GetRopetAgent(), glider);
    EXPECT_EQ(glider->ConnectionConfig(), Game::Scripts::Runtime::ConnectionConfig(false, 0.5f));
    Rope* rope = Tie(glider->Rigidbody(), {0, 6, 0}, false);
    EXPECT_EQ(ropesConnected, 0) << "a rope hanging from the gun";
    EXPECT_EQ(StaticMeshesUnder(rope->CurrentConnection()->B().ConnectedAnchor.Get()), 1);
    // The new connection takes over the glider's end of the hanging rope and gives it a post as
    // its other end. That makes it finite, which is what raises the report.
    rope->MakeConnection(ConnectionPoint::Static(Post({4, 0, 0}), {4, 0, 0}, {0, 1, 0}),
                         rope->CurrentConnection()->B().OriginalPoint, true);
    EXPECT_EQ(ropesConnected, 1);
    rope->DestroyConnection();
    Frames(2); // standing still, so it lets go without speed

    Engine::Physics::SetGravity({0, -9.81f, 0});
    // Twenty frames of 0.02 s are 0.4 s of fall, about 0.78 m at 9.81, so a drop of 0.2 m leaves a
    // wide margin and still cannot come from a glider that hangs on.
    glider->BecameNonKinematic();
    const float y = object->GetTransform().Position().y;
    Frames(20);
    EXPECT_LT(object->GetTransform().Position().y, y - 0.2f);
}

} // namespace
} // namespace EquipmentTests
