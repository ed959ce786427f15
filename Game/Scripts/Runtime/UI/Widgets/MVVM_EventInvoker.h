#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::UI {

// Raises its model events in order when asked, as the event button does on a click.
class MVVM_EventInvoker : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<MVVM_EventInvoker>& type);
    void Invoke();
    std::vector<Tavrin::MVVM::Runtime::Event<>>& Events() { return _events; }

private:
    std::vector<Tavrin::MVVM::Runtime::Event<>> _events;
};

} // namespace Game::Scripts::Runtime::UI
