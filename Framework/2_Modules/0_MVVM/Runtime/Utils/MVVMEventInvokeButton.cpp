/*
 * Ties a button's click to a list of model events. The connection lasts from OnCreate to
 * OnDestroy, independent of enabling.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Utils/MVVMEventInvokeButton.h"

#include "Engine/UI/Selectable.h"

namespace Tavrin::MVVM::Runtime {

void MVVMEventInvokeButton::Reflect(Engine::TypeBuilder<MVVMEventInvokeButton>& type) {
    type.Name("Tavrin.MVVM.Runtime.MVVMEventInvokeButton")
        .Module("Tavrin.MVVM.Runtime")
        .Base<Engine::Component>()
        .Requires<Engine::Button>()
        .Field("_events", &MVVMEventInvokeButton::_events);
}
ENGINE_REFLECT_MEMBER(MVVMEventInvokeButton);

void MVVMEventInvokeButton::OnCreate() {
    _button = GetComponent<Engine::Button>();
    if (_button) {
        // The handler captures this, so the token must be kept for OnDestroy to disconnect before
        // the component goes away.
        _clickToken = _button->onClick.Connect([this] { Invoke(); });
    }
}

void MVVMEventInvokeButton::OnDestroy() {
    if (Engine::Button* button = _button.Get()) {
        button->onClick.Disconnect(_clickToken);
    }
}

void MVVMEventInvokeButton::InvokeAll(std::vector<Event<>>& events) {
    // An empty list does nothing. Listeners must not resize the list while it is being walked.
    for (Event<>& e : events) {
        e.Invoke();
    }
}

} // namespace Tavrin::MVVM::Runtime
