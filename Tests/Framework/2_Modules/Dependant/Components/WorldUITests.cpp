/*
 * Checks which way a world-space label turns relative to a camera. Labels are placed first, one
 * frame is stepped so that they orient themselves, and then their forward axis is compared. The
 * fixture supplies a tagged main camera, which a label uses unless it is told to use a referenced
 * one.
 */
#include "ComponentsTestSupport.h"

#include "Engine/Rendering/Camera.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/WorldUI/WorldUI.h"

namespace ComponentsTests {
namespace {

using Engine::Vector3;
using Tavrin::Components::Runtime::WorldUI;

class WorldUITest : public RuntimeTest {
protected:
    WorldUITest() {
        auto* object = Engine::SceneObject::Create("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<Engine::Camera>();
        camera->GetTransform().SetPosition({0, 0, -10});
    }
    WorldUI* Label(Vector3 at, WorldUI::Mode mode) {
        auto* object = Engine::SceneObject::Create("Label");
        object->GetTransform().SetPosition(at);
        auto* ui = object->AddComponent<WorldUI>();
        ui->SetMode(mode);
        return ui;
    }
    static void ExpectForward(const WorldUI& ui, Vector3 expected) {
        const Vector3 f = ui.GetTransform().Forward();
        EXPECT_NEAR(f.x, expected.x, 1e-4f);
        EXPECT_NEAR(f.y, expected.y, 1e-4f);
        EXPECT_NEAR(f.z, expected.z, 1e-4f);
    }
    Engine::Camera* camera = nullptr;
};

// The camera sits at z = -10 and looks along +z. The first label's direction is (10, 0, 0) - (0,
// 0, -10) = (10, 0, 10), normalised. For the second, the closest plane point is (10, 0, -10),
// leaving (0, 0, 10). The third lies 10 behind the plane, so its direction is reversed.
TEST_F(WorldUITest, TheForwardAxisFacesAwayFromTheCameraOrAlongItsView) {
    WorldUI* look = Label({10, 0, 0}, WorldUI::Mode::LookAtCamera);
    WorldUI* plane = Label({10, 0, 0}, WorldUI::Mode::LookAtClosestPointAtCameraPlane);
    WorldUI* behind = Label({3, 0, -20}, WorldUI::Mode::LookAtClosestPointAtCameraPlane);
    Frames(1);
    EXPECT_EQ(look->GetCamera(), camera) << "the main camera by default";
    ExpectForward(*look, glm::normalize(Vector3(10, 0, 10)));
    ExpectForward(*plane, {0, 0, 1});
    // The signed distance turns it round.
    ExpectForward(*behind, {0, 0, -1});
    // It keeps following the camera.
    camera->GetTransform().SetPosition({10, 0, -10});
    Frames(1);
    ExpectForward(*look, {0, 0, 1});
}

TEST_F(WorldUITest, AReferencedCameraInsteadOfTheMainOne) {
    auto* other = Engine::SceneObject::Create("Other")->AddComponent<Engine::Camera>();
    other->GetTransform().SetPosition({0, 10, 0});
    WorldUI* ui = Label({0, 0, 0}, WorldUI::Mode::LookAtCamera);
    ui->SetUseMainCamera(false);
    ui->SetCameraReference(other);
    Frames(1);
    EXPECT_EQ(ui->GetCamera(), other);
    // The label is straight below this camera, so the direction is parallel to the vertical axis,
    // a case where a look rotation cannot take that axis as its up vector.
    ExpectForward(*ui, {0, -1, 0});
}

} // namespace
} // namespace ComponentsTests
