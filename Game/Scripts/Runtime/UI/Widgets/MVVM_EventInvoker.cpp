/*
 * Passes its list of model events to the helper that the event button also uses, so both raise
 * events in the same way. It connects to nothing itself and acts only when Invoke is called.
 */
#include "Game/Scripts/Runtime/UI/Widgets/MVVM_EventInvoker.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Utils/MVVMEventInvokeButton.h"

namespace Game::Scripts::Runtime::UI {

void MVVM_EventInvoker::Reflect(Engine::TypeBuilder<MVVM_EventInvoker>& type) {
    type.Name("Game.Scripts.Runtime.UI.MVVM_EventInvoker")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_events", &MVVM_EventInvoker::_events);
}
ENGINE_REFLECT_MEMBER(MVVM_EventInvoker);

void MVVM_EventInvoker::Invoke() {
    Tavrin::MVVM::Runtime::MVVMEventInvokeButton::InvokeAll(_events);
}

} // namespace Game::Scripts::Runtime::UI
