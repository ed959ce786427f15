#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ComponentReferences/ComponentReference.h"

namespace Engine {
class Camera;
class Canvas;
class Image;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Tutorials {

// An aim marker on the interface over a world point. An unset world camera is the main camera; an
// unset UI camera puts the marker at the screen point, as an overlay canvas shows it.
class DynamicAimTutorial : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<DynamicAimTutorial>& type);

    void OnEnable() override;

    // Shows the marker over the point.
    void Aim(Engine::Vector3 world);
    void Hide();
    bool Shown() const;

    // Authoring from code.
    void Set(Engine::Camera* uiCamera, Engine::Camera* worldCamera, Engine::Image* aimImage);
    Engine::Image* AimImage() const { return _aimImage.Get(); }

private:
    Tavrin::MVVM::Runtime::ComponentReference<Engine::Camera> _uiCameraRef;
    Tavrin::MVVM::Runtime::ComponentReference<Engine::Camera> _worldCameraRef;
    Engine::Ref<Engine::Image> _aimImage;

    Engine::Ref<Engine::Canvas> m_canvas;
};

} // namespace Game::Scripts::Runtime::Tutorials
