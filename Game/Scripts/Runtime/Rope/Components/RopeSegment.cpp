/*
 * Ties a segment's spring joints to a given rigid body. Both public ways of connecting end in one
 * private routine that sets the joint up. The variant for the second spring creates that spring
 * first when it is missing, so callers need no earlier AddLastJoint call.
 */
#include "Game/Scripts/Runtime/Rope/Components/RopeSegment.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Joints/Joint.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Runtime {

void RopeSegment::Reflect(Engine::TypeBuilder<RopeSegment>& type) {
    // m_lastJoint is not registered, since AddLastJoint creates it at run time; _rigidbody and
    // _joint have no setter in this class.
    type.Name("Game.Scripts.Runtime.RopeSegment")
        .Module("Game")
        .Base<Engine::Component>()
        .Field("_rigidbody", &RopeSegment::_rigidbody)
        .Field("_joint", &RopeSegment::_joint);
}
ENGINE_REFLECT_MEMBER(RopeSegment);

void RopeSegment::Connect(Engine::Rigidbody* rb, Engine::Vector3 localAnchor) {
    Connect(_joint.Get(), rb, localAnchor);
}

void RopeSegment::AddLastJoint() {
    if (!m_lastJoint) {
        m_lastJoint.Reset(Owner().AddComponent<Engine::SpringJoint>());
    }
}

void RopeSegment::ConnectToLastJoint(Engine::Rigidbody* rb, Engine::Vector3 localAnchor) {
    AddLastJoint();
    Connect(m_lastJoint.Get(), rb, localAnchor);
}

void RopeSegment::Connect(Engine::SpringJoint* joint, Engine::Rigidbody* rb, Engine::Vector3 anchor) {
    if (!joint) {
        throw Engine::NullReferenceError("The rope segment has no spring joint");
    }
    // Only the joint's own anchor is set by hand here; the anchor is in the segment's local space.
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetAnchor(anchor);
    joint->SetConnectedBody(rb);
}

} // namespace Game::Scripts::Runtime
