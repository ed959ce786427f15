/*
 * Answers ray casts, sphere casts and sphere overlaps against the Bullet world in two stages. A
 * query first brings the world up to date, then gathers objects by their broadphase boxes into the
 * shared queryObjects list, narrows them to colliders that pass the layer mask and trigger rule,
 * and runs the exact shape test on those. Casts share a Segment and hand their hits to a callback,
 * so the all-hits and nearest-hit forms differ in that callback and in a distance limit. Since
 * queryObjects is reused, a callback must not start another query.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

// Far enough for any level, near enough for single-precision ray fractions.
constexpr float kLongestQuery = 10000.0f;

// UseGlobal defers to the world's setting; a value other than Collide or UseGlobal leaves triggers
// out.
bool HitsTriggers(QueryTriggerInteraction q, const PhysicsSettings& s) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && s.queriesHitTriggers);
}

// One collider to test. The object is the collider's own, or the body's when the collider is a
// child of the body's shape, so the collider's pose is kept apart in world.
struct Candidate {
    ColliderRecord* rec;
    btCollisionObject* object;
    btTransform world;
};

// Collects the objects whose broadphase boxes a ray (or a box swept along it) crosses.
struct RayCollector : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*>& out;
    RayCollector(std::vector<const btCollisionObject*>& o, const btVector3& from, const btVector3& to)
        : out(o) {
        // The same set-up as Bullet's own ray test.
        btVector3 dir = to - from;
        // Needs from and to to differ, as a zero vector has no direction.
        dir.normalize();
        for (int i = 0; i < 3; ++i) {
            // An axis the ray does not move along gets a huge inverse instead of a division by
            // zero.
            m_rayDirectionInverse[i] =
                dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // With dir of unit length this is the length of the ray: from (0,0,0) to (0,0,5) gives 5.
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

struct BoxCollector : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>& out;
    explicit BoxCollector(std::vector<const btCollisionObject*>& o) : out(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

bool Passes(const ColliderRecord& rec, LayerMask mask, bool triggers) {
    // The shape is checked first because the queries dereference rec->shape without a further
    // check.
    return rec.shape && (!rec.collider->IsTrigger() || triggers) &&
           mask.Contains(rec.collider->Owner().Layer());
}

// The colliders of the broadphase candidates that pass the mask and the trigger rule.
template <typename F>
void ForEachCandidate(PhysicsWorld::Impl& m, LayerMask mask, bool triggers, F&& f) {
    for (const btCollisionObject* o : m.queryObjects) {
        if (o->getUserIndex() == KindCollider) {
            auto* rec = static_cast<ColliderRecord*>(o->getUserPointer());
            if (Passes(*rec, mask, triggers)) {
                f(Candidate{rec, rec->object.get(), rec->object->getWorldTransform()}); // synced
            }
        } else if (o->getUserIndex() == KindBody) {
            auto* body = static_cast<BodyRecord*>(o->getUserPointer());
            for (ColliderRecord* rec : body->solids) {
                // A collider with an object of its own is left to the branch above, so the body
                // does not report it a second time.
                if (!rec->object && rec->childIndex >= 0 && Passes(*rec, mask, triggers)) {
                    // The pose is worked out for the child itself, since the body's transform is
                    // not that of its parts.
                    f(Candidate{rec, body->rb.get(), m.ColliderWorld(*rec)});
                }
            }
        }
    }
}

void GatherRay(PhysicsWorld::Impl& m, const btVector3& from, const btVector3& to, btScalar inflate = 0) {
    m.queryObjects.clear();
    RayCollector collect(m.queryObjects, from, to);
    // A box from -r to r is swept along the ray, so a sphere's radius widens the search; zero
    // leaves a plain ray.
    const btVector3 r(inflate, inflate, inflate);
    m.broadphase->rayTest(from, to, collect, -r, r);
}

RaycastHit MakeHit(ColliderRecord& rec, const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit h;
    h.point = FromBt(point);
    // A zero normal is passed on as it is, because normalising it would divide by zero.
    h.normal = FromBt(normal.length2() > 0 ? normal.normalized() : normal);
    h.distance = distance;
    h.collider = rec.collider;
    h.rigidbody = rec.body ? rec.body->body : nullptr;
    // A collider attached to a body reports the body's transform, not its own.
    h.transform = h.rigidbody ? &h.rigidbody->GetTransform() : &rec.collider->GetTransform();
    return h;
}

void SortHits(std::vector<RaycastHit>& hits) {
    // Uses the same order as Nearer, so equal distances do not fall back on the order in which the
    // broadphase found the objects.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) {
            return a.distance < b.distance;
        }
        return a.collider->Serial() < b.collider->Serial();
    });
}

// Whether a sphere overlaps the candidate's shape.
bool SphereOverlaps(btCollisionWorld& world, const btSphereShape& sphere, const btVector3& center,
                    const Candidate& c) {
    // Both objects are temporary and never added to the world. Giving the target just this
    // collider's shape and pose tests one child of a body apart from its siblings.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btSphereShape*>(&sphere));
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
    btCollisionObject target;
    target.setCollisionShape(c.rec->shape.get());
    target.setWorldTransform(c.world);
    struct Result : btCollisionWorld::ContactResultCallback {
        bool hit = false;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // The distance is negative when the shapes penetrate; the small allowance counts
            // shapes that just touch.
            if (cp.getDistance() <= btScalar(1e-5)) {
                hit = true;
            }
            return 0;
        }
    } result;
    world.contactPairTest(&probe, &target, result);
    return result.hit;
}

// The nearest first, then the older collider.
bool Nearer(const RaycastHit& a, const RaycastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->Serial() < b.collider->Serial();
}

// The path of a cast, with dist as its clamped length. The transforms repeat the end points
// without rotation, the form Bullet's single-object tests take.
struct Segment {
    float dist = 0;
    btVector3 from, to;
    btTransform fromT, toT;
};

bool MakeSegment(Vector3 origin, Vector3 direction, float maxDistance, Segment& s) {
    const float len = glm::length(direction);
    // The comparisons are negated so that NaN is refused too, along with a direction too short to
    // normalise.
    if (!(len > 1e-7f) || !(maxDistance > 0)) {
        return false;
    }
    const Vector3 dir = direction / len;
    // An infinite maxDistance becomes 10000 here, which keeps the end point finite and lets a hit
    // fraction be turned back into a distance.
    s.dist = std::min(maxDistance, kLongestQuery);
    s.from = ToBt(origin);
    s.to = ToBt(origin + dir * s.dist);
    s.fromT = btTransform(btQuaternion::getIdentity(), s.from);
    s.toT = btTransform(btQuaternion::getIdentity(), s.to);
    return true;
}

// A hit must come nearer than this fraction of the segment to matter; a little beyond the best so
// far, so that a hit as near (which may win on the older collider) still counts.
btScalar FractionLimit(const Segment& s, const float* nearest) {
    // With a best hit at 5 on a segment of 10 the limit is 0.5 * 1.0001 + 0.000001 = 0.500051. An
    // infinite nearest, before the first hit, gives 1, the whole segment.
    return nearest ? std::min<btScalar>(1, *nearest / s.dist * btScalar(1.0001) + btScalar(1e-6)) : 1;
}

// Each collider the segment crosses, once, with its nearest hit; with nearest given, only the
// colliders that may beat it.
template <typename F>
void RayHits(PhysicsWorld::Impl& m, const Segment& s, LayerMask mask, bool triggers, const float* nearest,
             F&& f) {
    GatherRay(m, s.from, s.to);
    ForEachCandidate(m, mask, triggers, [&](const Candidate& c) {
        btVector3 mn, mx;
        c.rec->shape->getAabb(c.world, mn, mx);
        btScalar param = 1;
        btVector3 n;
        // A cheap box test before the exact one; a ray that starts inside the box is kept as well.
        if (!btRayAabb(s.from, s.to, mn, mx, param, n) && !TestPointAgainstAabb2(mn, mx, s.from)) {
            return;
        }
        btCollisionWorld::ClosestRayResultCallback cb(s.from, s.to);
        // The limit is read anew for each candidate, so a hit the callback has just stored in
        // nearest shortens the remaining tests.
        cb.m_closestHitFraction = FractionLimit(s, nearest);
        btCollisionWorld::rayTestSingle(s.fromT, s.toT, c.object, c.rec->shape.get(), c.world, cb);
        if (cb.hasHit()) {
            // The fraction is relative to the segment: 0.25 of a segment of 20 is a distance of 5.
            f(MakeHit(*c.rec, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * s.dist));
        }
    });
}

// Each collider the swept sphere reaches, once, except those it overlaps at the start; with nearest
// given, only the colliders that may beat it.
template <typename F>
void SphereHits(PhysicsWorld::Impl& m, const Segment& s, float radius, LayerMask mask, bool triggers,
                const float* nearest, F&& f) {
    GatherRay(m, s.from, s.to, radius);
    btSphereShape sphere(radius);
    ForEachCandidate(m, mask, triggers, [&](const Candidate& c) {
        btVector3 mn, mx;
        c.rec->shape->getAabb(c.world, mn, mx);
        // Growing the box by the radius lets the sphere's sweep be tested as the ray of its
        // center.
        mn -= btVector3(radius, radius, radius);
        mx += btVector3(radius, radius, radius);
        btScalar param = 1;
        btVector3 n;
        if (!btRayAabb(s.from, s.to, mn, mx, param, n) && !TestPointAgainstAabb2(mn, mx, s.from)) {
            return;
        }
        btCollisionWorld::ClosestConvexResultCallback cb(s.from, s.to);
        cb.m_closestHitFraction = FractionLimit(s, nearest);
        btCollisionWorld::objectQuerySingle(&sphere, s.fromT, s.toT, c.object, c.rec->shape.get(), c.world,
                                            cb, 0);
        // The start test is dearer than the sweep: only for colliders the sweep hit.
        if (!cb.hasHit() || SphereOverlaps(*m.world, sphere, s.from, c)) {
            return;
        }
        // The reported normal is made to face against the sweep, so it points back towards where
        // the sphere came from.
        btVector3 normal = cb.m_hitNormalWorld;
        if (normal.dot(s.to - s.from) > 0) {
            normal = -normal;
        }
        f(MakeHit(*c.rec, cb.m_hitPointWorld, normal, cb.m_closestHitFraction * s.dist));
    });
}

} // namespace

void PhysicsWorld::Impl::PrepareQuery() {
    const Runtime* rt = Runtime::TryCurrent();
    const std::uint64_t destroys = rt ? rt->DestroyRequests() : 0;
    // Syncs when a dirty flag is set or when transforms changed or destroys were requested since
    // the counters were last recorded; otherwise a run of queries skips that cost.
    if (structureDirty || posesDirty || Transform::ChangeCount() != syncedChanges ||
        destroys != syncedDestroys) {
        owner.SyncTransforms();
    }
    // Bullet leaves the boxes of bodies that moved in the step where the step began.
    for (BodyRecord* b : moved) {
        // A body taken out of the world since it moved has no box there to update.
        if (b->inWorld) {
            world->updateSingleAabb(b->rb.get());
        }
    }
    // Emptied so that the next query does not refresh the same boxes again.
    moved.clear();
}

// Records the counters that PrepareQuery compares against. Both use 0 for destroys when there is
// no runtime, so its absence alone does not look like a change. structureDirty is left untouched
// here.
void PhysicsWorld::Impl::MarkSynced() {
    const Runtime* rt = Runtime::TryCurrent();
    syncedChanges = Transform::ChangeCount();
    syncedDestroys = rt ? rt->DestroyRequests() : 0;
    posesDirty = false;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 LayerMask mask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Segment s;
    if (!MakeSegment(origin, direction, maxDistance, s)) {
        return hits;
    }
    // Comes after the argument check, so a refused query costs no sync, and before the gathering,
    // which relies on current broadphase boxes.
    m_impl->PrepareQuery();
    RayHits(*m_impl, s, mask, HitsTriggers(triggers, m_settings), nullptr,
            [&](const RaycastHit& h) { hits.push_back(h); });
    SortHits(hits);
    return hits;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
                           LayerMask mask, QueryTriggerInteraction triggers) {
    Segment s;
    if (!MakeSegment(origin, direction, maxDistance, s)) {
        return false;
    }
    m_impl->PrepareQuery();
    RaycastHit best;
    bool found = false;
    // Passed by address to RayHits: the callback lowers it and the next candidate is tested
    // against the new limit.
    float nearest = std::numeric_limits<float>::infinity();
    RayHits(*m_impl, s, mask, HitsTriggers(triggers, m_settings), &nearest, [&](const RaycastHit& h) {
        // The limit lets slightly farther hits through, so the exact comparison must still be made
        // here.
        if (!found || Nearer(h, best)) {
            best = h;
            found = true;
            nearest = h.distance;
        }
    });
    // The caller's hit is written on success alone and may be null when just the answer matters.
    if (found && hit) {
        *hit = best;
    }
    return found;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                    float maxDistance, LayerMask mask,
                                                    QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Segment s;
    // A zero, negative or NaN radius gives no hits, unlike in OverlapSphere, which accepts zero.
    if (!(radius > 0) || !MakeSegment(origin, direction, maxDistance, s)) {
        return hits;
    }
    m_impl->PrepareQuery();
    SphereHits(*m_impl, s, radius, mask, HitsTriggers(triggers, m_settings), nullptr,
               [&](const RaycastHit& h) { hits.push_back(h); });
    SortHits(hits);
    return hits;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit,
                              float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    Segment s;
    if (!(radius > 0) || !MakeSegment(origin, direction, maxDistance, s)) {
        return false;
    }
    m_impl->PrepareQuery();
    RaycastHit best;
    bool found = false;
    float nearest = std::numeric_limits<float>::infinity();
    SphereHits(*m_impl, s, radius, mask, HitsTriggers(triggers, m_settings), &nearest,
               [&](const RaycastHit& h) {
                   // As in Raycast, a hit at the same distance replaces the best one if its
                   // collider has the lower serial.
                   if (!found || Nearer(h, best)) {
                       best = h;
                       found = true;
                       nearest = h.distance;
                   }
               });
    if (found && hit) {
        *hit = best;
    }
    return found;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    // Zero is allowed and tests a point; a negative or NaN radius finds nothing.
    if (!(radius >= 0)) {
        return out;
    }
    m_impl->PrepareQuery();
    Impl& m = *m_impl;
    // A radius of 0 becomes 0.00001, so the shape handed to Bullet keeps some size.
    btSphereShape sphere(std::max(radius, 1e-5f));
    const btVector3 c0 = ToBt(center);
    const btVector3 r(radius, radius, radius);
    m.queryObjects.clear();
    BoxCollector collect(m.queryObjects);
    m.broadphase->aabbTest(c0 - r, c0 + r, collect);
    ForEachCandidate(m, mask, HitsTriggers(triggers, m_settings), [&](const Candidate& c) {
        btVector3 mn, mx;
        c.rec->shape->getAabb(c.world, mn, mx);
        // A body's box may overlap while this child's box does not, so the child is checked before
        // the dearer contact test.
        if (!TestAabbAgainstAabb2(mn, mx, c0 - r, c0 + r)) {
            return;
        }
        if (SphereOverlaps(*m.world, sphere, c0, c)) {
            out.push_back(c.rec->collider);
        }
    });
    // Sorting by serial makes the result independent of the broadphase's order.
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
    return out;
}

int PhysicsWorld::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                        LayerMask mask, QueryTriggerInteraction triggers) {
    auto all = OverlapSphere(center, radius, mask, triggers);
    // When the span is too short, the colliders with the lowest serials are kept; when it is
    // longer, the entries past the returned count are left unchanged.
    const std::size_t n = std::min(all.size(), results.size());
    std::copy_n(all.begin(), n, results.begin());
    return static_cast<int>(n);
}

bool PhysicsWorld::CheckSphere(Vector3 center, float radius, LayerMask mask,
                               QueryTriggerInteraction triggers) {
    // A refused radius yields an empty list and so false.
    return !OverlapSphere(center, radius, mask, triggers).empty();
}

} // namespace Engine
