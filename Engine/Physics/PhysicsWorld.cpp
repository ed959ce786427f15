#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Internal/Constraints.h"
#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Physics/PhysicMaterial.h"
#include "Engine/Physics/PhysicsCallbacks.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

using namespace PhysicsDetail;

Vector3 AbsScale(const Transform& t) {
    return glm::abs(t.LossyScale());
}

btTransform PivotOf(const Transform& t) {
    return ToBt(t.Position(), t.Rotation());
}

namespace {

// What one side of a pair is, for filtering.
struct Side {
    BodyRecord* body = nullptr;       // the body the object stands for or rides on
    ColliderRecord* single = nullptr; // the collider of a collider object
    bool trigger = false;
    bool dynamic = false;
};

Side SideOf(const btCollisionObject* o) {
    Side s;
    if (o->getUserIndex() == KindBody) {
        s.body = static_cast<BodyRecord*>(o->getUserPointer());
    } else if (o->getUserIndex() == KindCollider) {
        s.single = static_cast<ColliderRecord*>(o->getUserPointer());
        s.body = s.single->body;
        s.trigger = s.single->collider->IsTrigger();
    }
    s.dynamic = s.body && !s.body->body->IsKinematic();
    return s;
}

bool AllowedBySides(const Side& a, const Side& b) {
    if (a.body && a.body == b.body) {
        return false;
    }
    if (a.trigger || b.trigger) {
        return a.body || b.body;
    }
    return a.dynamic || b.dynamic;
}

// Pairs that can never interact are kept out of the broadphase; everything that can change
// (layers, ignored pairs) is decided per step in the dispatcher.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
        const Side sa = SideOf(a), sb = SideOf(b);
        if (sa.body && sa.body == sb.body) {
            return false;
        }
        return sa.body || sb.body;
    }
};

class FilteringDispatcher : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* config, PhysicsWorld::Impl& impl)
        : btCollisionDispatcher(config), m_impl(impl) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!a->isActive() && !b->isActive()) {
            return false;
        }
        if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) {
            return false;
        }
        const Side sa = SideOf(a), sb = SideOf(b);
        if (!AllowedBySides(sa, sb)) {
            return false;
        }
        if (sa.single && sb.single) {
            return m_impl.CollidersMayTouch(*sa.single, *sb.single);
        }
        if (SmallAndAllIgnored(sa, sb)) {
            return false;
        }
        const std::uint32_t bitsA = sa.single ? (1u << (sa.single->layer & 31)) : sa.body->layerBits;
        const std::uint32_t bitsB = sb.single ? (1u << (sb.single->layer & 31)) : sb.body->layerBits;
        for (int l = 0; l < 32; ++l) {
            if ((bitsA >> l) & 1u) {
                if (m_impl.layerMatrix[l] & bitsB) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    // Ragdolls ignore every pair of their own colliders: skip such body pairs before Bullet builds
    // compound algorithms for them.
    bool SmallAndAllIgnored(const Side& a, const Side& b) const {
        auto list = [](const Side& s, ColliderRecord* const*& begin, std::size_t& n) {
            if (s.single) {
                begin = &s.single;
                n = 1;
            } else {
                begin = s.body->solids.data();
                n = s.body->solids.size();
            }
        };
        ColliderRecord* const* la;
        ColliderRecord* const* lb;
        std::size_t na, nb;
        list(a, la, na);
        list(b, lb, nb);
        if (na == 0 || nb == 0 || na * nb > 16) {
            return false;
        }
        for (std::size_t i = 0; i < na; ++i) {
            for (std::size_t k = 0; k < nb; ++k) {
                if (m_impl.CollidersMayTouch(*la[i], *lb[k])) {
                    return false;
                }
            }
        }
        return true;
    }

    PhysicsWorld::Impl& m_impl;
};

// Per-collider filtering inside compounds (layers and ignored pairs of child colliders).
bool ChildPairCallback(const btCollisionShape* s0, const btCollisionShape* s1) {
    ColliderRecord* a = RecordOf(s0);
    ColliderRecord* b = RecordOf(s1);
    if (!a || !b || !a->collider || !b->collider) {
        return true;
    }
    return !a->impl || a->impl->CollidersMayTouch(*a, *b);
}

PhysicMaterialCombine Stronger(PhysicMaterialCombine a, PhysicMaterialCombine b) {
    auto rank = [](PhysicMaterialCombine m) {
        switch (m) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
        }
        return 0;
    };
    return rank(a) >= rank(b) ? a : b;
}

