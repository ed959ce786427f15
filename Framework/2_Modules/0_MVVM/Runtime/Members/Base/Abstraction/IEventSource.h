#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Tavrin::MVVM::Runtime {

// The subscribing side of an event, so that interfaces can hand out an event that a reference may
// forward to another object's event. Listeners are identified as by the core multicast event.
template <typename... Args>
class IEventSource {
public:
    using Handler = typename Core::Runtime::MulticastEvent<Args...>::Handler;

    virtual void Subscribe(Handler handler) = 0;
    // Removes the most recent matching subscription; false when there was none.
    virtual bool Unsubscribe(const Handler& handler) = 0;

    template <auto Member>
    void Subscribe(typename Core::Runtime::Detail::MemberClass<decltype(Member)>::Type* target) {
        Subscribe(Handler::template Of<Member>(target));
    }
    template <auto Member>
    bool Unsubscribe(typename Core::Runtime::Detail::MemberClass<decltype(Member)>::Type* target) {
        return Unsubscribe(Handler::template Of<Member>(target));
    }
    template <auto Function>
    void Subscribe() {
        Subscribe(Handler::template Of<Function>());
    }
    template <auto Function>
    bool Unsubscribe() {
        return Unsubscribe(Handler::template Of<Function>());
    }
    template <typename F>
    requires std::is_invocable_v<F&, Args...>
    void Subscribe(const void* key, F&& callable) {
        Subscribe(Handler::Keyed(key, std::forward<F>(callable)));
    }
    bool Unsubscribe(const void* key) { return Unsubscribe(Handler::Keyed(key)); }

    // Subscribes for as long as the returned connection lives (see MulticastEvent::Connect).
    virtual Engine::ScopedConnection Connect(Handler handler) = 0;
    template <auto Member>
    Engine::ScopedConnection
    Connect(typename Core::Runtime::Detail::MemberClass<decltype(Member)>::Type* target) {
        return Connect(Handler::template Of<Member>(target));
    }
    template <typename F>
    requires std::is_invocable_v<F&, Args...> Engine::ScopedConnection Connect(const void* key,
                                                                               F&& callable) {
        return Connect(Handler::Keyed(key, std::forward<F>(callable)));
    }

protected:
    IEventSource() = default;
    IEventSource(const IEventSource&) = default;
    IEventSource& operator=(const IEventSource&) = default;
    ~IEventSource() = default;
};

// An event owned by the object that raises it.
template <typename... Args>
class EventSource final : public IEventSource<Args...> {
public:
    using typename IEventSource<Args...>::Handler;
    using IEventSource<Args...>::Subscribe;
    using IEventSource<Args...>::Unsubscribe;
    using IEventSource<Args...>::Connect;

    EventSource() = default;
    EventSource(EventSource&&) noexcept = default;
    EventSource& operator=(EventSource&&) noexcept = default;

    void Subscribe(Handler handler) override { m_event.Subscribe(std::move(handler)); }
    bool Unsubscribe(const Handler& handler) override { return m_event.Unsubscribe(handler); }
    Engine::ScopedConnection Connect(Handler handler) override { return m_event.Connect(std::move(handler)); }

    void Raise(Core::Runtime::Detail::EventParam<Args>... args) const {
        m_event.Raise(std::forward<Core::Runtime::Detail::EventParam<Args>>(args)...);
    }
    bool HasSubscribers() const { return m_event.HasSubscribers(); }
    std::size_t Count() const { return m_event.Count(); }
    void Clear() { m_event.Clear(); }

private:
    Core::Runtime::MulticastEvent<Args...> m_event;
};

} // namespace Tavrin::MVVM::Runtime
