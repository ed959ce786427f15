#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"

namespace Tavrin::MVVM::Runtime {

// Runs configured responses whenever model events are raised, while it is enabled.
class EventsHub : public Engine::Component {
public:
    static constexpr const char* MenuPath = "Tavrin/MVVM/EventsHub";

    struct Entry {
        /// The events that trigger the response (every event member is accepted).
        std::vector<Event<>> events;
        /// Runs once per raise of any of the events.
        Engine::Signal<> response;

        void Respond() { response(); }
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Entry>& Entries() { return _entries; }

    static void Reflect(Engine::TypeBuilder<EventsHub>& type);

private:
    struct Subscription {
        Engine::Ref<DataModelEvent<void>> member;
        std::size_t entry = 0;
    };

    void RemoveSubscriptions();

    /// What runs on which events.
    std::vector<Entry> _entries;

    // Exactly what the last enable subscribed, so a disable removes no more and no less.
    std::vector<Subscription> _subscriptions;
};

} // namespace Tavrin::MVVM::Runtime
