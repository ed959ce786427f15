/*
 * Keeps each object's local pose and derives its world pose on demand. Setters store local values
 * and call Touch, which marks this transform and its descendants stale and queues their watches;
 * world getters go through UpdateWorld, which refreshes the parents first. A stale transform has
 * stale descendants, so invalidation can stop at the first stale one. A watch is therefore queued
 * by a later change only after the pose has been read again, which is why Take reads it.
 */
#include "Engine/Scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Scene/SceneObject.h"

namespace Engine {

// A watch sits in one transform's list at a time, so the old link goes first. The queue is kept by
// pointer and must outlive the watch.
void PoseWatch::Watch(Transform& transform, std::vector<PoseWatch*>& queue) {
    Unwatch();
    m_transform = &transform;
    m_queue = &queue;
    m_next = transform.m_watches;
    transform.m_watches = this;
    Queue();
}

void PoseWatch::Unwatch() {
    if (m_transform) {
        // Walks the links themselves rather than the nodes, so removing the head needs no special
        // case.
        PoseWatch** at = &m_transform->m_watches;
        while (*at != this) {
            at = &(*at)->m_next;
        }
        *at = m_next;
    }
    if (m_queued) {
        // Left in place as a gap, so that a queue being walked keeps its positions.
        for (PoseWatch*& w : *m_queue) {
            if (w == this) {
                w = nullptr;
            }
        }
    }
    m_transform = nullptr;
    m_next = nullptr;
    m_queue = nullptr;
    m_queued = false;
}

void PoseWatch::Compact(std::vector<PoseWatch*>& queue) {
    // The flag marks the first entry of each watch kept, so later ones are dropped; then it is set back.
    std::size_t kept = 0;
    // With A and B queued, the entries A, null, B, A become A, B. Had B been taken, its entry
    // would go as well.
    for (PoseWatch* w : queue) {
        if (w && w->m_queued) {
            w->m_queued = false;
            queue[kept++] = w;
        }
    }
    queue.resize(kept);
    for (PoseWatch* w : queue) {
        w->m_queued = true;
    }
}

// Without the refresh the transform would stay stale, and Invalidate would return before reaching
// this watch.
void PoseWatch::Take() {
    m_queued = false;
    if (m_transform) {
        m_transform->UpdateWorld();
    }
}

// Queue entries and flags stay, so a system still meets the watch in its queue and sees that its
// transform is gone.
Transform::~Transform() {
    for (PoseWatch* w = m_watches; w;) {
        PoseWatch* next = w->m_next;
        w->m_transform = nullptr;
        w->m_next = nullptr;
        w = next;
    }
}

void Transform::Touch() {
    ++m_version;
    ++s_changes;
    Invalidate();
}

// Moving a parent twice with no read between walks the subtree once.
void Transform::Invalidate() {
    if (m_worldStale) {
        return; // so are the children already
    }
    m_worldStale = true;
    for (PoseWatch* w = m_watches; w; w = w->m_next) {
        w->Queue();
    }
    for (SceneObject* child : Owner().Children()) {
        child->GetTransform().Invalidate();
    }
}

void Transform::UpdateWorld() const {
    if (!m_worldStale) {
        return;
    }
    const Transform* p = Parent();
    if (p) {
        p->UpdateWorld();
        m_world = p->m_world * LocalMatrix();
        // Goes through the parent's matrix, so its scale counts: an unrotated parent at x = 10
        // with scale 2 puts a child at local x = 1 at 12.
        m_worldPosition = Vector3(p->m_world * Vector4(m_localPosition, 1));
        m_worldRotation = p->m_worldRotation * m_localRotation;
        m_lossyScale = m_localScale * p->m_lossyScale;
    } else {
        m_world = LocalMatrix();
        m_worldPosition = m_localPosition;
        m_worldRotation = m_localRotation;
        m_lossyScale = m_localScale;
    }
    // The counter is shared by all transforms, so no two refreshes get the same number.
    m_worldVersion = ++s_worldVersions;
    m_worldStale = false;
    // The inverse is left until WorldToLocal asks for it.
    m_inverseStale = true;
}

// Refreshes first, so a pending change shows up as a new number; several changes between two reads
// count as one.
std::uint64_t Transform::Version() const {
    UpdateWorld();
    return m_worldVersion;
}

void Transform::SetLocalPosition(Vector3 p) {
    m_localPosition = p;
    Touch();
}
void Transform::SetLocalRotation(Quaternion q) {
    m_localRotation = glm::normalize(q);
    Touch();
}
void Transform::SetLocalScale(Vector3 s) {
    m_localScale = s;
    Touch();
}

Transform* Transform::Parent() const {
    SceneObject* p = Owner().Parent();
    return p ? &p->GetTransform() : nullptr;
}

// Applied to a point, this scales first, then rotates, then moves.
Matrix4 Transform::LocalMatrix() const {
    Matrix4 m = glm::translate(Matrix4(1), m_localPosition);
    m *= glm::mat4_cast(m_localRotation);
    m = glm::scale(m, m_localScale);
    return m;
}

Matrix4 Transform::LocalToWorld() const {
    UpdateWorld();
    return m_world;
}

Matrix4 Transform::WorldToLocal() const {
    UpdateWorld();
    if (m_inverseStale) {
        m_worldInverse = glm::inverse(m_world);
        m_inverseStale = false;
    }
    return m_worldInverse;
}

Vector3 Transform::Position() const {
    UpdateWorld();
    return m_worldPosition;
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return m_worldRotation;
}

Vector3 Transform::LossyScale() const {
    UpdateWorld();
    return m_lossyScale;
}

// The world position is brought into the parent's space, scale included, because only local values
// are stored.
void Transform::SetPosition(Vector3 p) {
    const Transform* parent = Parent();
    m_localPosition = parent ? Vector3(parent->WorldToLocal() * Vector4(p, 1)) : p;
    Touch();
}

void Transform::SetRotation(Quaternion q) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    m_localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * q : q);
    Touch();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    return Vector3(LocalToWorld() * Vector4(p, 1));
}
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return Vector3(WorldToLocal() * Vector4(p, 1));
}
// A w of 0 drops the translation; rotation and scale still apply.
Vector3 Transform::TransformVector(Vector3 v) const {
    return Vector3(LocalToWorld() * Vector4(v, 0));
}
Vector3 Transform::InverseTransformVector(Vector3 v) const {
    return Vector3(WorldToLocal() * Vector4(v, 0));
}

