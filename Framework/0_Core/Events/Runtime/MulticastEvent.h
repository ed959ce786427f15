#pragma once

// The framework's and game's event; Engine::Signal exists because the engine layer cannot see this one.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/ScopedConnection.h"
#include "Framework/0_Core/Events/Runtime/RaiseGuard.h"

namespace Tavrin::Core::Runtime {

namespace Detail {
// Values are handed to listeners by const reference; reference parameters pass through as declared.
template <typename A>
using EventParam = std::conditional_t<std::is_reference_v<A>, A, const A&>;

template <typename M>
struct MemberClass;
template <typename C, typename R, typename... P>
struct MemberClass<R (C::*)(P...)> {
    using Type = C;
};
template <typename C, typename R, typename... P>
struct MemberClass<R (C::*)(P...) const> {
    using Type = const C;
};
template <typename C, typename R, typename... P>
struct MemberClass<R (C::*)(P...) noexcept> {
    using Type = C;
};
template <typename C, typename R, typename... P>
struct MemberClass<R (C::*)(P...) const noexcept> {
    using Type = const C;
};
} // namespace Detail

// A multicast event.
//
// Listeners run synchronously in subscription order on the list as it was when the raise began, so
// a listener that subscribes or unsubscribes affects only later raises. A listener that throws stops
// the raise and the error reaches the raiser. The same listener subscribed twice runs twice;
// unsubscribing removes its most recent subscription and ignores one that is not there.
//
// A listener's identity is a (target, function) pair:
//   ev.Subscribe<&Panel::OnShown>(this);            ev.Unsubscribe<&Panel::OnShown>(this);
//   ev.Subscribe<&FreeFunction>();                  ev.Unsubscribe<&FreeFunction>();
//   ev.Subscribe(this, [this](int v) { ... });      ev.Unsubscribe(this);  // any callable, keyed
//
// The list is immutable and swapped with one compare-and-swap, retried, so subscribing is safe from
// any thread; an event with no listeners holds no list at all. A raise takes no lock and counts no
// references: a replaced list is freed once no raise on any thread can still be reading it.
template <typename... Args>
class MulticastEvent {
public:
    class Handler {
    public:
        using Thunk = void (*)(const Handler&, Detail::EventParam<Args>...);

        template <auto Member>
        static Handler Of(typename Detail::MemberClass<decltype(Member)>::Type* target) {
            using C = typename Detail::MemberClass<decltype(Member)>::Type;
            Handler h;
            h.m_target = target;
            h.m_thunk = [](const Handler& self, Detail::EventParam<Args>... args) {
                (static_cast<C*>(const_cast<void*>(self.m_target))->*Member)(
                    std::forward<Detail::EventParam<Args>>(args)...);
            };
            return h;
        }
        template <auto Function>
        static Handler Of() {
            Handler h;
            h.m_thunk = [](const Handler&, Detail::EventParam<Args>... args) {
                Function(std::forward<Detail::EventParam<Args>>(args)...);
            };
            return h;
        }
        // Any callable; the key alone identifies it for unsubscribing. A small callable that cannot
        // change its own state is held in the handler itself (one indirect call, no heap object);
        // others are shared by every copy of the handler, as the lists are copied on subscribing.
        template <typename F>
        static Handler Keyed(const void* key, F&& callable) {
            using D = std::decay_t<F>;
            Handler h;
            h.m_target = key;
            h.m_keyed = true;
            if constexpr (FitsInline<D>()) {
                ::new (static_cast<void*>(h.m_inline)) D(std::forward<F>(callable));
                h.m_thunk = &CallInline<D>;
            } else {
                h.m_thunk = &CallStored;
                h.m_callable =
                    std::make_shared<const std::function<void(Args...)>>(std::forward<F>(callable));
            }
            return h;
        }
        static Handler Keyed(const void* key) {
            Handler h;
            h.m_target = key;
            h.m_keyed = true;
            h.m_thunk = &CallStored;
            return h;
        }

        void operator()(Detail::EventParam<Args>... args) const {
            m_thunk(*this, std::forward<Detail::EventParam<Args>>(args)...);
        }
        bool SameAs(const Handler& other) const {
            return m_target == other.m_target && m_keyed == other.m_keyed &&
                   (m_keyed || m_thunk == other.m_thunk);
        }

    private:
        static constexpr std::size_t InlineSize = 3 * sizeof(void*);

        // Copied byte for byte with the handler and called through a const reference.
        template <typename D>
        static constexpr bool FitsInline() {
            return sizeof(D) <= InlineSize && alignof(D) <= alignof(void*) &&
                   std::is_trivially_copyable_v<D> && std::is_trivially_destructible_v<D> &&
                   std::is_invocable_v<const D&, Detail::EventParam<Args>...>;
        }
        template <typename D>
        static void CallInline(const Handler& self, Detail::EventParam<Args>... args) {
            const D& f = *std::launder(reinterpret_cast<const D*>(self.m_inline));
            static_cast<void>(std::invoke(f, std::forward<Detail::EventParam<Args>>(args)...));
        }
        static void CallStored(const Handler& self, Detail::EventParam<Args>... args) {
            (*self.m_callable)(std::forward<Detail::EventParam<Args>>(args)...);
        }

        const void* m_target = nullptr;
        Thunk m_thunk = nullptr;
        bool m_keyed = false;
        alignas(void*) unsigned char m_inline[InlineSize] = {};
        std::shared_ptr<const std::function<void(Args...)>> m_callable;
    };

