/*
 * Turns joint components into Bullet constraints and carries the results back. Adding or changing
 * a joint marks its record and the world structure dirty, and BuildJoint later replaces the
 * record's constraints from the current settings and body poses. Around a step, the feedback is
 * zeroed before solving; afterwards CheckBreaks sums it, publishes force and torque on the joint
 * and breaks those over their limits. The JointRecord is the shared state: it owns constraints and
 * feedback, while the joint and Bullet hold plain pointers into it, so teardown order matters.
 */
#include <algorithm>
#include <cmath>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Internal/Constraints.h"
#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Physics/PhysicsCallbacks.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

// The secondary axis need not be perpendicular: y ends up as its part at right angles to x. When
// it is parallel to x or zero, a world axis stands in, and Z replaces Y once x is nearly vertical.
// With both inputs (0,1,0), z becomes (1,0,0) and y becomes (0,0,1).
btQuaternion FrameOf(Vector3 axis, Vector3 secondary) {
    Vector3 x = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Vector3(1, 0, 0);
    Vector3 z = glm::cross(x, secondary);
    if (glm::length(z) < 1e-6f) {
        z = glm::cross(x, std::abs(x.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, 1));
    }
    z = glm::normalize(z);
    const Vector3 y = glm::cross(z, x);
    return ToBt(glm::normalize(glm::quat_cast(glm::mat3(x, y, z))));
}

// Bullet reads equal limits as locked and a lower limit above the upper one as free. Limited
// therefore sorts its bounds: a limit of -5 arrives as lo 5, hi -5 and would otherwise free the
// axis.
void SetAxis(btGeneric6DofSpring2Constraint& c, int axis, ConfigurableJointMotion m, btScalar lo,
             btScalar hi) {
    switch (m) {
    case ConfigurableJointMotion::Locked:
        c.setLimit(axis, 0, 0);
        break;
    case ConfigurableJointMotion::Limited:
        c.setLimit(axis, std::min(lo, hi), std::max(lo, hi));
        break;
    case ConfigurableJointMotion::Free:
        c.setLimit(axis, 1, -1);
        break;
    }
}

// A spring on a limit: the same implicit mapping as the drives. Bullet mixes the limit's cfm in
// impulse space, so it is divided by the row's effective mass (estimated from the two bodies'
// inverse mass, or inverse inertia for angular axes).
void SoftenLimit(btGeneric6DofSpring2Constraint& c, int axis, const SoftJointLimitSpring& s, btScalar h) {
    // Written as a negation so that NaN is rejected too; without a spring the limit stays a hard
    // stop.
    if (!(s.spring > 0)) {
        return;
    }
    const btRigidBody& a = c.getRigidBodyA();
    const btRigidBody& b = c.getRigidBodyB();
    // Despite the name this is an inverse mass, so an immovable body adds 0. Angular axes use the
    // mean of each body's three diagonal terms.
    btScalar rowMass;
    if (axis < 3) {
        rowMass = a.getInvMass() + b.getInvMass();
    } else {
        const btVector3 ia = a.getInvInertiaDiagLocal(), ib = b.getInvInertiaDiagLocal();
        rowMass = ia.dot(btVector3(1, 1, 1)) / 3 + ib.dot(btVector3(1, 1, 1)) / 3;
    }
    // With h 0.02, spring 100 and damper 2, d is 4, the ERP is 0.5 and the CFM is 1 / 0.08 = 12.5,
    // or 25 once divided by a rowMass of 0.5. h must be above zero. If neither body can move, the
    // division by rowMass is skipped.
    const btScalar d = h * s.spring + std::max(s.damper, 0.0f);
    c.setParam(BT_CONSTRAINT_STOP_ERP, h * s.spring / d, axis);
    c.setParam(BT_CONSTRAINT_STOP_CFM, rowMass > SIMD_EPSILON ? 1 / (h * d * rowMass) : 1 / (h * d), axis);
}

// A component scaled to zero has no inverse, so it yields 0 instead of infinity or NaN.
Vector3 SafeDivide(Vector3 v, Vector3 s) {
    return Vector3(s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0);
}

} // namespace

// Leaves the record itself in place, ready for another build, and does little on one that has no
// constraints.
void PhysicsWorld::Impl::DestroyJointConstraints(JointRecord& j) {
    if (!j.constraints.empty()) {
        ++jointVersion;
        // What the joint held may have slept on it: let it fall (or rest again) without it.
        for (BodyRecord* b : {j.own, j.other}) {
            if (b && b->rb) {
                b->rb->activate();
            }
        }
    }
    // The world holds raw pointers to the constraints, and they in turn point to the feedback, so
    // they are unregistered first, then freed, and the feedback goes last.
    for (auto& c : j.constraints) {
        world->removeConstraint(c.get());
    }
    j.constraints.clear();
    j.feedback.clear();
    j.ownIsA.clear();
    j.own = j.other = nullptr;
}