ColliderRecord* RecordOfWrapper(const btCollisionObjectWrapper* w) {
    if (ColliderRecord* r = RecordOf(w->getCollisionShape())) {
        return r;
    }
    const btCollisionObject* o = w->getCollisionObject();
    if (o->getUserIndex() == KindCollider) {
        return static_cast<ColliderRecord*>(o->getUserPointer());
    }
    if (o->getUserIndex() == KindBody) {
        auto* b = static_cast<BodyRecord*>(o->getUserPointer());
        return b->solids.size() == 1 ? b->solids[0] : nullptr;
    }
    return nullptr;
}

bool MaterialCallback(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
    ColliderRecord* a = RecordOfWrapper(w0);
    ColliderRecord* b = RecordOfWrapper(w1);
    if (!a || !b) {
        return false;
    }
    const PhysicsSettings& s = a->impl->owner.Settings();
    const PhysicMaterial* ma = a->collider->SharedMaterial();
    const PhysicMaterial* mb = b->collider->SharedMaterial();
    const float fa = ma ? ma->dynamicFriction : s.defaultFriction;
    const float fb = mb ? mb->dynamicFriction : s.defaultFriction;
    const float ba = ma ? ma->bounciness : s.defaultBounciness;
    const float bb = mb ? mb->bounciness : s.defaultBounciness;
    const auto fca = ma ? ma->frictionCombine : PhysicMaterialCombine::Average;
    const auto fcb = mb ? mb->frictionCombine : PhysicMaterialCombine::Average;
    const auto bca = ma ? ma->bounceCombine : PhysicMaterialCombine::Average;
    const auto bcb = mb ? mb->bounceCombine : PhysicMaterialCombine::Average;
    cp.m_combinedFriction = PhysicMaterial::Combine(fa, fb, fca, fcb);
    cp.m_combinedRestitution = PhysicMaterial::Combine(ba, bb, bca, bcb);
    return true;
}

} // namespace

float PhysicMaterial::Combine(float a, float b, PhysicMaterialCombine ma, PhysicMaterialCombine mb) {
    switch (Stronger(ma, mb)) {
    case PhysicMaterialCombine::Average:
        return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum:
        return std::min(a, b);
    case PhysicMaterialCombine::Multiply:
        return a * b;
    case PhysicMaterialCombine::Maximum:
        return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

// ---------------------------------------------------------------------------------------------
// Impl

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<FilteringDispatcher>(config.get(), *this);
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      config.get());
    filter = std::make_unique<PairFilter>();
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    world->setForceUpdateAllAabbs(false);
    world->setGravity(ToBt(o.m_settings.gravity));
    world->getSolverInfo().m_numIterations = o.m_settings.solverIterations;
    for (auto& row : layerMatrix) {
        row = 0xFFFFFFFFu;
    }
    gContactAddedCallback = &MaterialCallback;
    gCompoundChildShapePairCallback = &ChildPairCallback;
    gCompoundCompoundChildShapePairCallback = &ChildPairCallback;
}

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

btTransform PhysicsWorld::Impl::ColliderWorld(const ColliderRecord& rec) const {
    if (rec.body && rec.childIndex >= 0 && !rec.object) {
        auto* compound = static_cast<btCompoundShape*>(rec.body->shape.get());
        return rec.body->rb->getWorldTransform() * compound->getChildTransform(rec.childIndex);
    }
    const Transform& t = rec.collider->GetTransform();
    const Vector3 offset = rec.collider->LocalCenter() * t.LossyScale();
    return PivotOf(t) * btTransform(btQuaternion::getIdentity(), ToBt(offset));
}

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

void PhysicsWorld::Impl::RebuildShape(ColliderRecord& rec) {
    const Vector3 scale = AbsScale(rec.collider->GetTransform());
    std::unique_ptr<btCollisionShape> shape;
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
    if (rec.object) {
        world->removeCollisionObject(rec.object.get());
        rec.object->setCollisionShape(rec.shape.get());
        world->addCollisionObject(rec.object.get());
    }
}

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

