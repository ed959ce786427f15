/*
 * Turns the contact manifolds of a physics step into collision and trigger callbacks.
 * DispatchContacts gathers the touching and overlapping collider pairs, compares them by key with
 * the pairs kept from the previous dispatch, and so finds what began, continued or ended. The
 * events are built completely and the new pair sets stored before the first listener runs.
 * Listener code may change the scene, so events hold Refs that are checked again just before each
 * call.
 */
#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Physics/PhysicsCallbacks.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

using namespace PhysicsDetail;

// Collision and trigger callbacks from the step's manifolds.

ColliderRecord* PhysicsWorld::Impl::SideCollider(const btCollisionObject* obj, int childIndex) const {
    // An object tagged as a collider carries its own record, so the child index does not matter.
    if (obj->getUserIndex() == KindCollider) {
        return static_cast<ColliderRecord*>(obj->getUserPointer());
    }
    if (obj->getUserIndex() == KindBody) {
        auto* b = static_cast<BodyRecord*>(obj->getUserPointer());
        if (b->solids.empty()) {
            return nullptr;
        }
        // The child index is used directly as a position in solids, so both must keep the same
        // order. An index outside the list, such as -1, falls back to the first solid.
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
    // The list is complete before the first callback runs, so a listener that adds or removes
    // components cannot disturb the iteration over them.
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
        // A body on the collider's own object was covered above; adding it again would call each
        // listener twice.
        if (&rb->Owner() != &c.Owner()) {
            add(rb->Owner());
        }
    }
    return out;
}

// Disabled listeners do not count here, matching the check Notify makes before calling.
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
    // Must look at the same two objects as ReceiversOf, or contacts would be dropped for
    // components that should hear them.
    Rigidbody* rb = c.AttachedRigidbody();
    return rb && &rb->Owner() != &c.Owner() && Listens(rb->Owner());
}

// Each receiver is checked right before its call, because an earlier one may have destroyed or
// disabled it. The raw callback pointer is used only once its Ref is known to be alive.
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

// Looks for listeners at most once per collider and dispatch, however many contact points it has.
// The answer holds while heardStep equals dispatchStep.
bool PhysicsWorld::Impl::Heard(ColliderRecord& rec) {
    if (rec.heardStep != dispatchStep) {
        rec.heardStep = dispatchStep;
        rec.heard = HasReceivers(*rec.collider);
    }
    return rec.heard;
}