void PhysicsWorld::Impl::BuildJoint(JointRecord& j) {
    DestroyJointConstraints(j);
    // Cleared before the early returns below. The recapture flag is not, so a joint still waiting
    // for a body takes its start pose when the build finally succeeds.
    j.dirty = false;
    Joint& joint = *j.joint;
    Rigidbody* ownBody = joint.GetComponent<Rigidbody>();
    BodyRecord* own = ownBody ? ownBody->m_record : nullptr;
    if (!own) {
        return; // waits for its body
    }
    Rigidbody* otherBody = joint.ConnectedBody();
    BodyRecord* other = otherBody ? otherBody->m_record : nullptr;
    if (otherBody && !other) {
        return; // waits for the connected body
    }
    if (other == own) {
        Log::Error(fmt::format("{0} is connected to its own body", joint.ToString()));
        return;
    }
    // The centre of mass offsets used for the anchors below come from the compound, so a stale one
    // has to be rebuilt first.
    if (own->compoundDirty) {
        RebuildCompound(*own);
    }
    if (other && other->compoundDirty) {
        RebuildCompound(*other);
    }
    j.own = own;
    j.other = other;
    btRigidBody& rbOwn = *own->rb;
    // Without a connected body, Bullet's shared fixed body stands in. It sits at the origin, so
    // frames given relative to it are world space.
    btRigidBody& rbOther = other ? *other->rb : btTypedConstraint::getFixedBody();
    const btTransform ownPivot = own->PivotTransform();
    const btTransform otherPivot = other ? other->PivotTransform() : btTransform::getIdentity();
    const Vector3 ownScale = ownBody->GetTransform().LossyScale();
    const Vector3 otherScale = other ? otherBody->GetTransform().LossyScale() : Vector3(1);
    const btVector3 anchorScaled = ToBt(joint.Anchor() * ownScale);

    auto* configurable = dynamic_cast<ConfigurableJoint*>(&joint);
    // The start pose defines the joint's zero rotation. A rebuild without recapture keeps the
    // stored one, so any drift since then does not become the new rest pose.
    if (j.recapture) {
        j.startWorld = ownPivot.getRotation();
        j.startRelative = otherPivot.getRotation().inverse() * j.startWorld;
        // Own pivot at x 2 with a scaled anchor of 1 gives world x 3. For a connected body at x 5
        // with scale 2 that is -2 locally, stored as -1, and the multiplication by scale below
        // restores -2.
        if (joint.AutoConfigureConnectedAnchor()) {
            const btVector3 world = ownPivot * anchorScaled;
            joint.m_connectedAnchor =
                other ? SafeDivide(FromBt(otherPivot.inverse() * world), otherScale) : FromBt(world);
        }
        j.recapture = false;
    }
    // Bullet places a body's origin at its centre of mass, so anchors move from pivot space to
    // that space.
    j.anchorOwn = own->com.inverse() * anchorScaled;
    j.anchorOther = other ? other->com.inverse() * ToBt(joint.ConnectedAnchor() * otherScale)
                          : ToBt(joint.ConnectedAnchor());

    // Feedback is allocated separately so its address survives growth of the vector. The three
    // lists must stay parallel, because CheckBreaks uses one index for feedback and ownIsA.
    auto add = [&](std::unique_ptr<btTypedConstraint> c, bool ownIsA) {
        auto fb = std::make_unique<btJointFeedback>();
        c->setJointFeedback(fb.get());
        c->enableFeedback(true);
        c->setUserConstraintPtr(&j);
        world->addConstraint(c.get(), !joint.EnableCollision());
        ++jointVersion;
        j.constraints.push_back(std::move(c));
        j.feedback.push_back(std::move(fb));
        j.ownIsA.push_back(ownIsA);
    };

    if (auto* spring = dynamic_cast<SpringJoint*>(&joint)) {
        add(std::make_unique<SpringConstraint>(rbOwn, rbOther, *spring, j.anchorOwn, j.anchorOther), true);
    } else {
        // Frames: the joint frame on the own body, and the same frame as it stood at the start on
        // the connected body (or the world).
        btQuaternion frameB = btQuaternion::getIdentity();
        btQuaternion frameSetting = btQuaternion::getIdentity();
        if (configurable) {
            frameSetting = FrameOf(configurable->Axis(), configurable->SecondaryAxis());
            frameB =
                configurable->ConfiguredInWorldSpace() ? j.startWorld.inverse() * frameSetting : frameSetting;
        } else {
            frameB = FrameOf(joint.Axis(), Vector3(0, 1, 0));
        }
        // Carries the own body's frame into the connected body's space through the start rotation.
        // Both frames then coincide in the start pose, and all joint angles begin at zero.
        const btQuaternion frameA = j.startRelative * frameB;
        // Bullet measures body B relative to body A: B is the own body.
        auto c = std::make_unique<btGeneric6DofSpring2Constraint>(
            rbOther, rbOwn, btTransform(frameA, j.anchorOther), btTransform(frameB, j.anchorOwn), RO_XYZ);
        // A joint that is neither a spring nor configurable gets all six axes locked, which holds
        // the start pose.
        if (!configurable) {
            for (int k = 0; k < 6; ++k) {
                c->setLimit(k, 0, 0);
            }
        } else {
            const ConfigurableJoint& cj = *configurable;
            const btScalar l = cj.LinearLimit().limit;
            SetAxis(*c, 0, cj.XMotion(), -l, l);
            SetAxis(*c, 1, cj.YMotion(), -l, l);
            SetAxis(*c, 2, cj.ZMotion(), -l, l);
            const btScalar rad = SIMD_PI / 180;
            SetAxis(*c, 3, cj.AngularXMotion(), cj.LowAngularXLimit().limit * rad,
                    cj.HighAngularXLimit().limit * rad);
            // Y is the middle angle of the XYZ order, which becomes singular at 90 degrees, so its
            // limit stops just short: a setting of 120 becomes 89.1.
            const btScalar y =
                std::min<btScalar>(btFabs(cj.AngularYLimit().limit) * rad, SIMD_HALF_PI * 0.99f);
            const btScalar z = btFabs(cj.AngularZLimit().limit) * rad;
            SetAxis(*c, 4, cj.AngularYMotion(), -y, y);
            SetAxis(*c, 5, cj.AngularZMotion(), -z, z);
            for (int k = 0; k < 3; ++k) {
                SoftenLimit(*c, k, cj.LinearLimitSpring(), lastDt);
            }
            SoftenLimit(*c, 3, cj.AngularXLimitSpring(), lastDt);
            SoftenLimit(*c, 4, cj.AngularYZLimitSpring(), lastDt);
            SoftenLimit(*c, 5, cj.AngularYZLimitSpring(), lastDt);
        }
        add(std::move(c), false);
        if (configurable) {
            // The drive takes the own body as A, the reverse of the constraint above, hence the
            // different ownIsA flag. For a world-space joint it receives the configured frame
            // unconverted.
            auto drive = std::make_unique<DriveConstraint>(rbOwn, rbOther, *configurable);
            drive->Configure(j.startRelative, j.startWorld,
                             configurable->ConfiguredInWorldSpace() ? frameSetting : frameB, j.anchorOwn,
                             j.anchorOther);
            add(std::move(drive), true);
        }
    }
    // Wakes both ends, as sleeping bodies would not respond to the new constraint.
    rbOwn.activate(true);
    if (other) {
        other->rb->activate(true);
    }
}

