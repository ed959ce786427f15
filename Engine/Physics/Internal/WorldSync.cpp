/*
 * Mirrors the scene's bodies and colliders into Bullet and carries poses both ways around a step.
 * Attach, Detach and the pushes mostly set dirty flags; FlushStructure and the end of a collider
 * push then rebuild shapes and compounds from them. PushPoses moves scene changes into Bullet,
 * ApplyForces prepares velocities, and WriteBack returns the simulated poses to the transforms.
 * Transform version numbers stored in the records tell a new move from a pose already exchanged,
 * so whoever writes a pose must also store the version that results.
 */
#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Internal/Constraints.h"
#include "Engine/Physics/Internal/DynamicsWorld.h"
#include "Engine/Physics/Internal/PairFilter.h"
#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

using namespace PhysicsDetail;

// Bookkeeping of bodies, colliders and shapes, and the pose sync around a step.

Vector3 AbsScale(const Transform& t) {
    // A mirrored scale such as (-2, 1, 1) gives (2, 1, 1), so shapes are built with positive
    // sizes. Offsets of collider centres use the signed scale instead, which keeps them on the
    // mirrored side.
    return glm::abs(t.LossyScale());
}

btTransform PivotOf(const Transform& t) {
    return ToBt(t.Position(), t.Rotation());
}

// The world is handed raw pointers to the dispatcher, broadphase, solver and configuration, so
// these are made first and must outlive it. The dispatcher gets a reference to this object before
// it is fully built and merely stores it.
PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = MakeFilteringDispatcher(config.get(), *this);
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<DynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    filter = MakePairFilter();
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    // Bullet then refreshes the boxes of active objects alone during a step. Anything moved by
    // hand while inactive, such as a static collider, needs its own updateSingleAabb call, as the
    // push functions make.
    world->setForceUpdateAllAabbs(false);
    world->setGravity(ToBt(o.m_settings.gravity));
    world->getSolverInfo().m_numIterations = o.m_settings.solverIterations;
    for (auto& row : layerMatrix) {
        row = 0xFFFFFFFFu;
    }
    InstallPairCallbacks();
}

// Constraints go before the bodies they refer to, and objects leave the world before their records
// are freed. The components may live on, so their record and world pointers are cleared. The world
// is reset by hand because the filter is declared after it and would otherwise be destroyed first.
PhysicsWorld::Impl::~Impl() {
    for (auto& j : joints) {
        DestroyJointConstraints(*j);
        j->joint->m_record = nullptr;
        j->joint->m_world = nullptr;
    }
    for (auto& b : bodies) {
        RemoveFromWorld(*b);
        b->body->m_record = nullptr;
        b->body->m_world = nullptr;
    }
    for (auto& c : colliders) {
        if (c->object) {
            world->removeCollisionObject(c->object.get());
        }
        c->collider->m_record = nullptr;
        c->collider->m_world = nullptr;
    }
    joints.clear();
    bodies.clear();
    colliders.clear();
    world.reset();
}

bool PhysicsWorld::Impl::CollidersMayTouch(const ColliderRecord& a, const ColliderRecord& b) const {
    if (!LayersCollide(a.layer, b.layer)) {
        return false;
    }
    return !PairIgnored(a.collider, b.collider);
}

BodyRecord* PhysicsWorld::Impl::FindBodyRecord(const Rigidbody* b) const {
    return b ? b->m_record : nullptr;
}
ColliderRecord* PhysicsWorld::Impl::FindColliderRecord(const Collider* c) const {
    return c ? c->m_record : nullptr;
}

// The search starts at the collider's own object and climbs, so the nearest body wins: a collider
// below a hand with a body belongs to the hand, even if the arm above has a body too. Bodies that
// are unregistered or about to be destroyed are passed over.
Rigidbody* PhysicsWorld::Impl::ResolveBody(const Collider* c) const {
    for (const SceneObject* o = &c->Owner(); o; o = o->Parent()) {
        for (auto& comp : o->Components()) {
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get())) {
                if (rb->m_record && !rb->IsDestroyPending()) {
                    return rb;
                }
            }
        }
    }
    return nullptr;
}

