#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ComponentReferences/ComponentReference.h"

namespace Game::Scripts::Runtime::UI {

// Shows the crosshair under the finger while it is down on the aim panel.
class AimUI : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<AimUI>& type);

    Engine::Ref<Engine::Image>& Aim() { return _aim; }
    Tavrin::MVVM::Runtime::ComponentReference<Engine::Camera>& UICamera() { return _uiCamera; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointerDown(const Engine::PointerEventData& data);
    void OnPointerDrag(const Engine::PointerEventData& data);
    void OnPointerUp(const Engine::PointerEventData& data);
    void Place(const Engine::PointerEventData& data);
    void Show(bool shown);

    /// The crosshair.
    Engine::Ref<Engine::Image> _aim;
    /// The camera of the canvas; none for an overlay canvas.
    Tavrin::MVVM::Runtime::ComponentReference<Engine::Camera> _uiCamera;

    Engine::Ref<Engine::RectTransform> _parentRect;
    Engine::Ref<Engine::Camera> _camera;
    // The aim panel's pointer events, heard while enabled.
    Engine::ScopedConnections m_pointer;
};

} // namespace Game::Scripts::Runtime::UI