// A local delta is turned by the rotation but not scaled, so its length stays in world units.
void Transform::Translate(Vector3 delta, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? delta : Rotation() * delta));
}

// Multiplying on the left turns about the world axes, on the right about the object's own.
void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
    const Quaternion r = EulerDegrees(eulerDegrees);
    if (worldSpace) {
        SetRotation(r * Rotation());
    } else {
        SetLocalRotation(m_localRotation * r);
    }
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    SetRotation(LookRotation(target - Position(), up));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    Owner().SetParent(parent ? &parent->Owner() : nullptr, keepWorld);
}

int Transform::ChildCount() const {
    return static_cast<int>(Owner().Children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& c = Owner().Children();
    return index >= 0 && index < static_cast<int>(c.size()) ? &c[index]->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* o = Owner().FindChild(path);
    return o ? &o->GetTransform() : nullptr;
}

Transform* Transform::Root() const {
    return &Owner().Root()->GetTransform();
}

int Transform::SiblingIndex() const {
    return Owner().SiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    Owner().SetSiblingIndex(index);
}

// A transform counts as a child of itself here, unlike in IsDescendantOf.
bool Transform::IsChildOf(const Transform* other) const {
    return other && (&other->Owner() == &Owner() || Owner().IsDescendantOf(&other->Owner()));
}

} // namespace Engine