// Must run before the step. The solver does not visit constraints between sleeping bodies, and
// their old values would otherwise be counted again by CheckBreaks.
void PhysicsWorld::Impl::UpdateDrives(float) {
    for (auto& j : joints) {
        for (auto& fb : j->feedback) {
            fb->m_appliedForceBodyA.setZero();
            fb->m_appliedTorqueBodyA.setZero();
            fb->m_appliedForceBodyB.setZero();
            fb->m_appliedTorqueBodyB.setZero();
        }
    }
}

void PhysicsWorld::Impl::Project() {
    for (auto& jp : joints) {
        JointRecord& j = *jp;
        ConfigurableJoint* cj = j.configurable;
        // The test for constraints has to precede the use of j.own, which is null while nothing is
        // built.
        if (!cj || j.constraints.empty() ||
            cj->ProjectionMode() != JointProjectionMode::PositionAndRotation ||
            cj->XMotion() != ConfigurableJointMotion::Locked ||
            cj->YMotion() != ConfigurableJointMotion::Locked ||
            cj->ZMotion() != ConfigurableJointMotion::Locked || j.own->body->IsKinematic()) {
            continue;
        }
        btRigidBody& rb = *j.own->rb;
        const btVector3 pOwn = rb.getWorldTransform() * j.anchorOwn;
        const btVector3 pOther = j.other ? j.other->rb->getWorldTransform() * j.anchorOther : j.anchorOther;
        const btVector3 delta = pOther - pOwn;
        const btScalar d = delta.length();
        const btScalar limit = std::max(cj->ProjectionDistance(), 0.0f);
        // Moves the own body just far enough to leave the allowed gap: at distance 0.5 with limit
        // 0.1 the factor is 0.8, so it shifts 0.4. The small threshold avoids dividing by zero
        // when the limit is 0.
        if (d > limit && d > btScalar(1e-6)) {
            btTransform t = rb.getWorldTransform();
            t.setOrigin(t.getOrigin() + delta * ((d - limit) / d));
            rb.setWorldTransform(t);
        }
    }
}

