/*
 * Holds the joint components' side of the physics link: joining and leaving the world, and passing
 * on changed settings. Enabling adds the joint to the current PhysicsWorld, and disabling or
 * destroying it removes it through m_world. Setters have two ways to report a change: Changed
 * hands the joint to the world's JointChanged, while Tuned only wakes the attached bodies for
 * values the live constraint can take as they are. m_record links a joint to its bodies, anchors
 * and constraints, and code here tests it before use because it can be null. The Reflect functions
 * register the fields by name.
 */
#include "Engine/Physics/Joints/Joint.h"

#include "Engine/Physics/Internal/Constraints.h"
#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

using namespace PhysicsDetail;

Joint::Joint() = default;

// Covers a joint that is deleted while still registered; otherwise the world would keep a pointer
// to a dead object.
Joint::~Joint() {
    if (m_world) {
        m_world->RemoveJoint(this);
    }
}

void Joint::OnEnable() {
    PhysicsWorld::Current().AddJoint(this);
}
void Joint::OnDisable() {
    if (m_world) {
        m_world->RemoveJoint(this);
    }
}
void Joint::OnDestroy() {
    OnDisable();
}

void Joint::Changed() {
    if (m_world) {
        m_world->JointChanged(this);
    }
}

// Bullet does not solve for sleeping bodies, so a new value would have no effect until something
// else woke them. The other body can be absent, when the joint is attached to the world.
void Joint::Tuned() {
    if (m_record) {
        if (m_record->own) {
            m_record->own->rb->activate(true);
        }
        if (m_record->other) {
            m_record->other->rb->activate(true);
        }
    }
}

void Joint::SetConnectedBody(Rigidbody* body) {
    // Comparing pointers alone is not enough: if Get() is null while WasAssigned() is still true,
    // passing null must go on so that the stale reference is cleared and the change reported.
    if (m_connectedBody.Get() == body && m_connectedBody.WasAssigned() == (body != nullptr)) {
        return;
    }
    m_connectedBody.Reset(body);
    Changed();
}
void Joint::SetAnchor(Vector3 anchor) {
    if (anchor == m_anchor) {
        return;
    }
    m_anchor = anchor;
    // Only a spring joint that already has a constraint takes the short way; other joints, and
    // springs not yet built, go through Changed below.
    if (m_record && !m_record->constraints.empty() && dynamic_cast<SpringJoint*>(this)) {
        // Springs read their pivots each step; no need to rebuild (and re-take the start pose).
        auto* c = static_cast<SpringConstraint*>(m_record->constraints[0].get());
        const Vector3 scale = GetTransform().LossyScale();
        // The anchor is stored unscaled in object space, while Bullet needs it relative to the
        // centre of mass. Scale is applied first: (0, 1, 0) under a scale of (1, 2, 1) becomes (0,
        // 2, 0), and the inverse of com then shifts it.
        m_record->anchorOwn = m_record->own->com.inverse() * ToBt(anchor * scale);
        // An automatic connected anchor depends on the own anchor, so moving one means working out
        // the other again. With a manual one, new pivots and a wake-up are enough.
        if (m_autoConfigureConnectedAnchor) {
            Changed();
        } else {
            c->SetPivots(m_record->anchorOwn, m_record->anchorOther);
            Tuned();
        }
        return;
    }
    Changed();
}
void Joint::SetConnectedAnchor(Vector3 anchor) {
    if (anchor == m_connectedAnchor) {
        return;
    }
    m_connectedAnchor = anchor;
    // While the connected anchor is configured automatically, the given value is kept but not
    // reported, as it is not in use.
    if (!m_autoConfigureConnectedAnchor) {
        Changed();
    }
}
void Joint::SetAutoConfigureConnectedAnchor(bool on) {
    if (on == m_autoConfigureConnectedAnchor) {
        return;
    }
    m_autoConfigureConnectedAnchor = on;
    Changed();
}
// There is no equality test here, so setting the same axis again still calls Changed; avoid
// calling it every frame.
void Joint::SetAxis(Vector3 axis) {
    m_axis = axis;
    Changed();
}
void Joint::SetEnableCollision(bool on) {
    if (on == m_enableCollision) {
        return;
    }
    m_enableCollision = on;
    Changed();
}

