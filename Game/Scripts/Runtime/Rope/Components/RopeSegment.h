#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Rigidbody;
class SpringJoint;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime {

// One body of a rope's chain with the spring that ties it to the one before (or to anchor A), and,
// on the last segment, a second spring to anchor B.
class RopeSegment : public Engine::Component {
public:
    Engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    Engine::SpringJoint* Joint() const { return _joint.Get(); }
    Engine::SpringJoint* LastJoint() const { return m_lastJoint.Get(); }

    void Connect(Engine::Rigidbody* rb, Engine::Vector3 localAnchor);
    // Adds the second spring once.
    void AddLastJoint();
    void ConnectToLastJoint(Engine::Rigidbody* rb, Engine::Vector3 localAnchor);

    static void Reflect(Engine::TypeBuilder<RopeSegment>& type);

private:
    static void Connect(Engine::SpringJoint* joint, Engine::Rigidbody* rb, Engine::Vector3 anchor);

    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::SpringJoint> _joint;
    Engine::Ref<Engine::SpringJoint> m_lastJoint;
};

} // namespace Game::Scripts::Runtime
