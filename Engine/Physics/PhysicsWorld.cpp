/*
 * Keeps a Bullet world in line with the scene's bodies, colliders and joints, and steps it. Each
 * registered component points to a record owned by the Impl, and adding, removing or changing one
 * mostly sets dirty flags on these records. FlushStructure later takes up the flagged work, both
 * in Simulate and in SyncTransforms. Simulate then pushes poses, applies forces, steps Bullet,
 * writes poses back and finally reports joint breaks and contacts. Removal has to clear every raw
 * pointer to a record before the record is freed.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Internal/Constraints.h"
#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

using namespace PhysicsDetail;

// m_settings is declared before m_impl, so the default settings already exist when the Impl
// receives this world.
PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>(*this)) {}

// Defined here because the unique_ptr needs the complete Impl type to delete it, and the public
// header only declares that type.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return Runtime::Current().System<PhysicsWorld>();
}

namespace {
// What makes a settings value unusable, or empty when the settings can work.
std::string SettingsFault(const PhysicsSettings& s) {
    // Also words the message for NaN and infinity, so a NaN contactOffset reads "contactOffset
    // must be 0 or more, not nan". The auto parameter takes both the int and the float settings.
    const auto negative = [](const char* name, auto value) {
        return fmt::format("{0} must be 0 or more, not {1}", name, value);
    };
    // Gravity may have any sign or be zero; only NaN and infinity are refused.
    if (!std::isfinite(s.gravity.x) || !std::isfinite(s.gravity.y) || !std::isfinite(s.gravity.z)) {
        return fmt::format("gravity must be finite, not ({0}, {1}, {2})", s.gravity.x, s.gravity.y,
                           s.gravity.z);
    }
    if (s.solverIterations < 0) {
        return negative("solverIterations", s.solverIterations);
    }
    if (s.solverVelocityIterations < 0) {
        return negative("solverVelocityIterations", s.solverVelocityIterations);
    }
    // Written so that NaN fails too.
    if (!(s.contactOffset >= 0) || !std::isfinite(s.contactOffset)) {
        return negative("contactOffset", s.contactOffset);
    }
    if (!(s.defaultFriction >= 0) || !std::isfinite(s.defaultFriction)) {
        return negative("defaultFriction", s.defaultFriction);
    }
    if (!(s.defaultBounciness >= 0) || !std::isfinite(s.defaultBounciness)) {
        return negative("defaultBounciness", s.defaultBounciness);
    }
    return {};
}
} // namespace

// All or nothing: the check runs before the first write, and the log names only the first fault
// found. Gravity is the one value handed to Bullet here; others are read from m_settings when
// needed, as AddBody does with friction and restitution.
void PhysicsWorld::SetSettings(const PhysicsSettings& settings) {
    if (std::string fault = SettingsFault(settings); !fault.empty()) {
        Log::Error(fmt::format("Physics settings refused: {0}; the settings stay as they were", fault));
        return;
    }
    m_settings = settings;
    m_impl->world->setGravity(ToBt(settings.gravity));
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    m_settings.gravity = gravity;
    m_impl->world->setGravity(ToBt(gravity));
    // Bullet does not move sleeping bodies, so without this a body at rest would stay put under
    // the new gravity.
    for (auto& b : m_impl->bodies) {
        b->rb->activate(true);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error(fmt::format("Layer numbers must be between 0 and 31 (got {0} and {1})", a, b));
        return;
    }
    // Row x holds one bit per layer it collides with. Both directions are set to keep the matrix
    // symmetric: ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5. With a equal to b,
    // both calls touch the same bit.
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
    // Covers colliders that have a collision object of their own; those that are part of a body's
    // shape are reached through the body in the next loop.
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

// A layer outside 0..31 gives false without a log entry, unlike the setter.
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        return false;
    }
    return !m_impl->LayersCollide(a, b);
}

std::uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    // The number wraps instead of being refused, so layer 33 reads row 1. A set bit means the two
    // layers collide.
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
    // Each ignore list stays sorted by Serial, which the binary search below depends on. Sorting
    // by address would make the order differ between runs.
    auto bySerial = [](const Collider* x, const Collider* y) { return x->Serial() < y->Serial(); };
    auto link = [&](Collider* from, Collider* to) {
        auto& list = from->m_ignored;
        auto it = std::lower_bound(list.begin(), list.end(), to, bySerial);
        // Inserts only when absent and erases only when present, so repeating a call changes
        // nothing.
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
        // Colliders that share a body resolve to the same Bullet object, so a pair found below may
        // carry contacts of their sibling colliders too. The result is null while a collider is
        // unregistered or has neither an object nor a body.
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
            // Frees the pair's cached algorithm and contacts but keeps the pair itself, so the
            // next step works it out afresh.
            pairs->cleanOverlappingPair(*pair, m_impl->dispatcher.get());
        } else if (!ignore && oa != ob) {
            // The broadphase may have turned the pair away while it was ignored: ask it again.
            m_impl->world->refreshBroadphaseProxy(oa);
        }
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    return a && b && m_impl->PairIgnored(a, b);
}

void PhysicsWorld::PurgeDestroyed() {
    // Destroyed objects leave the world at once, not at the end of the frame.
    if (m_impl->destroyMarksSeen == Component::DestroyMarks()) {
        return;
    }
    // Until the mark count changes again, later calls return at the test above without scanning
    // the lists.
    m_impl->destroyMarksSeen = Component::DestroyMarks();
    // Gathered first and removed afterwards, because removal erases from the lists being walked.
    // Joints go before colliders and colliders before bodies, so RemoveBody does not reattach
    // colliders that are about to go.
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

// Does the preparation of Simulate without the step. The second flush takes up whatever was marked
// dirty while poses were pushed.
void PhysicsWorld::SyncTransforms() {
    PurgeDestroyed();
    m_impl->FlushStructure();
    m_impl->PushPoses(false, m_impl->lastDt);
    m_impl->FlushStructure();
    m_impl->MarkSynced();
}

void PhysicsWorld::OnPhysicsStep() {
    Simulate(Time::FixedDelta());
}

void PhysicsWorld::Simulate(float dt) {
    // Written this way so that NaN is turned away along with zero and negative steps.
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
    // Zero substeps makes Bullet advance by exactly dt in one go, with no time carried over
    // between calls.
    m.world->stepSimulation(dt, 0, dt);
    // The transforms are written before MarkSynced, so the step's own results count as seen.
    // Breaks and contacts come last, when the transforms already hold the new poses.
    m.Project();
    m.WriteBack();
    m.MarkSynced();
    m.CheckBreaks(dt);
    m.DispatchContacts();
}

PhysicsStats PhysicsWorld::Stats() const {
    PhysicsStats s;
    s.bodies = static_cast<int>(m_impl->bodies.size());
    s.colliders = static_cast<int>(m_impl->colliders.size());
    // Counts only joints that are built: with three registered and one still waiting for its body,
    // the result is 2.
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
    // Bullet treats a mass of zero as static, hence the small floor. No motion state is passed, so
    // poses are set on the body directly.
    btRigidBody::btRigidBodyConstructionInfo info(std::max(body->Mass(), 1e-7f), nullptr, rec->shape.get(),
                                                  btVector3(1, 1, 1));
    info.m_friction = m_settings.defaultFriction;
    info.m_restitution = m_settings.defaultBounciness;
    rec->rb = std::make_unique<btRigidBody>(info);
    rec->rb->setUserIndex(KindBody);
    // The record lives on the heap, so this pointer stays valid when the unique_ptr moves into the
    // list.
    rec->rb->setUserPointer(rec.get());
    const btTransform pose = PivotOf(body->GetTransform());
    rec->rb->setWorldTransform(pose);
    rec->rb->setInterpolationWorldTransform(pose);
    rec->writtenVersion = body->GetTransform().Version();
    rec->wasKinematic = body->IsKinematic();
    body->m_record = rec.get();
    body->m_world = this;
    BodyRecord* b = rec.get();
    b->serial = ++m_impl->bodySerials;
    b->Watch(body->GetTransform(), m_impl->movedBodies);
    m_impl->bodies.push_back(std::move(rec));
    // Colliders below it now belong to it (unless a nearer body holds them).
    for (Collider* c : body->Owner().GetComponentsInChildren<Collider>(true)) {
        // A collider without a record is skipped here; it finds its body when AddCollider attaches
        // it.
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
    // Constraints refer to the Bullet body and must go before it does. The joint records stay,
    // marked dirty for another build.
    for (auto& j : m.joints) {
        if (j->own == b || j->other == b) {
            m.DestroyJointConstraints(*j);
            j->dirty = true;
        }
    }
    // Copied because the body's own lists may change as the colliders are detached, and the same
    // set is attached again at the end.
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
    std::erase(m.moved, b);
    if (b->awaitingStep) {
        std::erase(m.awaitingStep, b);
    }
    auto it = std::find_if(m.bodies.begin(), m.bodies.end(), [&](auto& p) { return p.get() == b; });
    // Holding the record here keeps b and its Bullet body alive until the function returns. The
    // colliders are attached again only after the body is unlisted and its m_record cleared, so
    // they can settle on another body or on none.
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
    // Inserting by Serial keeps the list sorted even when a collider registers late: with 4 and 9
    // present, 6 goes between them. The raw pointer r was taken earlier because rec is empty after
    // the move.
    m_impl->colliders.insert(at, std::move(rec));
    r->Watch(collider->GetTransform(), m_impl->movedColliders);
    m_impl->Attach(*r);
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    ColliderRecord* r = collider->m_record;
    if (!r) {
        return;
    }
    Impl& m = *m_impl;
    m.Detach(*r);
    // These entries hold raw record pointers, so they must go before the record is freed below.
    for (auto* list : {&m.contacts, &m.triggers}) {
        std::erase_if(*list, [&](const Impl::PairEntry& e) { return e.a == r || e.b == r; });
    }
    if (r->shape) {
        // A body's compound may still point to this shape, so it is kept in the retired list
        // instead of being freed now.
        m.retired.push_back(std::move(r->shape));
    }
    collider->m_record = nullptr;
    collider->m_world = nullptr;
    std::erase_if(m.colliders, [&](auto& p) { return p.get() == r; });
    m.structureDirty = true;
}

// Only sets flags, so several changes between two flushes are handled together. A collider without
// a body has no compound to mark.
void PhysicsWorld::ColliderChanged(Collider* collider) {
    if (ColliderRecord* r = collider->m_record) {
        r->shapeDirty = true;
        if (r->body) {
            r->body->compoundDirty = true;
        }
        m_impl->structureDirty = true;
    }
}

// Detaching and attaching again looks up the collider's body anew after a move in the hierarchy.
// Components other than colliders are ignored.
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
        // localInertia is held per unit of mass, so it is scaled here: 0.4 on an axis with mass 5
        // gives 2. Using the same floor as AddBody keeps a zero mass from turning the body static.
        const float mass = std::max(body->Mass(), 1e-7f);
        b->rb->setMassProps(mass, ToBt(b->localInertia * mass));
        // The world-space inertia is derived from the values just set, so it has to be refreshed
        // after them.
        b->rb->updateInertiaTensor();
    }
}

} // namespace Engine
