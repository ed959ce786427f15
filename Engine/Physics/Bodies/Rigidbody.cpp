/*
 * Carries a body's settings and passes them to its Bullet counterpart. Enabling adds the body to
 * the current PhysicsWorld and disabling removes it; in between, m_record links to the Bullet body
 * while m_world is told of changed settings. Without a record, reads fall back to the transform or
 * to zero, and velocities and forces are dropped. Forces gather as velocity changes in the record,
 * kinematic moves wait there as targets, and teleports write transform and Bullet body at once.
 */
#include "Engine/Physics/Bodies/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {
// Non-finite values would poison the whole simulation island: refuse them with an error.
bool Finite(float v) {
    return std::isfinite(v);
}
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
// Checks the values left to right and stops at the first bad one. Callers must return on false,
// before they touch any state. The what text names the refused call in the log.
template <typename... T>
bool Accept(const Rigidbody& body, const char* what, T... values) {
    if ((Finite(values) && ...)) {
        return true;
    }
    Log::Error(fmt::format("{0}: {1} ignored, its value is not finite", body.ToString(), what));
    return false;
}
} // namespace

Rigidbody::Rigidbody() = default;

// Also unregisters here, so that the world does not keep a pointer to a body that is gone.
Rigidbody::~Rigidbody() {
    if (m_world) {
        m_world->RemoveBody(this);
    }
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().AddBody(this);
}
void Rigidbody::OnDisable() {
    if (m_world) {
        m_world->RemoveBody(this);
    }
}
void Rigidbody::OnDestroy() {
    OnDisable();
}
void Rigidbody::OnParentChanged() {}

void Rigidbody::SetMass(float mass) {
    if (!Accept(*this, "SetMass", mass)) {
        return;
    }
    // The floor keeps the divisions by m_mass in AddForce finite: SetMass(0) stores 1e-7. A NaN
    // would pass through std::max unchanged, which is why Accept runs first.
    m_mass = std::max(mass, 1e-7f);
    if (m_world) {
        m_world->BodyChanged(this, false);
    }
}

void Rigidbody::SetUseGravity(bool use) {
    m_useGravity = use;
    // A sleeping body would not notice the new setting until something else woke it.
    if (m_record) {
        m_record->rb->activate(true);
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (m_isKinematic == kinematic) {
        return;
    }
    m_isKinematic = kinematic;
    if (m_world) {
        m_world->BodyChanged(this, true);
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    m_constraints = constraints;
    if (m_world) {
        m_world->BodyChanged(this, true);
    }
}

// Touches just the FreezeRotation bits, so position constraints set earlier survive both freezing
// and unfreezing.
void Rigidbody::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? (m_constraints | RigidbodyConstraints::FreezeRotation)
                          : (m_constraints & ~RigidbodyConstraints::FreezeRotation));
}

void Rigidbody::SetSleepThreshold(float value) {
    m_sleepThreshold = std::max(value, 0.0f);
    if (m_world) {
        m_world->BodyChanged(this, true);
    }
}