// A solid child takes its pose from the simulation, through the body's compound; childIndex is set
// together with that compound, which makes the cast valid. Everything else follows its scene
// transform: a centre at (1, 0, 0) under scale 2 lies 2 units along the object's rotated x axis.
btTransform PhysicsWorld::Impl::ColliderWorld(const ColliderRecord& rec) const {
    if (rec.body && rec.childIndex >= 0 && !rec.object) {
        auto* compound = static_cast<btCompoundShape*>(rec.body->shape.get());
        return rec.body->rb->getWorldTransform() * compound->getChildTransform(rec.childIndex);
    }
    const Transform& t = rec.collider->GetTransform();
    const Vector3 offset = rec.collider->LocalCenter() * t.LossyScale();
    return PivotOf(t) * btTransform(btQuaternion::getIdentity(), ToBt(offset));
}

// Records where the collider belongs and leaves the Bullet work to the next flush. The lists stay
// sorted by serial whatever the order of attaching: adding serial 5 to 3 and 9 gives 3, 5, 9, so
// the children of a compound keep a stable order.
void PhysicsWorld::Impl::Attach(ColliderRecord& rec) {
    Rigidbody* rb = ResolveBody(rec.collider);
    rec.layer = rec.collider->Owner().Layer();
    if (rb) {
        BodyRecord* b = rb->m_record;
        rec.body = b;
        auto& list = rec.collider->IsTrigger() ? b->triggers : b->solids;
        auto at = std::lower_bound(list.begin(), list.end(), &rec, [](ColliderRecord* x, ColliderRecord* y) {
            return x->collider->Serial() < y->collider->Serial();
        });
        list.insert(at, &rec);
        if (!rec.collider->IsTrigger()) {
            b->compoundDirty = true;
        }
    }
    structureDirty = true;
}

// Both lists are searched because the trigger setting may have changed since the collider was
// attached. For the same reason childIndex is checked: a collider that is a trigger now but still
// sits in the compound has to be taken out of it.
void PhysicsWorld::Impl::Detach(ColliderRecord& rec) {
    if (rec.body) {
        BodyRecord* b = rec.body;
        std::erase(b->solids, &rec);
        std::erase(b->triggers, &rec);
        if (!rec.collider->IsTrigger() || rec.childIndex >= 0) {
            b->compoundDirty = true;
        }
        rec.body = nullptr;
    }
    rec.childIndex = -1;
    if (rec.object) {
        world->removeCollisionObject(rec.object.get());
        rec.object.reset();
    }
    structureDirty = true;
}

// The old shape is parked in retired instead of freed, since the body's compound may still point
// at it until it is rebuilt. The user pointer must be set on the new shape, or RecordOf could not
// find the collider in the filter and material callbacks. A collider that yields no shape gets an
// empty one, so rec.shape is not null afterwards.
void PhysicsWorld::Impl::RebuildShape(ColliderRecord& rec) {
    const Vector3 scale = AbsScale(rec.collider->GetTransform());
    std::unique_ptr<btCollisionShape> shape;
    // Moving concave meshes are replaced by their hull. The cast below relies on mesh colliders
    // being the only ones that report themselves concave.
    if (rec.body && !rec.collider->IsTrigger() && rec.collider->IsConcave() &&
        !rec.body->body->IsKinematic()) {
        Log::Warning(fmt::format("{0}: a mesh collider on a dynamic body is used as its convex hull",
                                 rec.collider->ToString()));
        shape = static_cast<const MeshCollider*>(rec.collider)->CreateHullShape(scale);
    } else {
        shape = rec.collider->CreateShape(scale);
    }
    if (!shape) {
        shape = std::make_unique<btEmptyShape>();
    }
    shape->setUserPointer(&rec);
    if (rec.shape) {
        retired.push_back(std::move(rec.shape));
    }
    rec.shape = std::move(shape);
    rec.builtScale = scale;
    rec.shapeDirty = false;
    if (rec.body && !rec.collider->IsTrigger()) {
        rec.body->compoundDirty = true;
    }
    // Taking the object out and adding it again drops the pairs cached for the old shape.
    if (rec.object) {
        world->removeCollisionObject(rec.object.get());
        rec.object->setCollisionShape(rec.shape.get());
        world->addCollisionObject(rec.object.get());
    }
}