// Raising the step number makes every cached Heard answer stale. Until the callbacks start, point
// gathering and event building then work from the same answers.
void PhysicsWorld::Impl::DispatchContacts() {
    ++dispatchStep;
    std::vector<PairEntry>& touching = scratchContacts;
    std::vector<PairEntry>& overlapping = scratchTriggers;
    touching.clear();
    overlapping.clear();
    points.clear();
    const float offset = owner.m_settings.contactOffset;
    // Puts the collider with the lower serial first, so a pair gets the same a and b whichever way
    // round Bullet lists it.
    auto entry = [](std::uint64_t key, ColliderRecord* r0, ColliderRecord* r1) {
        const bool aFirst = r0->collider->Serial() < r1->collider->Serial();
        return PairEntry{key, aFirst ? r0 : r1, aFirst ? r1 : r0};
    };

    const int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        // A manifold can outlive its contact points; an empty one means the shapes are near each
        // other, not touching.
        if (count == 0) {
            continue;
        }
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // One side without contact response is enough to make the whole manifold a trigger
        // overlap.
        const bool triggerPair = !o0->hasContactResponse() || !o1->hasContactResponse();
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // Resolved per point, since different points of one manifold can belong to different
            // solids of a body.
            ColliderRecord* r0 = SideCollider(o0, p.m_index0);
            ColliderRecord* r1 = SideCollider(o1, p.m_index1);
            if (!r0 || !r1 || r0 == r1) {
                continue;
            }
            const std::uint64_t key = PairKey(r0->collider->Serial(), r1->collider->Serial());
            if (triggerPair) {
                // Triggers need real overlap or exact touch: a point with a gap of 0.01 is
                // ignored, whatever the contact offset.
                if (p.getDistance() <= 0) {
                    overlapping.push_back(entry(key, r0, r1));
                }
                continue;
            }
            // Solid contacts may have a small gap: with an offset of 0.02, a distance of 0.015
            // counts and 0.03 does not.
            if (p.getDistance() > offset) {
                continue;
            }
            // At least one side needs a non-kinematic body, so kinematic against static or
            // kinematic gives no collision events.
            const bool dyn0 = r0->body && !r0->body->body->IsKinematic();
            const bool dyn1 = r1->body && !r1->body->body->IsKinematic();
            if (!dyn0 && !dyn1) {
                continue;
            }
            const PairEntry e = entry(key, r0, r1);
            // Recorded even if nobody listens. A listener that appears while the pair is still
            // touching then gets Stay, not Enter.
            touching.push_back(e);
            // Points only for pairs someone hears about.
            if (!Heard(*e.a) && !Heard(*e.b)) {
                continue;
            }
            const bool aIs0 = e.a == r0;
            const Vector3 nB = FromBt(p.m_normalWorldOnB); // from body 1 toward body 0
            PointEntry pe;
            pe.key = key;
            // Keeps the gathering order within a pair, which std::sort alone does not guarantee
            // for equal keys.
            pe.seq = static_cast<std::uint32_t>(points.size());
            pe.point.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * btScalar(0.5));
            // Stored from a's view: the normal points from b toward a.
            pe.point.normal = aIs0 ? nB : -nB;
            pe.point.thisCollider = e.a->collider;
            pe.point.otherCollider = e.b->collider;
            pe.point.separation = p.getDistance();
            pe.impulse = static_cast<float>(p.getAppliedImpulse());
            points.push_back(pe);
        }
    }
    // Both the binary searches and the single pass over points below need key order. Four points
    // between two colliders give four equal entries, of which unique leaves one.
    auto byKey = [](const PairEntry& x, const PairEntry& y) { return x.key < y.key; };
    auto sameKey = [](const PairEntry& x, const PairEntry& y) { return x.key == y.key; };
    for (auto* list : {&touching, &overlapping}) {
        // Entries of one key name the same two colliders.
        std::sort(list->begin(), list->end(), byKey);
        list->erase(std::unique(list->begin(), list->end(), sameKey), list->end());
    }
    std::sort(points.begin(), points.end(), [](const PointEntry& x, const PointEntry& y) {
        return x.key != y.key ? x.key < y.key : x.seq < y.seq;
    });
    auto contains = [&](const std::vector<PairEntry>& list, std::uint64_t key) {
        return std::binary_search(list.begin(), list.end(), PairEntry{key, nullptr, nullptr}, byKey);
    };

    enum Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        Ref<Collider> a, b;
        Collision fromA, fromB;
    };
    // A collider without a body counts as standing still. If self had (0,-5,0) and the other has
    // no body, self's relative velocity is (0,-5,0) and the other side sees (0,5,0).
    auto bodyVelocity = [](ColliderRecord* r) { return r->body ? r->body->preStepVelocity : Vector3(0); };
    // Builds one side's view. Points and impulse arrive as a sees them, so flip negates the
    // directions and swaps the colliders for b. Null first and last form an empty range, giving no
    // contacts.
    auto makeCollision = [&](ColliderRecord* self, ColliderRecord* other, const PointEntry* first,
                             const PointEntry* last, Vector3 impulse, bool flip) {
        Collision c;
        c.thisCollider = self->collider;
        c.collider = other->collider;
        c.rigidbody = other->body ? other->body->body : nullptr;
        c.transform = c.rigidbody ? &c.rigidbody->GetTransform() : &other->collider->GetTransform();
        c.gameObject = &other->collider->Owner();
        c.relativeVelocity = bodyVelocity(self) - bodyVelocity(other);
        c.impulse = flip ? -impulse : impulse;
        c.contacts.reserve(static_cast<std::size_t>(last - first));
        for (const PointEntry* p = first; p != last; ++p) {
            c.contacts.push_back(p->point);
        }
        if (flip) {
            for (auto& p : c.contacts) {
                p.normal = -p.normal;
                std::swap(p.thisCollider, p.otherCollider);
            }
        }
        return c;
    };
    std::vector<Event> events[3];
    const PointEntry* pt = points.data();
    const PointEntry* ptEnd = pt + points.size();
    // Pairs and points are both sorted by key, so one cursor moving forward finds each pair's
    // points.
    for (const PairEntry& e : touching) {
        if (!Heard(*e.a) && !Heard(*e.b)) {
            continue;
        }
        while (pt != ptEnd && pt->key < e.key) {
            ++pt;
        }
        const PointEntry* first = pt;
        Vector3 impulse(0);
        while (pt != ptEnd && pt->key == e.key) {
            // Two points with normal (0,1,0) and impulses 2 and 3 add up to (0,5,0); b's copy gets
            // (0,-5,0).
            impulse += pt->point.normal * pt->impulse;
            ++pt;
        }
        Event ev;
        // contacts still holds the previous dispatch's pairs here, so this must run before the
        // swap below.
        ev.kind = contains(contacts, e.key) ? Stay : Enter;
        ev.a = e.a->collider;
        ev.b = e.b->collider;
        ev.fromA = makeCollision(e.a, e.b, first, pt, impulse, false);
        ev.fromB = makeCollision(e.b, e.a, first, pt, impulse, true);
        events[ev.kind].push_back(std::move(ev));
    }
    // Pairs that were touching and no longer are. Their stored records are read here, so an entry
    // must leave contacts before its record is freed.
    for (const PairEntry& st : contacts) {
        if (contains(touching, st.key) || (!Heard(*st.a) && !Heard(*st.b))) {
            continue;
        }
        Event ev;
        ev.kind = Exit;
        ev.a = st.a->collider;
        ev.b = st.b->collider;
        ev.fromA = makeCollision(st.a, st.b, nullptr, nullptr, Vector3(0), false);
        ev.fromB = makeCollision(st.b, st.a, nullptr, nullptr, Vector3(0), true);
        events[Exit].push_back(std::move(ev));
    }
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> triggerEnter, triggerExit;
    // Triggers have no stay event: a pair in both sets produces nothing.
    for (const PairEntry& st : overlapping) {
        if (!contains(triggers, st.key)) {
            triggerEnter.emplace_back(st.a->collider, st.b->collider);
        }
    }
    for (const PairEntry& st : triggers) {
        if (!contains(overlapping, st.key)) {
            triggerExit.emplace_back(st.a->collider, st.b->collider);
        }
    }
    // Swapped before any callback, so the new sets are in place when listeners run. The old lists
    // become scratch storage, cleared at the next dispatch.
    contacts.swap(touching);
    triggers.swap(overlapping);

    // All enters go out first, then stays, then exits, each in pair key order.
    for (int kind = Enter; kind <= Exit; ++kind) {
        for (auto& e : events[kind]) {
            for (int side = 0; side < 2; ++side) {
                Collider* self = side == 0 ? e.a.Get() : e.b.Get();
                // Both Refs are checked for each side: if a's listener destroys either collider,
                // b's call is skipped.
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
    // Trigger events follow all collision events, enters before exits.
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

} // namespace Engine
