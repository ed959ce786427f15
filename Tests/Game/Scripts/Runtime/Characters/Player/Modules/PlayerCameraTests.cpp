/*
 * Checks where the player camera looks, how a drag turns its offset axes, how its pivot turns
 * toward a section's enemies and where its aim ray points. The fixture wires the rig by hand on an
 * inactive player and activates it last. A test then feeds in damage, pointer moves or enemy
 * bounds, steps the runtime and reads the resulting transforms or ray. Effects show up after a
 * stepped frame, except for the angle reset on deactivation. The enemy bounds and the platform are
 * static state, so the destructor puts both back.
 */
#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerCamera.h"
#include "Game/Scripts/Runtime/Damage/Team.h"
#include "Game/Scripts/Runtime/Level/Events/SectionsManagerEvents.h"
#include "Game/Scripts/Runtime/UI/AimInputPanel.h"
#include "PlayerTestSupport.h"

using namespace Game::Scripts::Runtime;
using Game::Scripts::Runtime::Characters::Player;
using Game::Scripts::Runtime::Characters::PlayerCamera;

namespace {

// A player whose camera rig is a pivot with a look-at point at (0, 1, 2) below it, two offset axes,
// a main camera, and an aim panel over a 1000 x 2000 screen.
class PlayerCameraTest : public ::testing::Test {
protected:
    PlayerCameraTest() {
        camera = PlayerTests::MakeScreenWithAimPanel();
        enemies = runtime.Assets().Create<Team>("Enemies");
        players = runtime.Assets().Create<Team>("Players");
        root = Engine::SceneObject::Create("Player");
        // Kept inactive while the components are added, so the team, rig, axes and modes are set
        // before the player goes live.
        root->SetActive(false);
        pivot = Engine::SceneObject::Create("Pivot", root);
        xAxis = Engine::SceneObject::Create("XAxis", pivot);
        yAxis = Engine::SceneObject::Create("YAxis", xAxis);
        lookAt = Engine::SceneObject::Create("LookAt", pivot);
        // The player and the pivot stay at the origin, so this local offset is also the world
        // position the tests expect.
        lookAt->GetTransform().SetLocalPosition({0, 1, 2});
        root->AddComponent<Character>();
        player = root->AddComponent<Player>();
        player->SetTeam(players);
        playerCamera = root->AddComponent<PlayerCamera>();
        playerCamera->SetRig(&pivot->GetTransform(), &lookAt->GetTransform(), camera);
        playerCamera->SetAxes(&xAxis->GetTransform(), &yAxis->GetTransform());
        playerCamera->SetModes(true, true);
        root->SetActive(true);
        Frame();
    }
    // This body runs before the members are destroyed, so the runtime still exists while the
    // static state is put back.
    ~PlayerCameraTest() override {
        Level::SectionsManagerEvents::SetCurrentSectionEnemiesBounds(
            Level::SectionsManagerEvents::EmptyEnemiesBounds());
        Engine::Platform::Reset();
    }
    void Frame(float dt = 0.02f) { runtime.Step(dt); }
    PlayerTests::TestDealer* MakeKiller(Engine::Vector3 at) { return PlayerTests::MakeDealer(enemies, at); }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    // Taken from the runtime, so it has to be declared after it.
    Engine::InputSystem& input = runtime.System<Engine::InputSystem>();
    Engine::Camera* camera = nullptr;
    Team* enemies = nullptr;
    Team* players = nullptr;
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* pivot = nullptr;
    Engine::SceneObject* xAxis = nullptr;
    Engine::SceneObject* yAxis = nullptr;
    Engine::SceneObject* lookAt = nullptr;
    Player* player = nullptr;
    PlayerCamera* playerCamera = nullptr;
};

TEST_F(PlayerCameraTest, LooksAtTheKillerWhileDeadAndBackAtItsOwnPointAfterARevive) {
    EXPECT_EQ(playerCamera->LookAt()->Position(), Engine::Vector3(0, 1, 2));
    PlayerTests::TestDealer* killer = MakeKiller({5, 0, 7});
    // The hit must be fatal and come from an enemy team: 500 against a health of 100 is enough.
    player->TakeDamage(Damage(500, false, Engine::Vector3{0}, killer, false));
    Frame();
    EXPECT_EQ(playerCamera->LookAt()->Position(), Engine::Vector3(5, 0, 7));
    // The killer moves after the death, which shows that the camera tracks it and does not keep
    // the position from the fatal hit.
    killer->GetTransform().SetPosition({6, 0, 7});
    Frame();
    EXPECT_EQ(playerCamera->LookAt()->Position(), Engine::Vector3(6, 0, 7));

    player->Revive();
    Frame();
    EXPECT_EQ(playerCamera->LookAt()->Position(), Engine::Vector3(0, 1, 2));
}

TEST_F(PlayerCameraTest, AKillerDestroyedWhileThePlayerIsDeadIsNeverRead) {
    PlayerTests::TestDealer* killer = MakeKiller({5, 0, 7});
    player->TakeDamage(Damage(500, false, Engine::Vector3{0}, killer, false));
    Frame();
    Engine::Destroy(&killer->Owner());
    Frame();
    Frame();
    EXPECT_TRUE(player->Dead());
    EXPECT_EQ(player->LiveDeathDealer(), nullptr);
    // With the killer gone the camera falls back to its own point, although the player is still
    // dead.
    EXPECT_EQ(playerCamera->LookAt()->Position(), Engine::Vector3(0, 1, 2));
}

TEST_F(PlayerCameraTest, DraggingTurnsTheOffsetAxesWithinTheirRangeOnlyWhileTheActorIsActive) {
    // Not active yet: a drag changes nothing.
    input.PressPointer({500, 1000});
    input.MovePointer({520, 1000});
    Frame(0.1f);
    EXPECT_FLOAT_EQ(playerCamera->YAxis().currentAngle, 0);

    // The ignored move still counts as the last pointer position, so the next delta starts at
    // (520, 1000).
    playerCamera->OnActorActivated();
    input.MovePointer({540, 990}); // delta (20, -10) at 0.1 s: y += 20 x 0.1 x 5, x += 10 x 0.1 x 5
    Frame(0.1f);
    EXPECT_FLOAT_EQ(playerCamera->YAxis().currentAngle, 10);
    EXPECT_FLOAT_EQ(playerCamera->XAxis().currentAngle, 5);
    // The delta of 100 would add 100 x 0.1 x 5 = 50 to the angle of 10, but 60 lies past the limit
    // of 25.
    input.MovePointer({640, 990});
    Frame(0.1f);
    EXPECT_FLOAT_EQ(playerCamera->YAxis().currentAngle, 25); // clamped
    // The axis transforms follow toward the angle about their axes.
    for (int i = 0; i < 100; ++i) {
        Frame(0.1f);
    }
    const Engine::Quaternion expected = glm::angleAxis(glm::radians(25.0f), Engine::Vectors::Up);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(yAxis->GetTransform().LocalRotation(), expected)), 1.0f, 1e-4f);

    // Deactivation resets the angles and the axes return to rest.
    playerCamera->OnActorDeactivated();
    // Read before another frame: the angle is reset inside the call, while the transform needs the
    // frames below to turn back.
    EXPECT_FLOAT_EQ(playerCamera->YAxis().currentAngle, 0);
    for (int i = 0; i < 100; ++i) {
        Frame(0.1f);
    }
    EXPECT_NEAR(std::abs(glm::dot(yAxis->GetTransform().LocalRotation(), Engine::IdentityRotation())), 1.0f,
                1e-4f);
    input.ReleasePointer({640, 990});
    Frame();
}