Vector3 Rigidbody::Velocity() const {
    return m_record ? FromBt(m_record->rb->getLinearVelocity()) : Vector3(0);
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!Accept(*this, "SetVelocity", velocity)) {
        return;
    }
    if (m_record && !m_isKinematic) {
        // The factor is applied per axis, so an axis whose linear factor is 0 gets no velocity.
        // Kinematic bodies ignore the call, since their motion comes from their target pose.
        m_record->rb->setLinearVelocity(ToBt(velocity) * m_record->rb->getLinearFactor());
        // Setting zero does not wake the body, so stopping a sleeping body each frame lets it
        // sleep on.
        if (velocity != Vector3(0)) {
            m_record->rb->activate(true);
        }
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    return m_record ? FromBt(m_record->rb->getAngularVelocity()) : Vector3(0);
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!Accept(*this, "SetAngularVelocity", velocity)) {
        return;
    }
    if (m_record && !m_isKinematic) {
        btVector3 w = ToBt(velocity) * m_record->rb->getAngularFactor();
        // Scales the whole vector, which keeps the spin axis. With a limit of 7, a spin of (0, 14,
        // 0) is multiplied by 0.5 and becomes (0, 7, 0). A zero spin never enters the branch, so
        // there is no division by zero.
        if (w.length() > m_maxAngularVelocity) {
            w *= m_maxAngularVelocity / w.length();
        }
        m_record->rb->setAngularVelocity(w);
        if (velocity != Vector3(0)) {
            m_record->rb->activate(true);
        }
    }
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!m_record) {
        return Vector3(0);
    }
    const btRigidBody& rb = *m_record->rb;
    // Bullet wants the point as an offset from the centre of mass in world axes, and returns
    // linear velocity plus spin cross offset.
    return FromBt(rb.getVelocityInLocalPoint(ToBt(worldPoint) - rb.getCenterOfMassPosition()));
}

// A transform set since the last step wins over the body's pose (it will teleport the body).
static bool BodyPoseCurrent(const BodyRecord* r, const Transform& t) {
    // A waiting move also counts as not current, so Position and Rotation then read the transform.
    // The version differs from writtenVersion as soon as somebody else has changed the transform.
    return r && !r->hasMovePosition && !r->hasMoveRotation && t.Version() == r->writtenVersion;
}

Vector3 Rigidbody::Position() const {
    return BodyPoseCurrent(m_record, GetTransform()) ? FromBt(m_record->PivotTransform().getOrigin())
                                                     : GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    return BodyPoseCurrent(m_record, GetTransform()) ? FromBt(m_record->PivotTransform().getRotation())
                                                     : GetTransform().Rotation();
}

// Applies to dynamic and kinematic bodies alike, and also works before the body is in the world,
// where just the transform is set.
void Rigidbody::Teleport(Vector3 position, Quaternion rotation) {
    if (!Accept(*this, "Teleport", position, rotation)) {
        return;
    }
    GetTransform().SetPositionAndRotation(position, rotation);
    if (m_record) {
        BodyRecord& b = *m_record;
        // Bullet places a body by its centre of mass, so the pivot pose is combined with the local
        // offset. A pivot at (2, 0, 0) without rotation and a centre offset of (0, 1, 0) give a
        // Bullet origin of (2, 1, 0).
        const btTransform pose = ToBt(position, rotation) * b.com;
        b.rb->setWorldTransform(pose);
        // Without this, Bullet's interpolation would still start from the old pose.
        b.rb->setInterpolationWorldTransform(pose);
        // Drops both waiting moves, even when just position or rotation was set; otherwise the
        // next step would pull the body to the older target.
        b.hasMovePosition = b.hasMoveRotation = false;
        // Must be read after the transform was written above. It marks that change as already
        // known to the body, so BodyPoseCurrent holds again and the change is not taken for an
        // outside one.
        b.writtenVersion = GetTransform().Version();
        if (b.inWorld) {
            // Refreshes the broadphase box now, so the body is found at its new place before the
            // next step.
            m_world->Internals().world->updateSingleAabb(b.rb.get());
        }
        b.rb->activate(true);
        if (m_isKinematic) {
            // Bodies jointed to a kinematic one may be asleep and would otherwise stay behind.
            m_world->Internals().WakeJointPartners(b);
        }
    }
}