void PhysicsWorld::Impl::CheckBreaks(float) {
    // Broken joints are collected first and handled after the loop, because callbacks may add or
    // remove joints and so change the list being walked.
    std::vector<std::pair<Ref<Joint>, float>> broke;
    for (auto& jp : joints) {
        JointRecord& j = *jp;
        if (j.constraints.empty()) {
            continue;
        }
        btVector3 F(0, 0, 0), T(0, 0, 0);
        for (std::size_t i = 0; i < j.feedback.size(); ++i) {
            const btJointFeedback& fb = *j.feedback[i];
            F += j.ownIsA[i] ? fb.m_appliedForceBodyA : fb.m_appliedForceBodyB;
            T += j.ownIsA[i] ? fb.m_appliedTorqueBodyA : fb.m_appliedTorqueBodyB;
        }
        // Torque about the anchor rather than the centre of mass.
        const btRigidBody& rb = *j.own->rb;
        const btVector3 arm = rb.getWorldTransform().getBasis() * j.anchorOwn;
        // With arm (1,0,0) and force (0,10,0), a torque of (0,0,10) about the centre of mass is
        // entirely due to the lever arm and leaves zero at the anchor.
        T -= arm.cross(F);
        Joint& joint = *j.joint;
        joint.m_currentForce = FromBt(F);
        joint.m_currentTorque = FromBt(T);
        const float f = static_cast<float>(F.length());
        const float t = static_cast<float>(T.length());
        if (f > joint.BreakForce() || t > joint.BreakTorque()) {
            // When both limits are exceeded the force is reported. With limits 100 and 50, a force
            // of 120 and torque of 60 report 120, while 80 and 60 report 60.
            broke.emplace_back(&joint, f > joint.BreakForce() ? f : t);
        }
    }
    for (auto& [ref, force] : broke) {
        Joint* joint = ref.Get();
        if (!joint || joint->IsBroken()) {
            continue;
        }
        // Set before the callbacks run, so AddJoint refuses the joint if one of them tries to add
        // it again.
        joint->m_broken = true;
        if (joint->m_record) {
            DestroyJointConstraints(*joint->m_record);
        }
        // A snapshot, since a callback may change the component list. The Ref beside each pointer
        // tells whether the receiver still exists, and the joint is rechecked before each call
        // because an earlier receiver may have destroyed it.
        std::vector<std::pair<PhysicsCallbacks*, Ref<Component>>> receivers;
        for (auto& comp : joint->Owner().Components()) {
            if (auto* cb = dynamic_cast<PhysicsCallbacks*>(comp.get())) {
                receivers.emplace_back(cb, Ref<Component>(comp.get()));
            }
        }
        for (auto& [cb, r] : receivers) {
            Component* comp = r.Get();
            if (comp && comp->IsActiveAndEnabled() && ref.Get()) {
                const float f = force;
                Runtime::Guard([&] { cb->OnJointBreak(*joint, f); });
            }
        }
        if (ref.Get()) {
            Destroy(joint);
        }
    }
}

// Only registers the joint; no constraint is created here. A second call, or one for a broken
// joint, does nothing. The joint's pointer stays valid as the list grows because each record has
// its own allocation.
void PhysicsWorld::AddJoint(Joint* joint) {
    if (joint->m_record || joint->IsBroken()) {
        return;
    }
    auto rec = std::make_unique<JointRecord>();
    rec->joint = joint;
    rec->configurable = dynamic_cast<ConfigurableJoint*>(joint);
    joint->m_record = rec.get();
    joint->m_world = this;
    m_impl->joints.push_back(std::move(rec));
    m_impl->structureDirty = true;
}

void PhysicsWorld::RemoveJoint(Joint* joint) {
    JointRecord* r = joint->m_record;
    if (!r) {
        return;
    }
    // The constraints carry a pointer to this record, so they must be gone before it is erased.
    m_impl->DestroyJointConstraints(*r);
    joint->m_record = nullptr;
    joint->m_world = nullptr;
    std::erase_if(m_impl->joints, [&](auto& p) { return p.get() == r; });
}

// Several changes before the next build cost a single rebuild. It starts from the pose at that
// time, which also renews an automatic connected anchor.
void PhysicsWorld::JointChanged(Joint* joint) {
    if (JointRecord* r = joint->m_record) {
        r->dirty = true;
        r->recapture = true;
        m_impl->structureDirty = true;
    }
}

} // namespace Engine
