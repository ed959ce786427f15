#include <algorithm>
#include <cmath>

#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

// Far enough for any level, near enough for single-precision ray fractions.
constexpr float kLongestQuery = 10000.0f;

bool HitsTriggers(QueryTriggerInteraction q, const PhysicsSettings& s) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && s.queriesHitTriggers);
}

struct Candidate {
    ColliderRecord* rec;
    btCollisionObject* object;
    btTransform world;
};

// Colliders that pass the mask and the trigger rule, in creation order.
template <typename F>
void ForEachCandidate(PhysicsWorld::Impl& m, LayerMask mask, bool triggers, F&& f) {
    for (auto& c : m.colliders) {
        ColliderRecord& rec = *c;
        if (!rec.shape || (rec.collider->IsTrigger() && !triggers) ||
            !mask.Contains(rec.collider->Owner().Layer())) {
            continue;
        }
        btCollisionObject* obj = rec.object ? rec.object.get() : (rec.body ? rec.body->rb.get() : nullptr);
        if (!obj || (!rec.object && rec.childIndex < 0)) {
            continue;
        }
        f(Candidate{&rec, obj, m.ColliderWorld(rec)});
    }
}

RaycastHit MakeHit(ColliderRecord& rec, const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit h;
    h.point = FromBt(point);
    h.normal = FromBt(normal.length2() > 0 ? normal.normalized() : normal);
    h.distance = distance;
    h.collider = rec.collider;
    h.rigidbody = rec.body ? rec.body->body : nullptr;
    h.transform = h.rigidbody ? &h.rigidbody->GetTransform() : &rec.collider->GetTransform();
    return h;
}

void SortHits(std::vector<RaycastHit>& hits) {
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
            if (cp.getDistance() <= btScalar(1e-5)) {
                hit = true;
            }
            return 0;
        }
    } result;
    world.contactPairTest(&probe, &target, result);
    return result.hit;
}

} // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 LayerMask mask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    const float len = glm::length(direction);
    if (!(len > 1e-7f) || !(maxDistance > 0)) {
        return hits;
    }
    SyncTransforms();
    const Vector3 dir = direction / len;
    const float dist = std::min(maxDistance, kLongestQuery);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * dist);
    const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    ForEachCandidate(*m_impl, mask, HitsTriggers(triggers, m_settings), [&](const Candidate& c) {
        btVector3 mn, mx;
        c.rec->shape->getAabb(c.world, mn, mx);
        btScalar param = 1;
        btVector3 n;
        if (!btRayAabb(from, to, mn, mx, param, n) && !TestPointAgainstAabb2(mn, mx, from)) {
            return;
        }
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        btCollisionWorld::rayTestSingle(fromT, toT, c.object, c.rec->shape.get(), c.world, cb);
        if (cb.hasHit()) {
            hits.push_back(
                MakeHit(*c.rec, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * dist));
        }
    });
    SortHits(hits);
    return hits;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
                           LayerMask mask, QueryTriggerInteraction triggers) {
    auto hits = RaycastAll(origin, direction, maxDistance, mask, triggers);
    if (hits.empty()) {
        return false;
    }
    if (hit) {
        *hit = hits.front();
    }
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                    float maxDistance, LayerMask mask,
                                                    QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    const float len = glm::length(direction);
    if (!(len > 1e-7f) || !(maxDistance > 0) || !(radius > 0)) {
        return hits;
    }
    SyncTransforms();
    const Vector3 dir = direction / len;
    const float dist = std::min(maxDistance, kLongestQuery);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * dist);
    const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    btSphereShape sphere(radius);
    ForEachCandidate(*m_impl, mask, HitsTriggers(triggers, m_settings), [&](const Candidate& c) {
        btVector3 mn, mx;
        c.rec->shape->getAabb(c.world, mn, mx);
        mn -= btVector3(radius, radius, radius);
        mx += btVector3(radius, radius, radius);
        btScalar param = 1;
        btVector3 n;
        if (!btRayAabb(from, to, mn, mx, param, n) && !TestPointAgainstAabb2(mn, mx, from)) {
            return;
        }
        if (SphereOverlaps(*m_impl->world, sphere, from, c)) {
            return; // already inside at the start
        }
        btCollisionWorld::ClosestConvexResultCallback cb(from, to);
        btCollisionWorld::objectQuerySingle(&sphere, fromT, toT, c.object, c.rec->shape.get(), c.world, cb,
                                            0);
        if (cb.hasHit()) {
            btVector3 normal = cb.m_hitNormalWorld;
            if (normal.dot(to - from) > 0) {
                normal = -normal;
            }
            hits.push_back(MakeHit(*c.rec, cb.m_hitPointWorld, normal, cb.m_closestHitFraction * dist));
        }
    });
    SortHits(hits);
    return hits;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit,
                              float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    auto hits = SphereCastAll(origin, radius, direction, maxDistance, mask, triggers);
    if (hits.empty()) {
        return false;
    }
    if (hit) {
        *hit = hits.front();
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (!(radius >= 0)) {
        return out;
    }
    SyncTransforms();
    btSphereShape sphere(std::max(radius, 1e-5f));
    const btVector3 c0 = ToBt(center);
    const btVector3 r(radius, radius, radius);
    ForEachCandidate(*m_impl, mask, HitsTriggers(triggers, m_settings), [&](const Candidate& c) {
        btVector3 mn, mx;
        c.rec->shape->getAabb(c.world, mn, mx);
        if (!TestAabbAgainstAabb2(mn, mx, c0 - r, c0 + r)) {
            return;
        }
        if (SphereOverlaps(*m_impl->world, sphere, c0, c)) {
            out.push_back(c.rec->collider);
        }
    });
    return out;
}

int PhysicsWorld::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                        LayerMask mask, QueryTriggerInteraction triggers) {
    auto all = OverlapSphere(center, radius, mask, triggers);
    const std::size_t n = std::min(all.size(), results.size());
    std::copy_n(all.begin(), n, results.begin());
    return static_cast<int>(n);
}

bool PhysicsWorld::CheckSphere(Vector3 center, float radius, LayerMask mask,
                               QueryTriggerInteraction triggers) {
    return !OverlapSphere(center, radius, mask, triggers).empty();
}

} // namespace Engine
