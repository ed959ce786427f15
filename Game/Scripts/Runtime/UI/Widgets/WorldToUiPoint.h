#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ComponentReferences/ComponentReference.h"

namespace Engine {
class Camera;
class Canvas;
class Transform;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::UI {

// Keeps its object over a world point: where the world camera shows the point, at its canvas's
// plane distance along the UI camera's ray.
class WorldToUiPoint : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<WorldToUiPoint>& type);

    // The world position on the UI plane that covers the world point.
    static Engine::Vector3 Project(const Engine::Camera& worldCamera, const Engine::Camera& uiCamera,
                                   float planeDistance, Engine::Vector3 world);

    void OnEnable() override;
    void OnLateUpdate() override;

    // Authoring from code.
    void Set(Engine::Transform* point, Engine::Camera* worldCamera, Engine::Camera* uiCamera);

private:
    Tavrin::MVVM::Runtime::ComponentReference<Engine::Transform> _worldPoint;
    Tavrin::MVVM::Runtime::ComponentReference<Engine::Camera> _worldCameraRef;
    Tavrin::MVVM::Runtime::ComponentReference<Engine::Camera> _uiCamera;

    Engine::Ref<Engine::Canvas> m_canvas;
};

} // namespace Game::Scripts::Runtime::UI