void Joint::Reflect(TypeBuilder<Joint>& type) {
    // The fields are bound straight to the members, so writing through them does not run the
    // setters above or their calls to Changed. The strings are the names under which the fields
    // are known outside the code, so renaming a member should leave its string alone.
    type.Name("Engine.Joint")
        .Module("Engine")
        .Base<Component>()
        .Requires<Rigidbody>()
        .Field("connectedBody", &Joint::m_connectedBody)
        .Field("anchor", &Joint::m_anchor)
        .Field("connectedAnchor", &Joint::m_connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &Joint::m_autoConfigureConnectedAnchor)
        .Field("axis", &Joint::m_axis)
        .Field("breakForce", &Joint::m_breakForce)
        .Field("breakTorque", &Joint::m_breakTorque)
        .Field("enableCollision", &Joint::m_enableCollision);
}
ENGINE_REFLECT_MEMBER(Joint);

void FixedJoint::Reflect(TypeBuilder<FixedJoint>& type) {
    type.Name("Engine.FixedJoint").Module("Engine").Base<Joint>().Requires<Rigidbody>();
}
ENGINE_REFLECT_MEMBER(FixedJoint);

// Measures between the two anchors at the bodies' present poses. It returns 0 while no constraint
// exists, so 0 does not prove that the anchors meet.
float SpringJoint::CurrentDistance() const {
    const JointRecord* r = m_record;
    if (!r || r->constraints.empty()) {
        return 0;
    }
    const btVector3 a = r->own->rb->getWorldTransform() * r->anchorOwn;
    // Without a second body, anchorOther is already a world position and must not be transformed.
    const btVector3 b = r->other ? r->other->rb->getWorldTransform() * r->anchorOther : r->anchorOther;
    return static_cast<float>((a - b).length());
}

void SpringJoint::Reflect(TypeBuilder<SpringJoint>& type) {
    type.Name("Engine.SpringJoint")
        .Module("Engine")
        .Base<Joint>()
        .Requires<Rigidbody>()
        .Field("spring", &SpringJoint::m_spring)
        .Field("damper", &SpringJoint::m_damper)
        .Field("minDistance", &SpringJoint::m_minDistance)
        .Field("maxDistance", &SpringJoint::m_maxDistance)
        .Field("tolerance", &SpringJoint::m_tolerance);
}
ENGINE_REFLECT_MEMBER(SpringJoint);

// Configurable --------------------------------------------------------------------------------

