#pragma once

#include <memory>

#include "Engine/Core/Exceptions.h"

namespace Tavrin::Tweening::Runtime {

// A weak reference to a shared target plus an optional strong one.
//
// Copies of a handle share one state, so releasing the strong reference through any copy releases
// it for all of them: a copy taken before a push cannot keep the tween alive behind the engine.
template <typename T>
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<T> target) {
        if (target) {
            m_state = std::make_shared<State>();
            m_state->weak = target;
            m_state->strongReferenceExist = true;
            m_state->strongReference = std::move(target);
        }
    }

    // The strong reference while held; otherwise the target while something else owns it.
    T* GetValue() const {
        if (!m_state) {
            return nullptr;
        }
        if (m_state->strongReferenceExist) {
            return m_state->strongReference.get();
        }
        return m_state->weak.expired() ? nullptr : m_state->weak.lock().get();
    }
    bool TryGetValue(T*& value) const {
        value = GetValue();
        return IsTargetAlive();
    }
    bool IsTargetAlive() const { return m_state && !m_state->weak.expired(); }
    bool StrongReferenceExist() const { return m_state && m_state->strongReferenceExist; }

    void DisposeStrongReference() {
        if (!StrongReferenceExist()) {
            throw Engine::InvalidOperationError("Strong reference is already dispossed");
        }
        m_state->strongReference.reset();
        m_state->strongReferenceExist = false;
    }

    // Whether two handles observe the same target through the same state.
    friend bool operator==(const Handle& a, const Handle& b) { return a.m_state == b.m_state; }

protected:
    // Shared ownership of the target for the framework's own hand-overs (sequences taking members).
    std::shared_ptr<T> Lock() const {
        if (!m_state) {
            return nullptr;
        }
        return m_state->strongReferenceExist ? m_state->strongReference : m_state->weak.lock();
    }

private:
    struct State {
        std::weak_ptr<T> weak;
        bool strongReferenceExist = false;
        std::shared_ptr<T> strongReference;
    };
    std::shared_ptr<State> m_state;
};

} // namespace Tavrin::Tweening::Runtime