// Rotation() supplies the other half of the pose, so a transform rotation set since the last step
// is kept.
void Rigidbody::SetPosition(Vector3 position) {
    Teleport(position, Rotation());
}
void Rigidbody::SetRotation(Quaternion rotation) {
    Teleport(Position(), rotation);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!Accept(*this, "MovePosition", position)) {
        return;
    }
    // A second call before the step replaces the target. Position and rotation targets have
    // separate flags, so either can be set alone. The code relies on m_world being set whenever
    // m_record is.
    if (m_record && m_isKinematic) {
        m_record->hasMovePosition = true;
        m_record->movePosition = position;
        m_record->Queue();
        m_world->Internals().posesDirty = true;
    } else {
        SetPosition(position);
    }
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!Accept(*this, "MoveRotation", rotation)) {
        return;
    }
    if (m_record && m_isKinematic) {
        m_record->hasMoveRotation = true;
        // Normalised because callers may pass a product of rotations that has drifted from unit
        // length.
        m_record->moveRotation = glm::normalize(rotation);
        m_record->Queue();
        m_world->Internals().posesDirty = true;
    } else {
        SetRotation(rotation);
    }
}

Vector3 Rigidbody::CenterOfMass() const {
    return m_record ? FromBt(m_record->com.getOrigin()) : Vector3(0);
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    return m_record ? FromBt(m_record->rb->getCenterOfMassPosition()) : GetTransform().Position();
}

Vector3 Rigidbody::InertiaTensor() const {
    // The record holds inertia per unit mass. The fallback is a solid cube of side 1, whose
    // moments are mass * (1 + 1) / 12: a mass of 3 gives 0.5 on each axis.
    return m_record ? m_record->localInertia * m_mass : Vector3(m_mass / 6);
}

// Turns each mode into a velocity change at once, so a later SetMass does not alter forces already
// gathered. With mass 2, a fixed step of 0.02 and a value of 10, Force adds 0.1, Acceleration 0.2,
// Impulse 5 and VelocityChange 10.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!Accept(*this, "AddForce", force)) {
        return;
    }
    if (!m_record || m_isKinematic) {
        return;
    }
    const float dt = Time::FixedDelta();
    switch (mode) {
    case ForceMode::Force:
        m_record->pendingLinear += force * (dt / m_mass);
        break;
    case ForceMode::Acceleration:
        m_record->pendingLinear += force * dt;
        break;
    case ForceMode::Impulse:
        m_record->pendingLinear += force / m_mass;
        break;
    case ForceMode::VelocityChange:
        m_record->pendingLinear += force;
        break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(Rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!Accept(*this, "AddTorque", torque)) {
        return;
    }
    if (!m_record || m_isKinematic) {
        return;
    }
    const float dt = Time::FixedDelta();
    btRigidBody& rb = *m_record->rb;
    // Bullet caches the world-space inverse inertia, and setting the world transform in Teleport
    // does not refresh it. Without this a torque after a teleport would use the old rotation.
    rb.updateInertiaTensor();
    // Used by Force and Impulse; the other two modes give the spin change directly and ignore
    // inertia.
    const Vector3 byInertia = FromBt(rb.getInvInertiaTensorWorld() * ToBt(torque));
    switch (mode) {
    case ForceMode::Force:
        m_record->pendingAngular += byInertia * dt;
        break;
    case ForceMode::Acceleration:
        m_record->pendingAngular += torque * dt;
        break;
    case ForceMode::Impulse:
        m_record->pendingAngular += byInertia;
        break;
    case ForceMode::VelocityChange:
        m_record->pendingAngular += torque;
        break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!m_record || m_isKinematic) {
        return;
    }
    AddForce(force, mode);
    // The lever arm starts at the centre of mass, not the pivot. A force of (0, 10, 0) applied 1
    // unit along +x from it gives a torque of (0, 0, 10).
    AddTorque(glm::cross(position - WorldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!m_record || m_isKinematic) {
        return;
    }
    const Vector3 com = WorldCenterOfMass();
    // Distance to the body's shape box, so a large body near the blast is reached.
    const Bounds b = GetBounds();
    // Clamping the blast point into the box gives the closest point of the box. A blast inside the
    // box has distance 0 and so full strength.
    const Vector3 nearest = glm::clamp(position, b.min(), b.max());
    const float distance = glm::length(nearest - position);
    if (radius > 0 && distance > radius) {
        return;
    }
    // With radius 10 and distance 4 the scale is 0.6, so a force of 500 pushes with 300. The test
    // for radius > 0 also avoids dividing by zero.
    const float scale = radius > 0 ? 1 - distance / radius : 1;
    // Lowering the source tilts the push: a blast 2 units to the side at the same height, with
    // upwardsModifier 2, pushes at 45 degrees upwards. The falloff above still uses the real
    // position.
    Vector3 dir = com - (position - Vector3(0, upwardsModifier, 0));
    const float len = glm::length(dir);
    // A source right at the centre of mass has no direction, so the push goes straight up instead
    // of dividing by zero.
    dir = len > 1e-6f ? dir / len : Vector3(0, 1, 0);
    AddForce(dir * (explosionForce * scale), mode);
}

bool Rigidbody::IsSleeping() const {
    return m_record && m_record->rb->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (m_record && !m_isKinematic) {
        // Velocities are cleared first, or the body would resume its old motion on waking.
        m_record->rb->setLinearVelocity(btVector3(0, 0, 0));
        m_record->rb->setAngularVelocity(btVector3(0, 0, 0));
        // Forced because the plain Bullet setter refuses to leave DISABLE_DEACTIVATION, the state
        // WakeUp gives to bodies that must not sleep.
        m_record->rb->forceActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (m_record) {
        if (m_sleepThreshold <= 0 || m_isKinematic) {
            m_record->rb->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            m_record->rb->forceActivationState(ACTIVE_TAG);
        }
        // Resets Bullet's sleep timer as well. It leaves DISABLE_DEACTIVATION in place, so the
        // choice above stands.
        m_record->rb->activate(true);
    }
}

std::vector<Collider*> Rigidbody::AttachedColliders() const {
    std::vector<Collider*> out;
    if (m_record) {
        for (auto* c : m_record->solids) {
            out.push_back(c->collider);
        }
        for (auto* c : m_record->triggers) {
            out.push_back(c->collider);
        }
        // Sorting by serial merges solids and triggers into one order that does not depend on how
        // the record lists them.
        std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->Serial() < b->Serial(); });
    }
    return out;
}

