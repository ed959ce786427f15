#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Tavrin::Tweening::Runtime {

// A tween's multicast event. Tweens raise their events on every step and nearly always nobody
// listens, so the shared event is made on the first subscription and an event nobody ever
// subscribed to costs one pointer test (and no memory beyond the pointer).
template <typename... Args>
class TweenEvent {
public:
    using Event = Core::Runtime::MulticastEvent<Args...>;
    using Handler = typename Event::Handler;

    void Subscribe(Handler handler) {
        if (!m_state) {
            m_state = std::make_unique<State>();
        }
        m_state->event.Subscribe(std::move(handler));
        ++m_state->count;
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
        if (!m_state || !m_state->event.Unsubscribe(handler)) {
            return false;
        }
        --m_state->count;
        return true;
    }
    bool Unsubscribe(const void* key) { return Unsubscribe(Handler::Keyed(key)); }
    template <auto Member>
    bool Unsubscribe(typename Core::Runtime::Detail::MemberClass<decltype(Member)>::Type* target) {
        return Unsubscribe(Handler::template Of<Member>(target));
    }

    void Raise(Core::Runtime::Detail::EventParam<Args>... args) const {
        if (m_state) [[unlikely]] {
            RaiseListeners(std::forward<Core::Runtime::Detail::EventParam<Args>>(args)...);
        }
    }

    std::size_t Count() const { return m_state ? m_state->count : 0; }

private:
    // Kept out of line so the step that raises nothing stays small.
    [[gnu::noinline]] void RaiseListeners(Core::Runtime::Detail::EventParam<Args>... args) const {
        if (m_state->count != 0) {
            m_state->event.Raise(std::forward<Core::Runtime::Detail::EventParam<Args>>(args)...);
        }
    }

    struct State {
        Event event;
        std::size_t count = 0;
    };
    std::unique_ptr<State> m_state;
};

} // namespace Tavrin::Tweening::Runtime
