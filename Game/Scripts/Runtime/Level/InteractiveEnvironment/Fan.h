#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgentProvider.h"

namespace Engine {
class Rigidbody;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// A prop that keeps turning under its own torque, up to a capped speed; ropes tied to it wind up.
class Fan : public Engine::Component, public IRopeAgentProvider, public IRopeAgent {
public:
    void OnPhysicsStep() override;

    IRopeAgent* GetRopetAgent() override { return this; }
    Runtime::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(Rope*, const Connection&, const Weapons::ConnectedPoint&, bool) override {}
    void UnregisterRope(Rope*, const Connection&, const Weapons::ConnectedPoint&) override {}

    static void Reflect(Engine::TypeBuilder<Fan>& type);

private:
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::ForceMode _forceMode = Engine::ForceMode::Force;
    /// Torque in the body's own axes, per step.
    Engine::Vector3 _relativeTorgue{0, 0, 1};
    /// Radians per second.
    float _maxAngularVelocity = 5;
    Runtime::ConnectionConfig _connectionConfig = Runtime::ConnectionConfig::Default();
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