void PhysicsWorld::Impl::UpdateBodyFlags(BodyRecord& b) {
    Rigidbody& body = *b.body;
    btRigidBody& rb = *b.rb;
    const bool kinematic = body.IsKinematic();
    const bool changed = kinematic != b.wasKinematic;
    if (changed) {
        RemoveFromWorld(b);
    }
    int flags = rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (kinematic) {
        rb.setMassProps(0, btVector3(0, 0, 0));
        flags = (rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        rb.setCollisionFlags(flags);
        rb.setActivationState(DISABLE_DEACTIVATION);
    } else {
        const float mass = std::max(body.Mass(), 1e-7f);
        rb.setMassProps(mass, ToBt(b.localInertia * mass));
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        rb.setCollisionFlags(flags);
        if (body.SleepThreshold() <= 0) {
            rb.forceActivationState(DISABLE_DEACTIVATION);
        } else if (rb.getActivationState() == DISABLE_DEACTIVATION || changed) {
            rb.forceActivationState(ACTIVE_TAG);
        }
        const float v = std::sqrt(2 * std::max(body.SleepThreshold(), 0.0f));
        rb.setSleepingThresholds(v, v);
    }
    rb.updateInertiaTensor();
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

void PhysicsWorld::Impl::RebuildCompound(BodyRecord& b) {
    Rigidbody& body = *b.body;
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
        b.localInertia = Vector3(1.0f / 6.0f);
    } else {
        b.localInertia = Vector3(std::max<float>(inertia[0][0], 1e-7f), std::max<float>(inertia[1][1], 1e-7f),
                                 std::max<float>(inertia[2][2], 1e-7f));
    }
    b.com = btTransform(btQuaternion::getIdentity(), com);

    std::unique_ptr<btCollisionShape> shape;
    if (b.solids.empty()) {
        shape = std::make_unique<btEmptyShape>();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
        const btTransform comInv = b.com.inverse();
        for (std::size_t i = 0; i < b.solids.size(); ++i) {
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
    MarkJointsOf(b);
}

void PhysicsWorld::Impl::MarkJointsOf(BodyRecord& b) {
    for (auto& j : joints) {
        if (j->own == &b || j->other == &b) {
            j->dirty = true;
            structureDirty = true;
        }
    }
}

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

void PhysicsWorld::Impl::PushPoses(bool forStep, float dt) {
    (void)dt;
    for (auto& c : colliders) {
        const Transform& t = c->collider->GetTransform();
        const int layer = c->collider->Owner().Layer();
        if (layer != c->layer) {
            c->layer = layer;
            if (c->object && c->object->getBroadphaseHandle()) {
                world->getPairCache()->cleanProxyFromPairs(c->object->getBroadphaseHandle(),
                                                           dispatcher.get());
            }
            if (c->body && !c->collider->IsTrigger()) {
                c->body->compoundDirty = true;
            }
        }
        const std::uint64_t v = t.Version();
        if (v == c->poseVersion) {
            continue;
        }
        c->poseVersion = v;
        if (c->body && !c->object) {
            // A child of a body: rebuild the compound when it moved relative to the body or resized.
            const Vector3 scale = AbsScale(t);
            if (glm::any(glm::greaterThan(glm::abs(scale - c->builtScale), Vector3(1e-5f)))) {
                c->shapeDirty = true;
                c->body->compoundDirty = true;
            } else if (&c->collider->Owner() != &c->body->body->Owner()) {
                const btTransform rel = PivotOf(c->body->body->GetTransform()).inverse() * PivotOf(t);
                if ((rel.getOrigin() - c->relative.getOrigin()).length2() > 1e-10f ||
                    rel.getRotation().angleShortestPath(c->relative.getRotation()) > 1e-5f) {
                    c->body->compoundDirty = true;
                }
            }
            continue;
        }
        if (!c->object) {
            continue;
        }
        const Vector3 scale = AbsScale(t);
        if (glm::any(glm::greaterThan(glm::abs(scale - c->builtScale), Vector3(1e-5f)))) {
            RebuildShape(*c);
        }
        c->object->setWorldTransform(ColliderWorld(*c));
        c->object->setInterpolationWorldTransform(c->object->getWorldTransform());
        world->updateSingleAabb(c->object.get());
    }
    for (auto& b : bodies) {
        if (b->compoundDirty) {
            RebuildCompound(*b);
        }
    }
    for (auto& bp : bodies) {
        BodyRecord& b = *bp;
        Rigidbody& body = *b.body;
        const Transform& t = body.GetTransform();
        if (body.IsKinematic()) {
            if (!forStep && !b.hasMovePosition && !b.hasMoveRotation && t.Version() == b.writtenVersion) {
                continue;
            }
            Vector3 p = b.hasMovePosition ? b.movePosition : t.Position();
            Quaternion q = b.hasMoveRotation ? b.moveRotation : t.Rotation();
            if (forStep && !b.hasMovePosition && !b.hasMoveRotation && t.Version() == b.writtenVersion) {
                // Unmoved: keep still (no velocity from an old move).
                b.rb->setInterpolationWorldTransform(b.rb->getWorldTransform());
                continue;
            }
            b.rb->setWorldTransform(ToBt(p, q) * b.com);
            world->updateSingleAabb(b.rb.get());
            if (b.hasMovePosition || b.hasMoveRotation) {
                if (forStep) {
                    // The transform shows the target once the step is done.
                    b.hasMovePosition = b.hasMoveRotation = false;
                    body.GetTransform().SetPositionAndRotation(p, q);
                }
            }
            b.writtenVersion = t.Version();
        } else if (t.Version() != b.writtenVersion) {
            const btTransform pose = PivotOf(t) * b.com;
            b.rb->setWorldTransform(pose);
            b.rb->setInterpolationWorldTransform(pose);
            b.rb->activate(true);
            world->updateSingleAabb(b.rb.get());
            b.writtenVersion = t.Version();
        }
    }
}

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
        iterations = std::max(iterations, body.SolverIterations());
        rb.setGravity(body.UseGravity() ? g : btVector3(0, 0, 0));
        const bool pushed = b.pendingLinear != Vector3(0) || b.pendingAngular != Vector3(0);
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

void PhysicsWorld::Impl::WriteBack() {
    std::vector<BodyRecord*> order;
    order.reserve(bodies.size());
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
            order.push_back(&b);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](BodyRecord* x, BodyRecord* y) { return x->depth < y->depth; });
    for (BodyRecord* b : order) {
        const btTransform pose = b->PivotTransform();
        b->body->GetTransform().SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    }
    for (auto& bp : bodies) {
        bp->writtenVersion = bp->body->GetTransform().Version();
    }
}

ColliderRecord* PhysicsWorld::Impl::SideCollider(const btCollisionObject* obj, int childIndex) const {
    if (obj->getUserIndex() == KindCollider) {
        return static_cast<ColliderRecord*>(obj->getUserPointer());
    }
    if (obj->getUserIndex() == KindBody) {
        auto* b = static_cast<BodyRecord*>(obj->getUserPointer());
        if (b->solids.empty()) {
            return nullptr;
        }
        if (childIndex >= 0 && childIndex < static_cast<int>(b->solids.size())) {
            return b->solids[childIndex];
        }
        return b->solids[0];
    }
    return nullptr;
}

namespace {

// The components that hear about a collider: its object's and its body's object's.
std::vector<std::pair<PhysicsCallbacks*, Ref<Component>>> ReceiversOf(Collider& c) {
    std::vector<std::pair<PhysicsCallbacks*, Ref<Component>>> out;
    auto add = [&](SceneObject& o) {
        for (auto& comp : o.Components()) {
            if (auto* cb = dynamic_cast<PhysicsCallbacks*>(comp.get())) {
                out.emplace_back(cb, Ref<Component>(comp.get()));
            }
        }
    };
    add(c.Owner());
    if (Rigidbody* rb = c.AttachedRigidbody()) {
        if (&rb->Owner() != &c.Owner()) {
            add(rb->Owner());
        }
    }
    return out;
}

bool Listens(SceneObject& o) {
    for (auto& comp : o.Components()) {
        if (dynamic_cast<PhysicsCallbacks*>(comp.get()) && comp->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Whether anything hears about this collider (most contacts have no listener: skip their data).
bool HasReceivers(Collider& c) {
    if (Listens(c.Owner())) {
        return true;
    }
    Rigidbody* rb = c.AttachedRigidbody();
    return rb && &rb->Owner() != &c.Owner() && Listens(rb->Owner());
}

template <typename F>
void Notify(Collider& c, F&& f) {
    for (auto& [cb, ref] : ReceiversOf(c)) {
        Component* comp = ref.Get();
        if (comp && comp->IsActiveAndEnabled()) {
            Runtime::Guard([&] { f(*cb); });
        }
    }
}

} // namespace

void PhysicsWorld::Impl::DispatchContacts() {
    struct Accum {
        ColliderRecord* a = nullptr;
        ColliderRecord* b = nullptr;
        std::vector<ContactPoint> points; // seen from a
        Vector3 impulse{0};               // on a
    };
    std::map<std::uint64_t, Accum> touching;
    std::map<std::uint64_t, PairState> overlapping;
    const float offset = owner.m_settings.contactOffset;

    const int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) {
            continue;
        }
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const bool triggerPair = !o0->hasContactResponse() || !o1->hasContactResponse();
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            ColliderRecord* r0 = SideCollider(o0, p.m_index0);
            ColliderRecord* r1 = SideCollider(o1, p.m_index1);
            if (!r0 || !r1 || r0 == r1) {
                continue;
            }
            const std::uint64_t key = PairKey(r0->collider->Serial(), r1->collider->Serial());
            if (triggerPair) {
                if (p.getDistance() <= 0 && !overlapping.count(key)) {
                    const bool aFirst = r0->collider->Serial() < r1->collider->Serial();
                    PairState st;
                    st.a = aFirst ? r0 : r1;
                    st.b = aFirst ? r1 : r0;
                    overlapping.emplace(key, st);
                }
                continue;
            }
            if (p.getDistance() > offset) {
                continue;
            }
            const bool dyn0 = r0->body && !r0->body->body->IsKinematic();
            const bool dyn1 = r1->body && !r1->body->body->IsKinematic();
            if (!dyn0 && !dyn1) {
                continue;
            }
            Accum& acc = touching[key];
            if (!acc.a) {
                const bool aFirst = r0->collider->Serial() < r1->collider->Serial();
                acc.a = aFirst ? r0 : r1;
                acc.b = aFirst ? r1 : r0;
            }
            const bool aIs0 = acc.a == r0;
            const Vector3 nB = FromBt(p.m_normalWorldOnB); // from body 1 toward body 0
            ContactPoint cp;
            cp.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * btScalar(0.5));
            cp.normal = aIs0 ? nB : -nB;
            cp.thisCollider = acc.a->collider;
            cp.otherCollider = acc.b->collider;
            cp.separation = p.getDistance();
            acc.points.push_back(cp);
            acc.impulse += cp.normal * static_cast<float>(p.getAppliedImpulse());
        }
    }

    enum Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        Ref<Collider> a, b;
        Collision fromA, fromB;
    };
    auto bodyVelocity = [](ColliderRecord* r) { return r->body ? r->body->preStepVelocity : Vector3(0); };
    auto makeCollision = [&](ColliderRecord* self, ColliderRecord* other,
                             const std::vector<ContactPoint>& pts, Vector3 impulse, bool flip) {
        Collision c;
        c.thisCollider = self->collider;
        c.collider = other->collider;
        c.rigidbody = other->body ? other->body->body : nullptr;
        c.transform = c.rigidbody ? &c.rigidbody->GetTransform() : &other->collider->GetTransform();
        c.gameObject = &other->collider->Owner();
        c.relativeVelocity = bodyVelocity(self) - bodyVelocity(other);
        c.impulse = flip ? -impulse : impulse;
        c.contacts = pts;
        if (flip) {
            for (auto& p : c.contacts) {
                p.normal = -p.normal;
                std::swap(p.thisCollider, p.otherCollider);
            }
        }
        return c;
    };
    std::vector<Event> events[3];
    for (auto& [key, acc] : touching) {
        if (!HasReceivers(*acc.a->collider) && !HasReceivers(*acc.b->collider)) {
            continue;
        }
        Event e;
        e.kind = contacts.count(key) ? Stay : Enter;
        e.a = acc.a->collider;
        e.b = acc.b->collider;
        e.fromA = makeCollision(acc.a, acc.b, acc.points, acc.impulse, false);
        e.fromB = makeCollision(acc.b, acc.a, acc.points, acc.impulse, true);
        events[e.kind].push_back(std::move(e));
    }
    for (auto& [key, st] : contacts) {
        if (touching.count(key) || (!HasReceivers(*st.a->collider) && !HasReceivers(*st.b->collider))) {
            continue;
        }
        Event e;
        e.kind = Exit;
        e.a = st.a->collider;
        e.b = st.b->collider;
        e.fromA = makeCollision(st.a, st.b, {}, Vector3(0), false);
        e.fromB = makeCollision(st.b, st.a, {}, Vector3(0), true);
        events[Exit].push_back(std::move(e));
    }
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> triggerEnter, triggerExit;
    for (auto& [key, st] : overlapping) {
        if (!triggers.count(key)) {
            triggerEnter.emplace_back(st.a->collider, st.b->collider);
        }
    }
    for (auto& [key, st] : triggers) {
        if (!overlapping.count(key)) {
            triggerExit.emplace_back(st.a->collider, st.b->collider);
        }
    }
    contacts.clear();
    for (auto& [key, acc] : touching) {
        PairState st;
        st.a = acc.a;
        st.b = acc.b;
        contacts.emplace(key, st);
    }
    triggers = std::move(overlapping);

    for (int kind = Enter; kind <= Exit; ++kind) {
        for (auto& e : events[kind]) {
            for (int side = 0; side < 2; ++side) {
                Collider* self = side == 0 ? e.a.Get() : e.b.Get();
                if (!self || !e.a || !e.b) {
                    continue;
                }
                const Collision& c = side == 0 ? e.fromA : e.fromB;
                Notify(*self, [&](PhysicsCallbacks& cb) {
                    if (kind == Enter) {
                        cb.OnCollisionEnter(c);
                    } else if (kind == Stay) {
                        cb.OnCollisionStay(c);
                    } else {
                        cb.OnCollisionExit(c);
                    }
                });
            }
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& [ra, rb] : pass == 0 ? triggerEnter : triggerExit) {
            for (int side = 0; side < 2; ++side) {
                Collider* self = side == 0 ? ra.Get() : rb.Get();
                Collider* other = side == 0 ? rb.Get() : ra.Get();
                if (!self || !other) {
                    continue;
                }
                Notify(*self, [&](PhysicsCallbacks& cb) {
                    if (pass == 0) {
                        cb.OnTriggerEnter(*other);
                    } else {
                        cb.OnTriggerExit(*other);
                    }
                });
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// PhysicsWorld

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return Runtime::Current().System<PhysicsWorld>();
}

void PhysicsWorld::SetSettings(const PhysicsSettings& settings) {
    m_settings = settings;
    m_impl->world->setGravity(ToBt(settings.gravity));
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    m_settings.gravity = gravity;
    m_impl->world->setGravity(ToBt(gravity));
    for (auto& b : m_impl->bodies) {
        b->rb->activate(true);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error(fmt::format("Layer numbers must be between 0 and 31 (got {0} and {1})", a, b));
        return;
    }
    auto set = [&](int x, int y) {
        if (ignore) {
            m_impl->layerMatrix[x] &= ~(1u << y);
        } else {
            m_impl->layerMatrix[x] |= 1u << y;
        }
    };
    set(a, b);
    set(b, a);
    // Drop contacts that the new rule forbids; allowed ones come back on the next step.
    auto* pairs = m_impl->world->getPairCache();
    for (auto& c : m_impl->colliders) {
        if (c->object && c->object->getBroadphaseHandle()) {
            pairs->cleanProxyFromPairs(c->object->getBroadphaseHandle(), m_impl->dispatcher.get());
        }
    }
    for (auto& bd : m_impl->bodies) {
        if (bd->inWorld && bd->rb->getBroadphaseHandle()) {
            pairs->cleanProxyFromPairs(bd->rb->getBroadphaseHandle(), m_impl->dispatcher.get());
        }
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        return false;
    }
    return !m_impl->LayersCollide(a, b);
}

std::uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    return m_impl->layerMatrix[layer & 31];
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) {
        Log::Error("IgnoreCollision needs two colliders");
        return;
    }
    if (a == b) {
        return;
    }
    auto bySerial = [](const Collider* x, const Collider* y) { return x->Serial() < y->Serial(); };
    auto link = [&](Collider* from, Collider* to) {
        auto& list = from->m_ignored;
        auto it = std::lower_bound(list.begin(), list.end(), to, bySerial);
        if (ignore && (it == list.end() || *it != to)) {
            list.insert(it, to);
        } else if (!ignore && it != list.end() && *it == to) {
            list.erase(it);
        }
    };
    link(a, b);
    link(b, a);
    // Forget the pair's current contacts so that the change shows in the next step.
    auto objectOf = [&](Collider* c) -> btCollisionObject* {
        ColliderRecord* r = c->m_record;
        if (!r) {
            return nullptr;
        }
        if (r->object) {
            return r->object.get();
        }
        return r->body ? r->body->rb.get() : nullptr;
    };
    btCollisionObject* oa = objectOf(a);
    btCollisionObject* ob = objectOf(b);
    if (oa && ob && oa->getBroadphaseHandle() && ob->getBroadphaseHandle()) {
        auto* pairs = m_impl->world->getPairCache();
        if (btBroadphasePair* pair = pairs->findPair(oa->getBroadphaseHandle(), ob->getBroadphaseHandle())) {
            pairs->cleanOverlappingPair(*pair, m_impl->dispatcher.get());
        }
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    return a && b && m_impl->PairIgnored(a, b);
}

void PhysicsWorld::PurgeDestroyed() {
    // Destroyed objects leave the world at once, not at the end of the frame.
    std::vector<Joint*> joints;
    for (auto& j : m_impl->joints) {
        if (j->joint->IsDestroyPending()) {
            joints.push_back(j->joint);
        }
    }
    for (Joint* j : joints) {
        RemoveJoint(j);
    }
    std::vector<Collider*> colliders;
    for (auto& c : m_impl->colliders) {
        if (c->collider->IsDestroyPending()) {
            colliders.push_back(c->collider);
        }
    }
    for (Collider* c : colliders) {
        RemoveCollider(c);
    }
    std::vector<Rigidbody*> bodies;
    for (auto& b : m_impl->bodies) {
        if (b->body->IsDestroyPending()) {
            bodies.push_back(b->body);
        }
    }
    for (Rigidbody* b : bodies) {
        RemoveBody(b);
    }
}

void PhysicsWorld::SyncTransforms() {
    PurgeDestroyed();
    m_impl->FlushStructure();
    m_impl->PushPoses(false, m_impl->lastDt);
    m_impl->FlushStructure();
}

void PhysicsWorld::OnPhysicsStep() {
    Simulate(Time::FixedDelta());
}

void PhysicsWorld::Simulate(float dt) {
    if (!(dt > 0)) {
        return;
    }
    Impl& m = *m_impl;
    m.lastDt = dt;
    PurgeDestroyed();
    m.FlushStructure();
    m.PushPoses(true, dt);
    m.FlushStructure();
    m.ApplyForces(dt);
    m.UpdateDrives(dt);
    m.world->stepSimulation(dt, 0, dt);
    m.Project();
    m.WriteBack();
    m.CheckBreaks(dt);
    m.DispatchContacts();
}

PhysicsStats PhysicsWorld::Stats() const {
    PhysicsStats s;
    s.bodies = static_cast<int>(m_impl->bodies.size());
    s.colliders = static_cast<int>(m_impl->colliders.size());
    for (auto& j : m_impl->joints) {
        s.joints += j->constraints.empty() ? 0 : 1;
    }
    s.contactPairs = static_cast<int>(m_impl->contacts.size());
    s.triggerPairs = static_cast<int>(m_impl->triggers.size());
    return s;
}

// Registration -------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody* body) {
    if (body->m_record) {
        return;
    }
    auto rec = std::make_unique<BodyRecord>();
    rec->body = body;
    rec->shape = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(std::max(body->Mass(), 1e-7f), nullptr, rec->shape.get(),
                                                  btVector3(1, 1, 1));
    info.m_friction = m_settings.defaultFriction;
    info.m_restitution = m_settings.defaultBounciness;
    rec->rb = std::make_unique<btRigidBody>(info);
    rec->rb->setUserIndex(KindBody);
    rec->rb->setUserPointer(rec.get());
    const btTransform pose = PivotOf(body->GetTransform());
    rec->rb->setWorldTransform(pose);
    rec->rb->setInterpolationWorldTransform(pose);
    rec->writtenVersion = body->GetTransform().Version();
    rec->wasKinematic = body->IsKinematic();
    body->m_record = rec.get();
    body->m_world = this;
    BodyRecord* b = rec.get();
    m_impl->bodies.push_back(std::move(rec));
    // Colliders below it now belong to it (unless a nearer body holds them).
    for (Collider* c : body->Owner().GetComponentsInChildren<Collider>(true)) {
        if (c->m_record && m_impl->ResolveBody(c) == body) {
            m_impl->Detach(*c->m_record);
            m_impl->Attach(*c->m_record);
        }
    }
    b->compoundDirty = true;
    m_impl->structureDirty = true;
    // Joints waiting for this body can be built now.
    for (auto& j : m_impl->joints) {
        if (j->constraints.empty()) {
            j->dirty = true;
        }
    }
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    BodyRecord* b = body->m_record;
    if (!b) {
        return;
    }
    Impl& m = *m_impl;
    for (auto& j : m.joints) {
        if (j->own == b || j->other == b) {
            m.DestroyJointConstraints(*j);
            j->dirty = true;
        }
    }
    std::vector<ColliderRecord*> orphans = b->solids;
    orphans.insert(orphans.end(), b->triggers.begin(), b->triggers.end());
    for (ColliderRecord* c : orphans) {
        m.Detach(*c);
    }
    m.RemoveFromWorld(*b);
    // The compound still points at the children's shapes: keep them until the next flush.
    if (b->shape) {
        m.retired.push_back(std::move(b->shape));
    }
    body->m_record = nullptr;
    body->m_world = nullptr;
    auto it = std::find_if(m.bodies.begin(), m.bodies.end(), [&](auto& p) { return p.get() == b; });
    std::unique_ptr<BodyRecord> owned = std::move(*it);
    m.bodies.erase(it);
    for (ColliderRecord* c : orphans) {
        m.Attach(*c);
    }
    m.structureDirty = true;
}

