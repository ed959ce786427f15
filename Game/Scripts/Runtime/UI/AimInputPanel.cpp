/*
 * Relays the pointer callbacks of the one live panel to static events, so listeners need no
 * reference to the panel. OnPointer dispatches by type, and _pressed, set on down and cleared on
 * up, decides whether a move is also raised as a drag.
 */
#include "Game/Scripts/Runtime/UI/AimInputPanel.h"

#include "Engine/Core/Exceptions.h"

namespace Game::Scripts::Runtime::UI {

void AimInputPanel::Reflect(Engine::TypeBuilder<AimInputPanel>& type) {
    type.Name("Game.Scripts.Runtime.UI.AimInputPanel")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(AimInputPanel);

void AimInputPanel::OnCreate() {
    // The check precedes the assignment, so a refused second panel leaves the live one registered.
    if (AimInputPanel* live = s_instance.Get(); live && live != this) {
        throw Engine::InvalidOperationError("Only one AimInputPanel may exist at a time.");
    }
    s_instance.Reset(this);
}

void AimInputPanel::OnDestroy() {
    // A panel that was refused in OnCreate must not clear the live one's registration.
    if (s_instance.Get() == this) {
        s_instance.Reset();
    }
}

void AimInputPanel::OnPointerDown(const Engine::PointerEventData& data) {
    // Set before the event, so PointerDown listeners already see Pressed() as true; PointerUp
    // listeners still do, since it is cleared after them.
    _pressed = true;
    PointerDown.Raise(data);
}

void AimInputPanel::OnPointerMove(const Engine::PointerEventData& data) {
    // A move while pressed raises both events, PointerMove first.
    PointerMove.Raise(data);
    if (_pressed) {
        PointerDrag.Raise(data);
    }
}

void AimInputPanel::OnPointerUp(const Engine::PointerEventData& data) {
    // A failing listener must not leave the panel pressed, or every later move would drag.
    try {
        PointerUp.Raise(data);
    } catch (...) {
        _pressed = false;
        throw;
    }
    _pressed = false;
}

// Keep in step with the switch in OnPointer: a type accepted only here would fall into its default
// and do nothing.
bool AimInputPanel::TakesPointer(Engine::PointerEventType type) const {
    return type == Engine::PointerEventType::Down || type == Engine::PointerEventType::Move ||
           type == Engine::PointerEventType::Up;
}

void AimInputPanel::OnPointer(Engine::PointerEventType type, Engine::PointerEventData& data) {
    switch (type) {
    case Engine::PointerEventType::Down:
        OnPointerDown(data);
        break;
    case Engine::PointerEventType::Move:
        OnPointerMove(data);
        break;
    case Engine::PointerEventType::Up:
        OnPointerUp(data);
        break;
    default:
        break;
    }
}

} // namespace Game::Scripts::Runtime::UI