// Needs rec.shape to be built already. A trigger is kinematic, has no contact response and never
// falls asleep, so its overlaps with sleeping bodies are still processed; a solid is static and
// asleep. The stored pose version keeps the next push from placing the object a second time.
void PhysicsWorld::Impl::MakeStaticObject(ColliderRecord& rec) {
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(rec.shape.get());
    obj->setUserIndex(KindCollider);
    obj->setUserPointer(&rec);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (rec.collider->IsTrigger()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT;
        obj->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        obj->setActivationState(ISLAND_SLEEPING);
    }
    obj->setCollisionFlags(flags);
    obj->setFriction(owner.m_settings.defaultFriction);
    obj->setRestitution(owner.m_settings.defaultBounciness);
    obj->setWorldTransform(ColliderWorld(rec));
    rec.poseVersion = rec.collider->GetTransform().Version();
    rec.object = std::move(obj);
    world->addCollisionObject(rec.object.get());
}

void PhysicsWorld::Impl::RemoveFromWorld(BodyRecord& b) {
    if (b.inWorld) {
        world->removeRigidBody(b.rb.get());
        b.inWorld = false;
    }
}

void PhysicsWorld::Impl::AddToWorld(BodyRecord& b) {
    if (!b.inWorld) {
        world->addRigidBody(b.rb.get());
        b.inWorld = true;
    }
}

