#pragma once

#include "Engine/Physics/PhysicsTypes.h"

namespace Engine {

class Joint;

// Mixed into a component to hear about the physics of its object. The world calls these after
// each physics step on the active and enabled components of the collider's object and, when the
// collider belongs to a body on another object, of the body's object too.
class PhysicsCallbacks {
public:
    virtual ~PhysicsCallbacks() = default;
    // Contacts: only when at least one dynamic (non-kinematic) body takes part.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // Triggers: a trigger collider overlaps another collider and at least one has a body.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // A joint on this object broke; it is destroyed at the end of the frame.
    virtual void OnJointBreak(Joint& /*joint*/, float /*breakForce*/) {}
};

} // namespace Engine
