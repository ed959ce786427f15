#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgentProvider.h"

namespace Engine {
class Rigidbody;
}

namespace Game::Scripts::Runtime::Level {

// One bar of a cage: held in place (kinematic) until a rope is tied to it at both ends, which tears
// it loose and tells its cage to burst.
class CageElement : public Engine::Component, public IRopeAgentProvider, public IRopeAgent {
public:
    static void Reflect(Engine::TypeBuilder<CageElement>& type);

    Engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    bool IsKinematic() const;
    // Switched on by the cage once it listens, so that a tie before that leaves the bar in place.
    void SetArmed(bool armed) { m_armed = armed; }
    bool Armed() const { return m_armed; }

    // IRopeAgentProvider / IRopeAgent.
    IRopeAgent* GetRopetAgent() override { return this; }
    Runtime::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(Rope* rope, const Connection& connection, const Weapons::ConnectedPoint& point,
                      bool isNewConnection) override;
    void UnregisterRope(Rope*, const Connection&, const Weapons::ConnectedPoint&) override {}

    // Raised when a tied rope tore the bar loose.
    Tavrin::Core::Runtime::MulticastEvent<> onDestructedByRope;

    void SetRigidbody(Engine::Rigidbody* body);

    void OnStart() override;

private:
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Runtime::ConnectionConfig _connectionConfig{true, 0.5f, 0};
    bool m_armed = false;
};

} // namespace Game::Scripts::Runtime::Level