// Brings the Bullet body in line with the component's settings; RebuildCompound calls it after
// computing localInertia, which the mass needs. A switch between kinematic and dynamic takes the
// body out of the world and adds it again, because Bullet files a body by its kind when it is
// added. It also bumps jointVersion, as the cached partner lists hold dynamic bodies alone.
void PhysicsWorld::Impl::UpdateBodyFlags(BodyRecord& b) {
    Rigidbody& body = *b.body;
    btRigidBody& rb = *b.rb;
    const bool kinematic = body.IsKinematic();
    const bool changed = kinematic != b.wasKinematic;
    if (changed) {
        ++jointVersion;
    }
    if (changed) {
        RemoveFromWorld(b);
    }
    int flags = rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (kinematic) {
        rb.setMassProps(0, btVector3(0, 0, 0));
        // The flags are read again because setMassProps with mass 0 has just marked the body
        // static, and Bullet would not treat it as moving.
        flags = (rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        rb.setCollisionFlags(flags);
        rb.setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Bullet takes mass 0 for a static body, hence the lower bound. localInertia is per unit
        // of mass, so it scales directly: 0.4 at mass 5 gives 2.
        const float mass = std::max(body.Mass(), 1e-7f);
        rb.setMassProps(mass, ToBt(b.localInertia * mass));
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        rb.setCollisionFlags(flags);
        // A threshold of zero or less means the body does not sleep. Leaving that state takes
        // forceActivationState, since the plain setter refuses to change DISABLE_DEACTIVATION.
        if (body.SleepThreshold() <= 0) {
            rb.forceActivationState(DISABLE_DEACTIVATION);
        } else if (rb.getActivationState() == DISABLE_DEACTIVATION || changed) {
            rb.forceActivationState(ACTIVE_TAG);
        }
        // The threshold is kinetic energy per unit of mass, v * v / 2, turned back into a speed:
        // 0.005 gives 0.1. The same number serves as the angular limit.
        const float v = std::sqrt(2 * std::max(body.SleepThreshold(), 0.0f));
        rb.setSleepingThresholds(v, v);
    }
    rb.updateInertiaTensor();
    // Gravity and drag are handled body by body in ApplyForces, so Bullet's world gravity and
    // damping are switched off to avoid applying them twice.
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setDamping(0, 0);
    const RigidbodyConstraints c = body.Constraints();
    rb.setLinearFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                 HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                 HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
    rb.setAngularFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                  HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                  HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
    b.wasKinematic = kinematic;
    if (changed) {
        if (kinematic) {
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
        }
        // With both poses equal, Bullet sees no movement to turn into a velocity at the switch.
        rb.setInterpolationWorldTransform(rb.getWorldTransform());
        AddToWorld(b);
        // Concave children change form with the kind of body.
        for (auto* s : b.solids) {
            if (s->collider->IsConcave()) {
                s->shapeDirty = true;
                structureDirty = true;
            }
        }
    }
}

// Rebuilds the compound of a body's solids with its centre of mass, inertia and layer bits, then
// puts the body back where it was. Volumes serve as weights, as if all solids had one density:
// volumes 1 and 3 at x = 0 and x = 4 put the centre at x = 3.
void PhysicsWorld::Impl::RebuildCompound(BodyRecord& b) {
    Rigidbody& body = *b.body;
    // The body keeps its simulated pose, while the children are measured between scene transforms
    // below. This must be read before b.com is replaced, because PivotTransform undoes the old
    // centre.
    const btTransform pivot = b.rb ? b.PivotTransform() : PivotOf(body.GetTransform());
    const btTransform pivotInv = PivotOf(body.GetTransform()).inverse();

    // Children relative to the pivot, and mass properties from their volumes.
    std::vector<btTransform> rel(b.solids.size());
    std::vector<float> volumes(b.solids.size());
    float total = 0;
    btVector3 com(0, 0, 0);
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
        ColliderRecord& c = *b.solids[i];
        if (c.shapeDirty || !c.shape) {
            RebuildShape(c);
        }
        const Transform& t = c.collider->GetTransform();
        c.relative = pivotInv * PivotOf(t);
        const Vector3 offset = c.collider->LocalCenter() * t.LossyScale();
        rel[i] = c.relative * btTransform(btQuaternion::getIdentity(), ToBt(offset));
        // The lower bound keeps the total above zero for flat or empty colliders, so the division
        // into shares holds.
        volumes[i] = std::max(c.collider->Volume(c.builtScale), 1e-9f);
        total += volumes[i];
        com += rel[i].getOrigin() * volumes[i];
    }
    if (total > 0) {
        com /= total;
    }
    btMatrix3x3 inertia(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
        const float share = volumes[i] / total;
        const Vector3 unit = b.solids[i]->collider->UnitInertia(b.solids[i]->builtScale) * share;
        const btMatrix3x3 R = rel[i].getBasis();
        const btMatrix3x3 local(unit.x, 0, 0, 0, unit.y, 0, 0, 0, unit.z);
        // The collider's inertia is turned into the pivot's axes, then moved to the common centre
        // by the parallel axis rule. For volumes 1 and 3 at x = 0 and x = 4 the shares 0.25 and
        // 0.75 lie 3 and 1 from the centre and add 2.25 + 0.75 = 3 about y and z, nothing about x.
        btMatrix3x3 I = R * local * R.transpose();
        const btVector3 d = rel[i].getOrigin() - com;
        const btScalar dd = d.length2();
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k) {
                I[r][k] += share * ((r == k ? dd : 0) - d[r] * d[k]);
            }
        }
        inertia = inertia + I;
    }
    if (b.solids.empty()) {
        // The inertia of a unit cube per unit of mass, so that a body without colliders can still
        // turn.
        b.localInertia = Vector3(1.0f / 6.0f);
    } else {
        b.localInertia = Vector3(std::max<float>(inertia[0][0], 1e-7f), std::max<float>(inertia[1][1], 1e-7f),
                                 std::max<float>(inertia[2][2], 1e-7f));
    }
    // The mass frame is the pivot frame shifted but not rotated, which is why just the diagonal of
    // the inertia is kept.
    b.com = btTransform(btQuaternion::getIdentity(), com);

    std::unique_ptr<btCollisionShape> shape;
    if (b.solids.empty()) {
        shape = std::make_unique<btEmptyShape>();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
        const btTransform comInv = b.com.inverse();
        for (std::size_t i = 0; i < b.solids.size(); ++i) {
            // Bullet treats a body's origin as its centre of mass, so the children are shifted by
            // the inverse of com.
            compound->addChildShape(comInv * rel[i], b.solids[i]->shape.get());
            b.solids[i]->childIndex = static_cast<int>(i);
        }
        shape = std::move(compound);
    }
    b.layerBits = 0;
    for (auto* s : b.solids) {
        b.layerBits |= 1u << (s->layer & 31);
    }
    if (b.solids.empty()) {
        b.layerBits = 1u << (body.Owner().Layer() & 31);
    }

    // The body leaves the world while its shape changes, so no cached pair keeps using the old
    // compound. That compound is retired, not freed, until the next flush.
    RemoveFromWorld(b);
    if (b.shape) {
        retired.push_back(std::move(b.shape));
    }
    b.shape = std::move(shape);
    b.rb->setCollisionShape(b.shape.get());
    b.rb->setWorldTransform(pivot * b.com);
    b.rb->setInterpolationWorldTransform(pivot * b.com);
    UpdateBodyFlags(b);
    AddToWorld(b);
    b.compoundDirty = false;
    // Joint anchors are stored in the centre-of-mass frame, which may just have moved, so the
    // joints are marked for a rebuild by the next joint pass of FlushStructure.
    MarkJointsOf(b);
}