Bounds Rigidbody::GetBounds() const {
    Bounds out;
    out.center = Position();
    bool first = true;
    for (Collider* c : AttachedColliders()) {
        const Bounds b = c->GetBounds();
        // The first box replaces the default one; growing the default would wrongly pull the pivot
        // into the bounds.
        if (first) {
            out = b;
            first = false;
        } else {
            out.Encapsulate(b);
        }
    }
    return out;
}

// Fields bind to the members, not the setters, so the limits are given again here: each Range
// belongs to the Field before it, and mass has the same floor as in SetMass.
void Rigidbody::Reflect(TypeBuilder<Rigidbody>& type) {
    type.Name("Engine.Rigidbody")
        .Module("Engine")
        .Base<Component>()
        .DisallowMultiple()
        // Every body is paired with every other near it: a file making this many is no level.
        .MostPerLoad(MostPerFile)
        .Field("mass", &Rigidbody::m_mass)
        .Range(1e-7)
        .Field("drag", &Rigidbody::m_drag)
        .Range(0)
        .Field("angularDrag", &Rigidbody::m_angularDrag)
        .Range(0)
        .Field("useGravity", &Rigidbody::m_useGravity)
        .Field("isKinematic", &Rigidbody::m_isKinematic)
        .Field("constraints", &Rigidbody::m_constraints)
        .Field("maxAngularVelocity", &Rigidbody::m_maxAngularVelocity)
        .Field("solverIterations", &Rigidbody::m_solverIterations)
        .Field("solverVelocityIterations", &Rigidbody::m_solverVelocityIterations)
        .Field("sleepThreshold", &Rigidbody::m_sleepThreshold);
}
ENGINE_REFLECT_MEMBER(Rigidbody);

} // namespace Engine