void ConfigurableJoint::SetSecondaryAxis(Vector3 axis) {
    m_secondaryAxis = axis;
    Changed();
}
// Selects the branch in DriveConstraint::Prepare: the frame is then fixed in the world instead of
// following the bodies.
void ConfigurableJoint::SetConfiguredInWorldSpace(bool on) {
    m_configuredInWorldSpace = on;
    Changed();
}
// Builds a right-handed frame whose x is the main axis and whose y is the part of the secondary
// axis perpendicular to it. Axis (1, 0, 0) with secondary (0, 1, 0) gives z = (0, 0, 1), y = (0,
// 1, 0) and so the identity. A main axis of near zero length falls back to x, since it cannot be
// normalized.
Quaternion ConfigurableJoint::FrameRotation() const {
    Vector3 x = glm::length(Axis()) > 1e-6f ? glm::normalize(Axis()) : Vector3(1, 0, 0);
    Vector3 z = glm::cross(x, m_secondaryAxis);
    // A zero or parallel secondary axis leaves no z direction, so a helper axis replaces it. The
    // 0.9 test keeps the helper away from x: for x = (0, 1, 0) it takes (0, 0, 1), which gives z =
    // (1, 0, 0).
    if (glm::length(z) < 1e-6f) {
        z = glm::cross(x, std::abs(x.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, 1));
    }
    z = glm::normalize(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

// Generates setters that ignore an equal value and otherwise store it and call Changed. The type
// must therefore have an operator==.
#define TV_SETTER(Name, member, Type)                                                                        \
    void ConfigurableJoint::Set##Name(Type v) {                                                              \
        if (member == v) {                                                                                   \
            return;                                                                                          \
        }                                                                                                    \
        member = v;                                                                                          \
        Changed();                                                                                           \
    }
// Motions, limits and limit springs use this path. Targets and drives are not in the list;
// DriveConstraint reads those from the joint whenever it prepares its rows.
TV_SETTER(XMotion, m_xMotion, ConfigurableJointMotion)
TV_SETTER(YMotion, m_yMotion, ConfigurableJointMotion)
TV_SETTER(ZMotion, m_zMotion, ConfigurableJointMotion)
TV_SETTER(AngularXMotion, m_angularXMotion, ConfigurableJointMotion)
TV_SETTER(AngularYMotion, m_angularYMotion, ConfigurableJointMotion)
TV_SETTER(AngularZMotion, m_angularZMotion, ConfigurableJointMotion)
TV_SETTER(LinearLimit, m_linearLimit, SoftJointLimit)
TV_SETTER(LinearLimitSpring, m_linearLimitSpring, SoftJointLimitSpring)
TV_SETTER(LowAngularXLimit, m_lowAngularXLimit, SoftJointLimit)
TV_SETTER(HighAngularXLimit, m_highAngularXLimit, SoftJointLimit)
TV_SETTER(AngularXLimitSpring, m_angularXLimitSpring, SoftJointLimitSpring)
TV_SETTER(AngularYLimit, m_angularYLimit, SoftJointLimit)
TV_SETTER(AngularZLimit, m_angularZLimit, SoftJointLimit)
TV_SETTER(AngularYZLimitSpring, m_angularYZLimitSpring, SoftJointLimitSpring)
#undef TV_SETTER

void ConfigurableJoint::Reflect(TypeBuilder<ConfigurableJoint>& type) {
    // Base<Joint> links this type to the one that registers the shared fields, so only the
    // additional ones are listed here. Targets and drives are registered as well, although their
    // setters are not among those generated above.
    type.Name("Engine.ConfigurableJoint")
        .Module("Engine")
        .Base<Joint>()
        .Requires<Rigidbody>()
        .Field("secondaryAxis", &ConfigurableJoint::m_secondaryAxis)
        .Field("configuredInWorldSpace", &ConfigurableJoint::m_configuredInWorldSpace)
        .Field("xMotion", &ConfigurableJoint::m_xMotion)
        .Field("yMotion", &ConfigurableJoint::m_yMotion)
        .Field("zMotion", &ConfigurableJoint::m_zMotion)
        .Field("angularXMotion", &ConfigurableJoint::m_angularXMotion)
        .Field("angularYMotion", &ConfigurableJoint::m_angularYMotion)
        .Field("angularZMotion", &ConfigurableJoint::m_angularZMotion)
        .Field("linearLimit", &ConfigurableJoint::m_linearLimit)
        .Field("linearLimitSpring", &ConfigurableJoint::m_linearLimitSpring)
        .Field("lowAngularXLimit", &ConfigurableJoint::m_lowAngularXLimit)
        .Field("highAngularXLimit", &ConfigurableJoint::m_highAngularXLimit)
        .Field("angularXLimitSpring", &ConfigurableJoint::m_angularXLimitSpring)
        .Field("angularYLimit", &ConfigurableJoint::m_angularYLimit)
        .Field("angularZLimit", &ConfigurableJoint::m_angularZLimit)
        .Field("angularYZLimitSpring", &ConfigurableJoint::m_angularYZLimitSpring)
        .Field("targetPosition", &ConfigurableJoint::m_targetPosition)
        .Field("targetVelocity", &ConfigurableJoint::m_targetVelocity)
        .Field("targetRotation", &ConfigurableJoint::m_targetRotation)
        .Field("targetAngularVelocity", &ConfigurableJoint::m_targetAngularVelocity)
        .Field("xDrive", &ConfigurableJoint::m_xDrive)
        .Field("yDrive", &ConfigurableJoint::m_yDrive)
        .Field("zDrive", &ConfigurableJoint::m_zDrive)
        .Field("rotationDriveMode", &ConfigurableJoint::m_rotationDriveMode)
        .Field("angularXDrive", &ConfigurableJoint::m_angularXDrive)
        .Field("angularYZDrive", &ConfigurableJoint::m_angularYZDrive)
        .Field("slerpDrive", &ConfigurableJoint::m_slerpDrive)
        .Field("projectionMode", &ConfigurableJoint::m_projectionMode)
        .Field("projectionDistance", &ConfigurableJoint::m_projectionDistance)
        .Field("projectionAngle", &ConfigurableJoint::m_projectionAngle);
}
ENGINE_REFLECT_MEMBER(ConfigurableJoint);

} // namespace Engine