void PhysicsWorld::Impl::MarkJointsOf(BodyRecord& b) {
    // Through the body's own constraints, not every joint of the world: an animated hand re-forms
    // its arm's compound every step, in every walking enemy.
    btRigidBody& rb = *b.rb;
    for (int i = 0; i < rb.getNumConstraintRefs(); ++i) {
        if (auto* j = static_cast<JointRecord*>(rb.getConstraintRef(i)->getUserConstraintPtr())) {
            j->dirty = true;
            structureDirty = true;
        }
    }
}

// Shapes come first, because objects and compounds point at them, and compounds before joints,
// because anchors depend on the centre of mass. The flag is cleared at the start, so work marked
// on the way, such as a concave child changing form in UpdateBodyFlags, is kept for the next
// flush. Retired shapes are freed last, once every dirty compound has let go of them.
void PhysicsWorld::Impl::FlushStructure() {
    if (!structureDirty) {
        return;
    }
    structureDirty = false;
    for (auto& c : colliders) {
        if (c->shapeDirty || !c->shape) {
            RebuildShape(*c);
        }
    }
    for (auto& c : colliders) {
        const bool needsObject = !c->body || c->collider->IsTrigger();
        if (needsObject && !c->object) {
            MakeStaticObject(*c);
        }
    }
    for (auto& b : bodies) {
        if (b->compoundDirty) {
            RebuildCompound(*b);
        }
    }
    for (auto& j : joints) {
        if (j->dirty && !j->joint->IsBroken()) {
            BuildJoint(*j);
        }
    }
    retired.clear();
}

// partnersVersion starts at 0 and jointVersion at 1, so the first call builds the list. The list
// holds raw body pointers, so any change of constraints must bump jointVersion before the next
// call.
void PhysicsWorld::Impl::WakeJointPartners(BodyRecord& kinematic) {
    // Walking ragdolls move many kinematic bones jointed only to each other: the list of dynamic
    // partners is kept until the joints change, so those cost one comparison.
    if (kinematic.partnersVersion != jointVersion) {
        kinematic.partnersVersion = jointVersion;
        kinematic.dynamicPartners.clear();
        btRigidBody& rb = *kinematic.rb;
        for (int i = 0; i < rb.getNumConstraintRefs(); ++i) {
            btTypedConstraint* c = rb.getConstraintRef(i);
            btRigidBody& other = &c->getRigidBodyA() == &rb ? c->getRigidBodyB() : c->getRigidBodyA();
            if (!other.isStaticOrKinematicObject()) {
                kinematic.dynamicPartners.push_back(&other);
            }
        }
    }
    for (btRigidBody* other : kinematic.dynamicPartners) {
        if (!other->isActive()) {
            other->activate();
        }
    }
}

namespace {

// Visits the queued records in the order of their record list, as a walk of the whole list would:
// a record that a visit queues is visited in the same pass when it comes later in the list, and
// waits for the next push when it came earlier. A push runs no code that could remove a record, so
// the watches being taken may sit outside their queue meanwhile.
template <typename Record, typename Key, typename Handle>
void TakeQueued(std::vector<PoseWatch*>& queue, const std::vector<std::unique_ptr<Record>>& records,
                std::vector<std::pair<std::uint64_t, PoseWatch*>>& taking, Key key, Handle handle) {
    // With 100 records, 50 queue entries are enough to walk the list; gaps count as entries too.
    // Both branches visit in the same order only if the record list is sorted by ascending key.
    if (queue.size() * 2 >= records.size()) {
        // Most of them moved (a level of walking and falling bodies): walking the list is cheaper
        // than ordering the queue. Watches keep their flags while their entries are dropped.
        queue.clear();
        for (const auto& record : records) {
            if (record->Queued()) {
                record->Take();
                if (record->Watched()) {
                    handle(*record);
                }
            }
        }
        PoseWatch::Compact(queue);
        return;
    }
    const auto keyOf = [&](PoseWatch* w) { return key(static_cast<const Record&>(*w)); };
    taking.clear();
    for (PoseWatch* w : queue) {
        if (w) {
            taking.emplace_back(keyOf(w), w);
        }
    }
    queue.clear();
    std::sort(taking.begin(), taking.end());
    // Queued during this pass and left for the next one (each looked at once).
    std::size_t kept = 0;
    for (std::size_t i = 0; i < taking.size(); ++i) {
        // Copied, not referenced, because the insertion below may reallocate the vector.
        const auto [at, w] = taking[i];
        w->Take();
        if (!w->Watched()) {
            continue;
        }
        handle(static_cast<Record&>(*w));
        // Sorts what the visit has just queued. With 2, 5, 9 being taken and 5 at work, a newly
        // queued 7 slips in before 9, while a 3 stays in the queue for the next push, as does the
        // visited record itself. Entries before kept were judged in earlier rounds and are not
        // looked at again.
        for (std::size_t j = kept; j < queue.size(); ++j) {
            PoseWatch* q = queue[j];
            if (!q) {
                continue;
            }
            const std::uint64_t k = keyOf(q);
            if (q != w && k > at) {
                const std::pair<std::uint64_t, PoseWatch*> entry(k, q);
                taking.insert(std::upper_bound(taking.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                               taking.end(), entry),
                              entry);
            } else {
                queue[kept++] = q;
            }
        }
        queue.resize(kept);
    }
}

} // namespace

