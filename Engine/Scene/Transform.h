#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Transform;

// A system's interest in one transform's world pose: it joins the system's queue when the pose goes
// stale (a change of the transform or of a parent), once until the system takes it, so the system
// visits what moved instead of everything it holds.
class PoseWatch {
public:
    PoseWatch() = default;
    ~PoseWatch() { Unwatch(); }
    PoseWatch(const PoseWatch&) = delete;
    PoseWatch& operator=(const PoseWatch&) = delete;

    // Starts watching (queued at once, as the system has not seen the pose yet).
    void Watch(Transform& transform, std::vector<PoseWatch*>& queue);
    void Unwatch();
    void Queue() {
        if (!m_queued && m_queue) {
            m_queued = true;
            m_queue->push_back(this);
        }
    }
    // Out of the queue: the next change queues it again. Reads the pose, which re-arms the watch.
    void Take();
    // Null once the transform is gone.
    Transform* Watched() const { return m_transform; }
    bool Queued() const { return m_queued; }
    // Leaves one entry for each watch still queued: for a queue that was walked by other means,
    // where taken watches left their entries behind and some were queued again.
    static void Compact(std::vector<PoseWatch*>& queue);

private:
    friend class Transform;
    Transform* m_transform = nullptr;
    PoseWatch* m_next = nullptr;
    std::vector<PoseWatch*>* m_queue = nullptr;
    bool m_queued = false;
};

// Position, rotation and scale of a scene object relative to its parent. Every object has exactly one,
// as its first component.
class Transform final : public Component {
public:
    ~Transform() override;
    Vector3 LocalPosition() const { return m_localPosition; }
    Quaternion LocalRotation() const { return m_localRotation; }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion q);
    void SetLocalScale(Vector3 s);
    Vector3 LocalEulerAngles() const { return ToEulerDegrees(m_localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(EulerDegrees(degrees)); }

    Vector3 Position() const;
    Quaternion Rotation() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    Vector3 EulerAngles() const { return ToEulerDegrees(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(EulerDegrees(degrees)); }
    // World scale ignoring skew.
    Vector3 LossyScale() const;

    Matrix4 LocalMatrix() const;
    Matrix4 LocalToWorld() const;
    Matrix4 WorldToLocal() const;

    Vector3 Forward() const { return Rotation() * Vectors::Forward; }
    Vector3 Up() const { return Rotation() * Vectors::Up; }
    Vector3 Right() const { return Rotation() * Vectors::Right; }
    void SetForward(Vector3 f) { SetRotation(LookRotation(f)); }

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return glm::inverse(Rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void LookAt(Vector3 target, Vector3 up = Vectors::Up);

    Transform* Parent() const;
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    Transform* Root() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform* other) const;

    // Bumped on every change of this transform or its parents; lets systems skip unchanged poses.
    std::uint64_t Version() const;
    // Bumped on every change of any transform; lets systems skip a sync when nothing moved.
    static std::uint64_t ChangeCount() { return s_changes; }

    bool CanBeDisabled() const override { return false; }

private:
    friend class SceneObject;
    friend class ContentLoader;
    friend class Runtime;
    friend class PoseWatch;
    void Touch();
    // Marks this pose and those below it for recomputation.
    void Invalidate();
    void UpdateWorld() const;

    Vector3 m_localPosition{0};
    Quaternion m_localRotation{1, 0, 0, 0};
    Vector3 m_localScale{1};
    std::uint64_t m_version = 1;
    PoseWatch* m_watches = nullptr;
    static inline std::uint64_t s_changes = 0;

    // The world pose, kept until this transform or a parent changes; a stale transform has stale
    // children.
    mutable Matrix4 m_world{1};
    mutable Matrix4 m_worldInverse{1};
    mutable Vector3 m_worldPosition{0};
    mutable Quaternion m_worldRotation{1, 0, 0, 0};
    mutable Vector3 m_lossyScale{1};
    mutable std::uint64_t m_worldVersion = 0;
    mutable bool m_worldStale = true;
    mutable bool m_inverseStale = true;
    static inline std::uint64_t s_worldVersions = 0;
};

} // namespace Engine
