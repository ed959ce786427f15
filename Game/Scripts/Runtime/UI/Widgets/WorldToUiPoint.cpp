/*
 * Moves an object on each late update so that it appears over a world point seen by another
 * camera. The point goes from world space to the world camera's screen, and from there along a ray
 * of the UI camera to the canvas's plane distance. Both cameras need to share one screen space for
 * the two steps to fit together.
 */
#include "Game/Scripts/Runtime/UI/Widgets/WorldToUiPoint.h"

#include "Engine/Core/Ray.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"

namespace Game::Scripts::Runtime::UI {

void WorldToUiPoint::Reflect(Engine::TypeBuilder<WorldToUiPoint>& type) {
    type.Name("Game.Scripts.Runtime.UI.WorldToUiPoint")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_worldPoint", &WorldToUiPoint::_worldPoint)
        .Field("_worldCameraRef", &WorldToUiPoint::_worldCameraRef)
        .Field("_uiCamera", &WorldToUiPoint::_uiCamera);
}
ENGINE_REFLECT_MEMBER(WorldToUiPoint);

Engine::Vector3 WorldToUiPoint::Project(const Engine::Camera& worldCamera, const Engine::Camera& uiCamera,
                                        float planeDistance, Engine::Vector3 world) {
    const Engine::Vector3 screen = worldCamera.WorldToScreenPoint(world);
    // Only x and y are carried over; the point's depth belongs to the world camera and has no
    // meaning for the UI camera.
    const Engine::Ray ray = uiCamera.ScreenPointToRay({screen.x, screen.y, 0});
    // The distance is measured along the ray from its origin: origin (0, 0, 0), direction (0, 0,
    // 1) and distance 100 give (0, 0, 100).
    return ray.origin + ray.direction * planeDistance;
}

void WorldToUiPoint::Set(Engine::Transform* point, Engine::Camera* worldCamera, Engine::Camera* uiCamera) {
    _worldPoint.SetDirectReference(point);
    _worldCameraRef.SetDirectReference(worldCamera);
    _uiCamera.SetDirectReference(uiCamera);
}

void WorldToUiPoint::OnEnable() {
    // Looked up once per enable, so a move under another canvas is noticed only at the next
    // enable.
    m_canvas.Reset(GetComponentInParent<Engine::Canvas>());
}

void WorldToUiPoint::OnLateUpdate() {
    Engine::Transform* point = _worldPoint.Reference();
    Engine::Camera* worldCamera = _worldCameraRef.Reference();
    Engine::Camera* uiCamera = _uiCamera.Reference();
    Engine::Canvas* canvas = m_canvas.Get();
    // If any of the four is absent, the object stays at its last position.
    if (!point || !worldCamera || !uiCamera || !canvas) {
        return;
    }
    GetTransform().SetPosition(Project(*worldCamera, *uiCamera, canvas->PlaneDistance(), point->Position()));
}

} // namespace Game::Scripts::Runtime::UI