// A body may be listed several times in one push; the first rebuild clears compoundDirty and the
// later entries are skipped.
void PhysicsWorld::Impl::MarkReshaped(BodyRecord& b) {
    // Listed even when already dirty: the push rebuilds every dirty compound it saw.
    b.compoundDirty = true;
    reshaped.push_back(&b);
}

void PhysicsWorld::Impl::PushLayer(ColliderRecord& c) {
    const int layer = c.collider->Owner().Layer();
    if (layer == c.layer) {
        return;
    }
    c.layer = layer;
    // Drops what Bullet has cached for the object's pairs, so contacts allowed under the old layer
    // do not linger.
    if (c.object && c.object->getBroadphaseHandle()) {
        world->getPairCache()->cleanProxyFromPairs(c.object->getBroadphaseHandle(), dispatcher.get());
    }
    // The body's layerBits are gathered in RebuildCompound, so a solid that changes layer needs
    // the compound formed again.
    if (c.body && !c.collider->IsTrigger()) {
        MarkReshaped(*c.body);
    }
}

// Handles a changed transform in one of two ways: a solid child can only mark its body's compound,
// while a collider with its own object is moved at once. A record with neither waits for
// FlushStructure, which creates the object at the current pose.
void PhysicsWorld::Impl::PushCollider(ColliderRecord& rec) {
    ColliderRecord* c = &rec;
    const Transform& t = c->collider->GetTransform();
    const std::uint64_t v = t.Version();
    if (v == c->poseVersion) {
        return;
    }
    c->poseVersion = v;
    if (c->body && !c->object) {
        // A child of a body: rebuild the compound when it moved relative to the body or resized.
        const Vector3 scale = AbsScale(t);
        if (glm::any(glm::greaterThan(glm::abs(scale - c->builtScale), Vector3(1e-5f)))) {
            c->shapeDirty = true;
            MarkReshaped(*c->body);
        } else if (&c->collider->Owner() != &c->body->body->Owner()) {
            BodyRecord& b = *c->body;
            const btTransform rel = PivotOf(b.body->GetTransform()).inverse() * PivotOf(t);
            if ((rel.getOrigin() - c->relative.getOrigin()).length2() > 1e-10f ||
                rel.getRotation().angleShortestPath(c->relative.getRotation()) > 1e-5f) {
                // The compound (and its centre) is re-formed even for a kinematic body, so that a body
                // turned dynamic carries the mass where its children are.
                MarkReshaped(b);
            }
        }
        return;
    }
    if (!c->object) {
        return;
    }
    const Vector3 scale = AbsScale(t);
    if (glm::any(glm::greaterThan(glm::abs(scale - c->builtScale), Vector3(1e-5f)))) {
        RebuildShape(*c);
    }
    // Both poses are set so that the object shows no velocity, and the box is refreshed because
    // the step skips inactive objects.
    c->object->setWorldTransform(ColliderWorld(*c));
    c->object->setInterpolationWorldTransform(c->object->getWorldTransform());
    world->updateSingleAabb(c->object.get());
}

