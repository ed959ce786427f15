/*
 * Turns the object every frame so that its forward axis points away from the camera, either from
 * the camera's position or straight out from its plane. The camera is picked once in OnStart, and
 * without one OnUpdate leaves the rotation alone.
 */
#include "Framework/2_Modules/Dependant/Components/Runtime/WorldUI/WorldUI.h"

#include "Engine/Scene/Transform.h"

namespace Tavrin::Components::Runtime {

ENGINE_REFLECT(WorldUI::Mode) {
    type.Name("Tavrin.Components.Runtime.WorldUI.Mode")
        .Module("Tavrin.Components.Runtime")
        .Value("LookAtCamera", WorldUI::Mode::LookAtCamera)
        .Value("LookAtClosestPointAtCameraPlane", WorldUI::Mode::LookAtClosestPointAtCameraPlane);
}

void WorldUI::Reflect(Engine::TypeBuilder<WorldUI>& type) {
    type.Name("Tavrin.Components.Runtime.WorldUI")
        .Module("Tavrin.Components.Runtime")
        .Base<Engine::Component>()
        .Field("_mode", &WorldUI::_mode)
        .Field("_useMainCamera", &WorldUI::_useMainCamera)
        .Field("_cameraReference", &WorldUI::_cameraReference);
}
ENGINE_REFLECT_MEMBER(WorldUI);

void WorldUI::OnStart() {
    _camera.Reset(_useMainCamera ? Engine::Camera::Main() : _cameraReference.Reference());
}

void WorldUI::OnUpdate() {
    Engine::Camera* camera = _camera.Get();
    if (!camera) {
        return;
    }
    Engine::Transform& self = GetTransform();
    const Engine::Transform& view = camera->GetTransform();
    Engine::Vector3 forward{0};
    switch (_mode) {
    case Mode::LookAtCamera:
        forward = self.Position() - view.Position();
        break;
    case Mode::LookAtClosestPointAtCameraPlane:
        // The dot product is the signed distance from the camera's plane. With the camera at the
        // origin looking along +Z and the element at (3, 0, 5), this gives (0, 0, 5), while
        // LookAtCamera gives (3, 0, 5). Behind the camera the distance is negative, which flips
        // the direction so it still points away from the plane.
        forward = view.Forward() * glm::dot(self.Position() - view.Position(), view.Forward());
        break;
    }
    // On the camera's plane (or at its position) no direction is defined; the last one stays.
    if (glm::dot(forward, forward) <= 0) {
        return;
    }
    self.SetRotation(Engine::LookRotation(forward, Engine::Vectors::Up));
}

} // namespace Tavrin::Components::Runtime
