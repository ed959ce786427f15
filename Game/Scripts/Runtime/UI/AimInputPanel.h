#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvents.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Game::Scripts::Runtime::UI {

// The full-screen panel the player aims on: the canvas UI's pointer callbacks on it become four
// game-wide events. Only one panel may live at a time.
class AimInputPanel : public Engine::Component, public Engine::IPointerListener {
public:
    using PointerEventCallback = Tavrin::Core::Runtime::MulticastEvent<const Engine::PointerEventData&>;

    static void Reflect(Engine::TypeBuilder<AimInputPanel>& type);

    // The live panel, or null.
    static AimInputPanel* Instance() { return s_instance.Get(); }

    inline static PointerEventCallback PointerDown;
    inline static PointerEventCallback PointerMove;
    // Moves while a pointer is down on the panel.
    inline static PointerEventCallback PointerDrag;
    inline static PointerEventCallback PointerUp;

    bool Pressed() const { return _pressed; }

    void OnPointerDown(const Engine::PointerEventData& data);
    void OnPointerMove(const Engine::PointerEventData& data);
    void OnPointerUp(const Engine::PointerEventData& data);

    void OnCreate() override;
    void OnDestroy() override;

    bool TakesPointer(Engine::PointerEventType type) const override;
    void OnPointer(Engine::PointerEventType type, Engine::PointerEventData& data) override;

private:
    inline static Engine::Ref<AimInputPanel> s_instance;
    bool _pressed = false;
};

} // namespace Game::Scripts::Runtime::UI
