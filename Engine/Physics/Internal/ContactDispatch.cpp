#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Physics/PhysicsCallbacks.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

using namespace PhysicsDetail;

// Collision and trigger callbacks from the step's manifolds.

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

} // namespace Engine
