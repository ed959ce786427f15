#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"

namespace Engine {
class Button;
}

namespace Tavrin::MVVM::Runtime {

// Raises model events when its button is clicked.
class MVVMEventInvokeButton : public Engine::Component {
public:
    static constexpr const char* MenuPath = "Tavrin/MVVM/MVVMEventInvokeButton";

    void OnCreate() override;
    void OnDestroy() override;

    // Raises every event in order through the member's own Invoke (a preset sends its payload); an
    // unbound event fails and the ones after it are not raised.
    void Invoke() { InvokeAll(_events); }
    // The same raising for any list of events.
    static void InvokeAll(std::vector<Event<>>& events);

    std::vector<Event<>>& Events() { return _events; }

    static void Reflect(Engine::TypeBuilder<MVVMEventInvokeButton>& type);

private:
    /// The events raised by a click (every event member is accepted).
    std::vector<Event<>> _events;

    Engine::Ref<Engine::Button> _button;
    std::uint64_t _clickToken = 0;
};

} // namespace Tavrin::MVVM::Runtime
