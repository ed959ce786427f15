#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A subscription that ends when this object goes, or on Disconnect. Move-only; a default one holds
// nothing. One made by an event that is gone by then does nothing.
class [[nodiscard]] ScopedConnection {
public:
    ScopedConnection() = default;
    explicit ScopedConnection(std::function<void()> disconnect) : m_disconnect(std::move(disconnect)) {}
    ~ScopedConnection() { Disconnect(); }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept
        : m_disconnect(std::exchange(other.m_disconnect, nullptr)) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            m_disconnect = std::exchange(other.m_disconnect, nullptr);
        }
        return *this;
    }

    void Disconnect() {
        if (auto disconnect = std::exchange(m_disconnect, nullptr)) {
            disconnect();
        }
    }
    bool Connected() const { return static_cast<bool>(m_disconnect); }

private:
    std::function<void()> m_disconnect;
};

// The connections of one owner, ended together (newest first) by Clear or when this goes. A
// component clears them in OnDestroy, so that no raise reaches it after its destruction began.
class ScopedConnections {
public:
    ScopedConnections() = default;
    ~ScopedConnections() { Clear(); }
    ScopedConnections(const ScopedConnections&) = delete;
    ScopedConnections& operator=(const ScopedConnections&) = delete;
    ScopedConnections(ScopedConnections&&) noexcept = default;
    ScopedConnections& operator=(ScopedConnections&& other) noexcept {
        if (this != &other) {
            Clear();
            m_items = std::move(other.m_items);
        }
        return *this;
    }

    ScopedConnections& operator+=(ScopedConnection connection) {
        if (connection.Connected()) {
            m_items.push_back(std::move(connection));
        }
        return *this;
    }
    void Clear() {
        while (!m_items.empty()) {
            ScopedConnection last = std::move(m_items.back());
            m_items.pop_back();
        }
    }
    std::size_t Count() const { return m_items.size(); }

private:
    std::vector<ScopedConnection> m_items;
};

// Kept inside an event so that its connections find it after a move and do nothing once it is gone.
// A copied event starts without connections of its own.
template <typename Event>
class ConnectionAnchor {
public:
    ConnectionAnchor() = default;
    ConnectionAnchor(const ConnectionAnchor&) {}
    ConnectionAnchor& operator=(const ConnectionAnchor&) {
        m_self.reset();
        return *this;
    }

    // A connection that calls leave(event) when it ends, if the event is still there.
    template <typename Leave>
    ScopedConnection Make(Event* self, Leave leave) {
        if (!m_self) {
            m_self = std::make_shared<Event*>(self);
        }
        return ScopedConnection([where = std::weak_ptr<Event*>(m_self), leave = std::move(leave)] {
            if (auto event = where.lock()) {
                leave(**event);
            }
        });
    }
    // The event's listeners moved to `self`; the connections follow them. Those of this event's
    // earlier listeners (dropped by the move) end with nothing to do.
    void MovedFrom(ConnectionAnchor& other, Event* self) {
        m_self = std::move(other.m_self);
        if (m_self) {
            *m_self = self;
        }
    }

private:
    std::shared_ptr<Event*> m_self;
};

} // namespace Engine