// Kinematic bodies are led by the scene or by a requested move, dynamic ones only when their
// transform was changed from outside. A push for a query shows a requested move to the query but
// leaves the request standing; the step's push carries it out and clears it.
void PhysicsWorld::Impl::PushBody(BodyRecord& b, bool forStep) {
    Rigidbody& body = *b.body;
    const Transform& t = body.GetTransform();
    if (body.IsKinematic()) {
        const bool moves = b.hasMovePosition || b.hasMoveRotation;
        if (forStep) {
            b.placedBetweenSteps = false;
        }
        if (!forStep && !moves && t.Version() == b.writtenVersion) {
            return;
        }
        Vector3 p = b.hasMovePosition ? b.movePosition : t.Position();
        Quaternion q = b.hasMoveRotation ? b.moveRotation : t.Rotation();
        if (forStep && !moves && t.Version() == b.writtenVersion) {
            // Unmoved: keep still (no velocity from an old move).
            b.rb->setInterpolationWorldTransform(b.rb->getWorldTransform());
            return;
        }
        // The interpolation pose is left behind on purpose of velocity: Bullet derives a kinematic
        // body's speed from the gap between the two poses, so 0.1 units in a step of 0.02 s push
        // neighbours at 5 units per second.
        b.rb->setWorldTransform(ToBt(p, q) * b.com);
        world->updateSingleAabb(b.rb.get());
        WakeJointPartners(b);
        if (moves && forStep) {
            // The transform shows the target once the step is done.
            b.hasMovePosition = b.hasMoveRotation = false;
            body.GetTransform().SetPositionAndRotation(p, q);
        }
        // Read after the transform was set above, or the body's own write would pass for a new
        // move in the next push.
        b.writtenVersion = t.Version();
        b.placedBetweenSteps = !forStep;
    } else if (t.Version() != b.writtenVersion) {
        // A dynamic body whose transform was set elsewhere is teleported: both poses jump, so no
        // speed arises from the distance, and the body is woken to react to its new surroundings.
        // Its velocity is left as it is.
        const btTransform pose = PivotOf(t) * b.com;
        b.rb->setWorldTransform(pose);
        b.rb->setInterpolationWorldTransform(pose);
        b.rb->activate(true);
        world->updateSingleAabb(b.rb.get());
        b.writtenVersion = t.Version();
    }
}

// Colliders go first, then the compounds they changed, then the bodies, because PushBody places a
// body through b.com, which a rebuild may have altered. Layers are checked for all colliders only
// when the global change counter has moved.
void PhysicsWorld::Impl::PushPoses(bool forStep, float dt) {
    (void)dt;
    // Only what moved since the last push is visited, in the order of the record lists (the order
    // in which the broadphase has always seen the updates).
    if (layerChangesSeen != SceneObject::LayerChanges()) {
        layerChangesSeen = SceneObject::LayerChanges();
        for (auto& c : colliders) {
            PushLayer(*c);
        }
    }
    TakeQueued<ColliderRecord>(
        movedColliders, colliders, taking,
        [](const ColliderRecord& c) { return std::uint64_t{c.collider->Serial()}; },
        [&](ColliderRecord& c) {
            PushLayer(c);
            PushCollider(c);
        });
    // Rebuilds run in creation order, not in the order the colliders were visited.
    std::sort(reshaped.begin(), reshaped.end(),
              [](const BodyRecord* x, const BodyRecord* y) { return x->serial < y->serial; });
    for (BodyRecord* b : reshaped) {
        if (b->compoundDirty) {
            RebuildCompound(*b);
        }
    }
    reshaped.clear();
    if (forStep) {
        // Queued again before the bodies are taken, so this step carries out waiting moves and
        // stills bodies placed earlier, even if their transforms have not changed since.
        for (BodyRecord* b : awaitingStep) {
            b->awaitingStep = false;
            b->Queue();
        }
        awaitingStep.clear();
    }
    TakeQueued<BodyRecord>(
        movedBodies, bodies, taking, [](const BodyRecord& b) { return b.serial; },
        [&](BodyRecord& b) {
            PushBody(b, forStep);
            // A move waits for the step; a body placed between steps is kept still by the next. Until
            // then a query's push would write the same pose again: each query would walk every
            // walking bone of the level.
            if ((b.hasMovePosition || b.hasMoveRotation || b.placedBetweenSteps) && !b.awaitingStep) {
                b.awaitingStep = true;
                awaitingStep.push_back(&b);
            }
        });
}