void PhysicsWorld::AddCollider(Collider* collider) {
    if (collider->m_record) {
        return;
    }
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = collider;
    rec->impl = m_impl.get();
    collider->m_record = rec.get();
    collider->m_world = this;
    ColliderRecord* r = rec.get();
    // Keep creation order so that iteration (queries, static objects) is stable.
    auto at = std::lower_bound(
        m_impl->colliders.begin(), m_impl->colliders.end(), collider->Serial(),
        [](const std::unique_ptr<ColliderRecord>& x, std::uint32_t s) { return x->collider->Serial() < s; });
    m_impl->colliders.insert(at, std::move(rec));
    m_impl->Attach(*r);
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    ColliderRecord* r = collider->m_record;
    if (!r) {
        return;
    }
    Impl& m = *m_impl;
    m.Detach(*r);
    for (auto* map : {&m.contacts, &m.triggers}) {
        for (auto it = map->begin(); it != map->end();) {
            it = (it->second.a == r || it->second.b == r) ? map->erase(it) : std::next(it);
        }
    }
    if (r->shape) {
        m.retired.push_back(std::move(r->shape));
    }
    collider->m_record = nullptr;
    collider->m_world = nullptr;
    std::erase_if(m.colliders, [&](auto& p) { return p.get() == r; });
    m.structureDirty = true;
}

void PhysicsWorld::ColliderChanged(Collider* collider) {
    if (ColliderRecord* r = collider->m_record) {
        r->shapeDirty = true;
        if (r->body) {
            r->body->compoundDirty = true;
        }
        m_impl->structureDirty = true;
    }
}

void PhysicsWorld::HierarchyChanged(Component* component) {
    if (auto* c = dynamic_cast<Collider*>(component)) {
        if (ColliderRecord* r = c->m_record) {
            m_impl->Detach(*r);
            m_impl->Attach(*r);
        }
    }
}

void PhysicsWorld::BodyChanged(Rigidbody* body, bool rebuild) {
    BodyRecord* b = body->m_record;
    if (!b) {
        return;
    }
    if (rebuild) {
        m_impl->UpdateBodyFlags(*b);
    } else if (!body->IsKinematic()) {
        const float mass = std::max(body->Mass(), 1e-7f);
        b->rb->setMassProps(mass, ToBt(b->localInertia * mass));
        b->rb->updateInertiaTensor();
    }
}

} // namespace Engine
