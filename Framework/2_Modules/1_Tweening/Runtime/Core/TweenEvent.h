#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Tavrin::Tweening::Runtime {

// A tween's multicast event. Tweens raise their events on every step, and nearly always nobody
// listens, so the subscription count is kept beside the shared event and an empty event costs one
// integer test instead of an atomic load.
template <typename... Args>
class TweenEvent {
public:
    using Event = Core::Runtime::MulticastEvent<Args...>;
    using Handler = typename Event::Handler;

    void Subscribe(Handler handler) {
        m_event.Subscribe(std::move(handler));
        ++m_count;
    }
    // Any callable; the key identifies it for Unsubscribe(key).
    template <typename F>
    requires std::is_invocable_v<F&, Args...>
    void Subscribe(const void* key, F&& callable) {
        Subscribe(Handler::Keyed(key, std::forward<F>(callable)));
    }
    // An empty callback is ignored, as adding nothing to an event is.
    template <typename F>
    requires std::is_invocable_v<F&, Args...>
    void Subscribe(F&& callable) {
        if constexpr (std::is_constructible_v<bool, const F&>) {
            if (!static_cast<bool>(callable)) {
                return;
            }
        }
        Subscribe(Handler::Keyed(nullptr, std::forward<F>(callable)));
    }
    template <auto Member>
    void Subscribe(typename Core::Runtime::Detail::MemberClass<decltype(Member)>::Type* target) {
        Subscribe(Handler::template Of<Member>(target));
    }

    bool Unsubscribe(const Handler& handler) {
        if (!m_event.Unsubscribe(handler)) {
            return false;
        }
        --m_count;
        return true;
    }
    bool Unsubscribe(const void* key) { return Unsubscribe(Handler::Keyed(key)); }
    template <auto Member>
    bool Unsubscribe(typename Core::Runtime::Detail::MemberClass<decltype(Member)>::Type* target) {
        return Unsubscribe(Handler::template Of<Member>(target));
    }

    void Raise(Core::Runtime::Detail::EventParam<Args>... args) const {
        if (m_count != 0) {
            m_event.Raise(std::forward<Core::Runtime::Detail::EventParam<Args>>(args)...);
        }
    }

    std::size_t Count() const { return m_count; }
    void Clear() {
        m_event.Clear();
        m_count = 0;
    }

private:
    Event m_event;
    std::size_t m_count = 0;
};

} // namespace Tavrin::Tweening::Runtime