// Turns the gathered velocity changes into Bullet velocities just before a step. Pending changes
// are added first, then frozen axes, drag and the spin limit apply to the sum, so a push cannot
// get past them. Kinematic bodies discard what was gathered.
void PhysicsWorld::Impl::ApplyForces(float dt) {
    const PhysicsSettings& s = owner.m_settings;
    int iterations = s.solverIterations;
    const btVector3 g = ToBt(s.gravity);
    for (auto& bp : bodies) {
        BodyRecord& b = *bp;
        Rigidbody& body = *b.body;
        btRigidBody& rb = *b.rb;
        if (body.IsKinematic()) {
            b.pendingLinear = b.pendingAngular = Vector3(0);
            continue;
        }
        // Bullet has one iteration count for the whole world, so the highest request among the
        // dynamic bodies counts, sleeping ones included.
        iterations = std::max(iterations, body.SolverIterations());
        rb.setGravity(body.UseGravity() ? g : btVector3(0, 0, 0));
        const bool pushed = b.pendingLinear != Vector3(0) || b.pendingAngular != Vector3(0);
        // Waking comes before the activity test, otherwise a push on a sleeping body would be
        // skipped and stay pending.
        if (pushed) {
            rb.activate(true);
        }
        if (!rb.isActive()) {
            b.preStepVelocity = Vector3(0);
            continue;
        }
        btVector3 v = (rb.getLinearVelocity() + ToBt(b.pendingLinear)) * rb.getLinearFactor();
        btVector3 w = (rb.getAngularVelocity() + ToBt(b.pendingAngular)) * rb.getAngularFactor();
        b.pendingLinear = b.pendingAngular = Vector3(0);
        // Dividing by 1 + dt * drag slows without reversing, however large the drag: drag 5 at
        // 0.02 s keeps 1 / 1.1, about 91 percent.
        v *= btScalar(1) / (1 + dt * body.Drag());
        w *= btScalar(1) / (1 + dt * body.AngularDrag());
        const btScalar maxW = body.MaxAngularVelocity();
        if (w.length2() > maxW * maxW) {
            w *= maxW / w.length();
        }
        rb.setLinearVelocity(v);
        rb.setAngularVelocity(w);
        b.preStepVelocity = FromBt(v);
    }
    world->getSolverInfo().m_numIterations = iterations;
}

// Copies the poses of active dynamic bodies to their transforms and limits spin again, as the
// solver may have raised it. The list of moved bodies is a member, so it stays available after the
// step.
void PhysicsWorld::Impl::WriteBack() {
    std::vector<BodyRecord*>& order = moved;
    order.clear();
    for (auto& bp : bodies) {
        BodyRecord& b = *bp;
        if (b.body->IsKinematic()) {
            b.preStepVelocity = FromBt(b.rb->getLinearVelocity());
            continue;
        }
        btRigidBody& rb = *b.rb;
        const btScalar maxW = b.body->MaxAngularVelocity();
        if (rb.getAngularVelocity().length2() > maxW * maxW) {
            rb.setAngularVelocity(rb.getAngularVelocity() * (maxW / rb.getAngularVelocity().length()));
        }
        if (rb.isActive()) {
            int depth = 0;
            for (const SceneObject* p = b.body->Owner().Parent(); p; p = p->Parent()) {
                ++depth;
            }
            b.depth = depth;
            b.writeOrder = static_cast<int>(order.size());
            order.push_back(&b);
        }
    }
    // Parents before children, else in body order (a plain sort: no buffer per step).
    std::sort(order.begin(), order.end(), [](BodyRecord* x, BodyRecord* y) {
        return x->depth != y->depth ? x->depth < y->depth : x->writeOrder < y->writeOrder;
    });
    for (BodyRecord* b : order) {
        // The simulation knows the centre of mass; the scene gets the pivot, with com taken out
        // again.
        const btTransform pose = b->PivotTransform();
        b->body->GetTransform().SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    }
    // Stored once all poses are written, so the next push does not mistake these writes for moves
    // made by the scene.
    for (auto& bp : bodies) {
        bp->writtenVersion = bp->body->GetTransform().Version();
    }
    // Triggers riding on moved bodies follow at once, so that queries until the next step need no sync.
    for (BodyRecord* b : order) {
        for (ColliderRecord* t : b->triggers) {
            if (t->object) {
                t->object->setWorldTransform(ColliderWorld(*t));
                t->object->setInterpolationWorldTransform(t->object->getWorldTransform());
                world->updateSingleAabb(t->object.get());
                t->poseVersion = t->collider->GetTransform().Version();
            }
        }
    }
}

} // namespace Engine