    MulticastEvent() = default;
    // A raise may still be walking the list (a listener may destroy the event's owner): it is
    // freed once no raise is running.
    ~MulticastEvent() {
        Detail::Retire(const_cast<List*>(m_list.load(std::memory_order_relaxed)));
        Detail::Reclaim();
    }
    MulticastEvent(const MulticastEvent&) = delete;
    MulticastEvent& operator=(const MulticastEvent&) = delete;
    MulticastEvent(MulticastEvent&& other) noexcept : m_list(other.m_list.exchange(nullptr)) {
        m_anchor.MovedFrom(other.m_anchor, this);
    }
    MulticastEvent& operator=(MulticastEvent&& other) noexcept {
        if (this != &other) {
            Detail::Retire(const_cast<List*>(m_list.exchange(other.m_list.exchange(nullptr))));
            Detail::Reclaim();
            m_anchor.MovedFrom(other.m_anchor, this);
        }
        return *this;
    }

    void Subscribe(Handler handler) {
        for (;;) {
            const List* current;
            auto* next = NewList();
            {
                Detail::RaiseGuard reading;
                current = m_list.load(std::memory_order_acquire);
                next->items.reserve((current ? current->items.size() : 0) + 1);
                if (current) {
                    next->items.insert(next->items.end(), current->items.begin(), current->items.end());
                }
                next->items.push_back(handler);
            }
            const List* expected = current;
            if (m_list.compare_exchange_strong(expected, next, std::memory_order_acq_rel,
                                               std::memory_order_acquire)) {
                Detail::Retire(const_cast<List*>(current));
                Detail::Reclaim();
                return;
            }
            delete next;
        }
    }
    // Removes the most recent subscription with the same identity; false when there was none.
    bool Unsubscribe(const Handler& handler) {
        for (;;) {
            const List* current;
            List* next = nullptr;
            {
                Detail::RaiseGuard reading;
                current = m_list.load(std::memory_order_acquire);
                if (!current) {
                    return false;
                }
                const auto& items = current->items;
                std::size_t i = items.size();
                while (i > 0 && !items[i - 1].SameAs(handler)) {
                    --i;
                }
                if (i == 0) {
                    return false;
                }
                if (items.size() > 1) {
                    next = NewList();
                    next->items.reserve(items.size() - 1);
                    next->items.insert(next->items.end(), items.begin(), items.begin() + (i - 1));
                    next->items.insert(next->items.end(), items.begin() + i, items.end());
                }
            }
            const List* expected = current;
            if (m_list.compare_exchange_strong(expected, next, std::memory_order_acq_rel,
                                               std::memory_order_acquire)) {
                Detail::Retire(const_cast<List*>(current));
                Detail::Reclaim();
                return true;
            }
            delete next;
        }
    }

    template <auto Member>
    void Subscribe(typename Detail::MemberClass<decltype(Member)>::Type* target) {
        Subscribe(Handler::template Of<Member>(target));
    }
    template <auto Member>
    bool Unsubscribe(typename Detail::MemberClass<decltype(Member)>::Type* target) {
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

    // Subscribes for as long as the returned connection lives: it unsubscribes (as Unsubscribe
    // does) when it goes, and does nothing if the event went first. Connect, and end the connection,
    // on the thread that owns the event; Subscribe stays the way for other threads.
    Engine::ScopedConnection Connect(Handler handler) {
        Subscribe(handler);
        return m_anchor.Make(this, [handler](MulticastEvent& event) { event.Unsubscribe(handler); });
    }
    template <auto Member>
    Engine::ScopedConnection Connect(typename Detail::MemberClass<decltype(Member)>::Type* target) {
        return Connect(Handler::template Of<Member>(target));
    }
    template <auto Function>
    Engine::ScopedConnection Connect() {
        return Connect(Handler::template Of<Function>());
    }
    template <typename F>
    requires std::is_invocable_v<F&, Args...> Engine::ScopedConnection Connect(const void* key,
                                                                               F&& callable) {
        return Connect(Handler::Keyed(key, std::forward<F>(callable)));
    }

    void Raise(Detail::EventParam<Args>... args) const {
        if (!m_list.load(std::memory_order_relaxed)) {
            return;
        }
        // Nothing after the walk touches the event: a listener may have destroyed it.
        Detail::RaiseGuard reading;
        const List* snapshot = m_list.load(std::memory_order_acquire);
        if (!snapshot) {
            return;
        }
        for (const Handler& h : snapshot->items) {
            h(std::forward<Detail::EventParam<Args>>(args)...);
        }
    }
    void operator()(Detail::EventParam<Args>... args) const {
        Raise(std::forward<Detail::EventParam<Args>>(args)...);
    }

    bool HasSubscribers() const { return m_list.load(std::memory_order_acquire) != nullptr; }
    std::size_t Count() const {
        Detail::RaiseGuard reading;
        const List* snapshot = m_list.load(std::memory_order_acquire);
        return snapshot ? snapshot->items.size() : 0;
    }
    void Clear() {
        Detail::Retire(const_cast<List*>(m_list.exchange(nullptr, std::memory_order_acq_rel)));
        Detail::Reclaim();
    }

private:
    struct List : Detail::Retired {
        std::vector<Handler> items;
    };
    static List* NewList() {
        auto* l = new List();
        l->release = [](Detail::Retired* r) { delete static_cast<List*>(r); };
        return l;
    }

    std::atomic<const List*> m_list{nullptr};
    Engine::ConnectionAnchor<MulticastEvent> m_anchor;
};

} // namespace Tavrin::Core::Runtime
