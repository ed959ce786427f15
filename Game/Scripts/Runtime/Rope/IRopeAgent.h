#pragma once

#include "Engine/Core/Object.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionConfig.h"

namespace Game::Scripts::Runtime {

class Rope;
class Connection;
namespace Weapons {
struct ConnectedPoint;
}

// Anything a rope can tie: it says how its end looks and hears when an end is tied to it or untied.
// The rope calls end A before end B; the same agent may hear twice for one rope (both ends on it).
class IRopeAgent {
public:
    virtual ~IRopeAgent() = default;
    virtual Runtime::ConnectionConfig ConnectionConfig() const = 0;
    // isNewConnection: false when this end was tied to the same object before the re-tie.
    virtual void RegisterRope(Rope* rope, const Connection& connection, const Weapons::ConnectedPoint& point,
                              bool isNewConnection) = 0;
    virtual void UnregisterRope(Rope* rope, const Connection& connection,
                                const Weapons::ConnectedPoint& point) = 0;
};

// An agent held weakly: it reads as null once the engine object that implements it is gone, so a
// rope never calls into a destroyed prop or bone.
class RopeAgentRef {
public:
    RopeAgentRef() = default;
    RopeAgentRef(std::nullptr_t) {}
    RopeAgentRef(IRopeAgent* agent)
        : m_agent(agent), m_object(dynamic_cast<Engine::Object*>(agent)),
          m_isObject(dynamic_cast<Engine::Object*>(agent) != nullptr) {}

    IRopeAgent* Get() const { return m_isObject && !m_object ? nullptr : m_agent; }
    IRopeAgent* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const RopeAgentRef& a, const RopeAgentRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const RopeAgentRef& a, const IRopeAgent* b) { return a.Get() == b; }

private:
    IRopeAgent* m_agent = nullptr;
    Engine::Ref<Engine::Object> m_object;
    bool m_isObject = false;
};

} // namespace Game::Scripts::Runtime
