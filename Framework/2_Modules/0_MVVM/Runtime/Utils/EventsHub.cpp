/*
 * Connects each entry's events to its response while the component is enabled. OnEnable records
 * every subscription it makes, and RemoveSubscriptions later undoes exactly those records.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Utils/EventsHub.h"

namespace Tavrin::MVVM::Runtime {

ENGINE_REFLECT(EventsHub::Entry) {
    type.Name("Tavrin.MVVM.Runtime.EventsHub.Entry")
        .Module("Tavrin.MVVM.Runtime")
        .Field("events", &EventsHub::Entry::events);
}

void EventsHub::Reflect(Engine::TypeBuilder<EventsHub>& type) {
    type.Name("Tavrin.MVVM.Runtime.EventsHub")
        .Module("Tavrin.MVVM.Runtime")
        .Base<Engine::Component>()
        .Field("_entries", &EventsHub::_entries);
}
ENGINE_REFLECT_MEMBER(EventsHub);

void EventsHub::OnEnable() {
    // Clears what an earlier enable left behind, for instance one that threw halfway, so a
    // response is not subscribed twice.
    RemoveSubscriptions();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        // The subscription holds the entry's address, so _entries must not be resized while the
        // component is enabled.
        for (Event<>& e : entry.events) {
            // An unbound event fails here; what was subscribed before it stays recorded.
            e.Invoked().Subscribe<&Entry::Respond>(&entry);
            _subscriptions.push_back({Engine::Ref<DataModelEvent<void>>(e.Member()), i});
        }
    }
}

void EventsHub::OnDisable() {
    RemoveSubscriptions();
}

void EventsHub::RemoveSubscriptions() {
    for (const Subscription& s : _subscriptions) {
        // Members that no longer exist are skipped. The recorded member is used, not the entry's
        // reference, which may have been re-targeted since.
        if (DataModelEvent<void>* member = s.member.Get(); member && s.entry < _entries.size()) {
            member->Invoked().Unsubscribe<&Entry::Respond>(&_entries[s.entry]);
        }
    }
    _subscriptions.clear();
}

} // namespace Tavrin::MVVM::Runtime
