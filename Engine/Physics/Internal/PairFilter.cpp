/*
 * Decides which pairs of Bullet objects may meet and how their materials mix at a contact. A pair
 * passes up to three gates: the overlap filter when the broadphase finds it, the dispatcher at
 * each collision pass, and the child callback for two shapes inside compounds. The first two turn
 * each object into a Side through its user index and pointer; the third reads the collider record
 * from the shape. Layers and ignored pairs come from the world's Impl, so the global callbacks
 * hold no state of their own.
 */
#include "Engine/Physics/Internal/PairFilter.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Physics/PhysicMaterial.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

// What one side of a pair is, for filtering.
struct Side {
    BodyRecord* body = nullptr;       // the body the object stands for or rides on
    ColliderRecord* single = nullptr; // the collider of a collider object
    bool trigger = false;
    bool dynamic = false;
};

// An object whose user index is neither kind yields an empty side. A collider object without a
// body keeps body null, which is how static scenery is told from a trigger riding on a body; a
// body object leaves single null and stands for all its solids.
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

// Triggers are settled first, because a trigger needs a body on either side but not a dynamic one:
// a kinematic body entering a static trigger passes, while the same body against a static wall
// fails, neither side being dynamic. Two parts of one body are refused before that.
bool AllowedBySides(const Side& a, const Side& b) {
    if (a.body && a.body == b.body) {
        return false;
    }
    if (a.trigger || b.trigger) {
        return a.body || b.body;
    }
    return a.dynamic || b.dynamic;
}

// The colliders a side stands for: a collider object's own, or a body's solids.
struct ColliderList {
    ColliderRecord* const* items = nullptr;
    std::size_t count = 0;
};
// For a collider object the list points at the single field of the Side passed in, so it must not
// outlive that Side.
ColliderList CollidersOf(const Side& s) {
    return s.single ? ColliderList{&s.single, 1} : ColliderList{s.body->solids.data(), s.body->solids.size()};
}

// Whether every collider pair of two small sides passes the test (false for empty or large sides,
// which are left to the per-child filter).
template <typename F>
bool AllSmallPairs(const Side& a, const Side& b, F&& test) {
    const ColliderList la = CollidersOf(a), lb = CollidersOf(b);
    // The product bounds the work per pair: 4 x 4 colliders are tested one by one, 3 x 6 = 18 are
    // not. False means "not proven", so callers let such a pair go on to the later filters instead
    // of dropping it.
    if (la.count == 0 || lb.count == 0 || la.count * lb.count > 16) {
        return false;
    }
    for (std::size_t i = 0; i < la.count; ++i) {
        for (std::size_t k = 0; k < lb.count; ++k) {
            if (!test(*la.items[i], *lb.items[k])) {
                return false;
            }
        }
    }
    return true;
}

bool AllIgnored(const Side& a, const Side& b) {
    return AllSmallPairs(a, b, [](const ColliderRecord& x, const ColliderRecord& y) {
        return PhysicsWorld::Impl::PairIgnored(x.collider, y.collider);
    });
}

// Pairs that can never interact, and pairs whose colliders all ignore each other (a ragdoll's
// bones), are kept out of the broadphase; un-ignoring a pair refreshes its proxies. Layers can
// change at any time and are decided per step in the dispatcher.
struct PairFilter : btOverlapFilterCallback {
    // With this callback installed, Bullet's pair cache no longer compares collision groups and
    // masks, so pairs of static objects have to be refused here: neither side has a body. Whether
    // a body is kinematic is not looked at; AllowedBySides tests that in needsCollision.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
        const Side sa = SideOf(a), sb = SideOf(b);
        if (sa.body && sa.body == sb.body) {
            return false;
        }
        if (!sa.body && !sb.body) {
            return false;
        }
        return !AllIgnored(sa, sb);
    }
};

class FilteringDispatcher : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* config, PhysicsWorld::Impl& impl)
        : btCollisionDispatcher(config), m_impl(impl) {}

    // The tests run from cheap to dear. Static solids are put to sleep by MakeStaticObject, so a
    // sleeping body resting on one stops at the first test, while triggers stay active and keep
    // meeting sleeping bodies.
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
        // At least one side is a whole body here, so layers are compared as sets. A body with
        // solids on layers 0 and 3 has bits 1001 in binary and meets a collider on layer 5 if row
        // 0 or row 3 has bit 5. One match is enough; ChildPairCallback then sorts out the single
        // children. Just the rows of side a are read, so the matrix must be symmetric for the
        // order of the sides not to matter.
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
    // Pairs whose colliders all ignore each other or whose layers never meet, before Bullet builds
    // compound algorithms for them.
    bool SmallAndAllIgnored(const Side& a, const Side& b) const {
        return AllSmallPairs(a, b, [this](const ColliderRecord& x, const ColliderRecord& y) {
            return !m_impl.CollidersMayTouch(x, y);
        });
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

// The modes rank Average, Minimum, Multiply, Maximum from weak to strong. Equal ranks mean equal
// modes, so the result does not depend on which side comes first.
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

// The shape is asked first because it names the exact child of a compound. The compound itself
// carries no record, so the object is asked next; a body with several solids gives null, as the
// right one cannot be told.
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
    // A collider without a material takes the world's default values and the weakest mode, so the
    // other side's mode wins: a default friction of 0.6 against 0.2 with Multiply gives 0.12.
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

// The stronger mode of the two applies to both values: 0.4 with Average and 0.8 with Minimum give
// 0.4, not 0.6.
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

std::unique_ptr<btCollisionDispatcher> MakeFilteringDispatcher(btCollisionConfiguration* config,
                                                               PhysicsWorld::Impl& impl) {
    return std::make_unique<FilteringDispatcher>(config, impl);
}

std::unique_ptr<btOverlapFilterCallback> MakePairFilter() {
    return std::make_unique<PairFilter>();
}

// These hooks are process-wide variables of Bullet, set again by each world's constructor.
// Repeating it changes nothing, since the functions find their world through the records.
void InstallPairCallbacks() {
    gContactAddedCallback = &MaterialCallback;
    gCompoundChildShapePairCallback = &ChildPairCallback;
    gCompoundCompoundChildShapePairCallback = &ChildPairCallback;
}

} // namespace Engine
