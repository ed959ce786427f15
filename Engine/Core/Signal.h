#pragma once

// For engine callbacks (a button's onClick); the framework and game use MulticastEvent, unseen here.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/ScopedConnection.h"

namespace Engine {

// A small multicast callback list. Connect returns a token for Disconnect; a raise works on the
// listeners as they were when it began.
template <typename... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    // A copy has the listeners but not the connections; a move takes both.
    Signal(const Signal&) = default;
    Signal& operator=(const Signal&) = default;
    Signal(Signal&& other) noexcept : m_list(std::move(other.m_list)), m_nextToken(other.m_nextToken) {
        m_anchor.MovedFrom(other.m_anchor, this);
    }
    Signal& operator=(Signal&& other) noexcept {
        if (this != &other) {
            m_list = std::move(other.m_list);
            m_nextToken = other.m_nextToken;
            m_anchor.MovedFrom(other.m_anchor, this);
        }
        return *this;
    }

    // Connects for as long as the returned connection lives; it does nothing if the signal went
    // first.
    ScopedConnection ConnectScoped(Callback callback) {
        const std::uint64_t token = Connect(std::move(callback));
        return m_anchor.Make(this, [token](Signal& signal) { signal.Disconnect(token); });
    }
    std::uint64_t Connect(Callback callback) {
        auto next = std::make_shared<List>(m_list ? *m_list : List{});
        const std::uint64_t token = ++m_nextToken;
        next->emplace_back(token, std::move(callback));
        m_list = std::move(next);
        return token;
    }
    void Disconnect(std::uint64_t token) {
        if (!m_list) {
            return;
        }
        auto next = std::make_shared<List>(*m_list);
        std::erase_if(*next, [&](auto& p) { return p.first == token; });
        m_list = std::move(next);
    }
    void Clear() { m_list.reset(); }
    std::size_t Count() const { return m_list ? m_list->size() : 0; }

    void operator()(Args... args) const {
        auto snapshot = m_list;
        if (!snapshot) {
            return;
        }
        for (auto& [token, cb] : *snapshot) {
            cb(args...);
        }
    }

private:
    using List = std::vector<std::pair<std::uint64_t, Callback>>;
    std::shared_ptr<const List> m_list;
    std::uint64_t m_nextToken = 0;
    ConnectionAnchor<Signal> m_anchor;
};

} // namespace Engine