TEST_F(PlayerCameraTest, TheAdaptivePivotTurnsTowardTheSectionsEnemies) {
    // The bounds lie along +X from the player at the origin, so a finished turn leaves the pivot's
    // forward at Right.
    Level::SectionsManagerEvents::SetCurrentSectionEnemiesBounds({{10, 0, 0}, {1, 1, 1}});
    for (int i = 0; i < 200; ++i) {
        Frame(0.1f);
    }
    // Inactive actor: the pivot keeps the player's own rotation.
    EXPECT_NEAR(glm::length(pivot->GetTransform().Forward() - Engine::Vectors::Forward), 0, 1e-4f);
    playerCamera->OnActorActivated();
    for (int i = 0; i < 200; ++i) {
        Frame(0.1f);
    }
    EXPECT_NEAR(glm::length(pivot->GetTransform().Forward() - Engine::Vectors::Right), 0, 1e-3f);
}

TEST_F(PlayerCameraTest, TheAimRayFollowsThePointerWhilePressedElseTheScreenCentre) {
    Frame();
    const Engine::Ray centre = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    EXPECT_LT(glm::length(playerCamera->AimRay().direction - centre.direction), 1e-5f);
    // The point is far from the centre at (500, 1000), so the two rays cannot be mistaken for each
    // other within the tolerance.
    input.PressPointer({100, 300});
    Frame();
    const Engine::Ray pointer = camera->ScreenPointToRay({100, 300, 0});
    EXPECT_LT(glm::length(playerCamera->AimRay().direction - pointer.direction), 1e-5f);
    input.ReleasePointer({100, 300});
    Frame();
    EXPECT_LT(glm::length(playerCamera->AimRay().direction - centre.direction), 1e-5f);
}

} // namespace
