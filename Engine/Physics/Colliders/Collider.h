#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Scene/Component.h"

class btCollisionShape;

namespace Engine {

class PhysicMaterial;
class PhysicsWorld;
struct ColliderRecord;
template <typename T>
class TypeBuilder;

// A shape on a scene object. It belongs to the nearest enabled body on its object or a parent;
// without one it is static and follows its transform. Triggers report overlaps and never push.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    // Shared material; null means the world's default values.
    PhysicMaterial* SharedMaterial() const { return m_material; }
    void SetSharedMaterial(PhysicMaterial* material) { m_material = material; }
    // The body this collider is part of, null when static or not in the world.
    Rigidbody* AttachedRigidbody() const;
    // Exact world box of the shape (no collision margin).
    Bounds GetBounds() const;
    // Creation order of colliders; queries and callbacks use it for stable orders.
    std::uint32_t Serial() const { return m_serial; }
    bool IsInWorld() const { return m_record != nullptr; }
    // Bumped on every change of the shape's geometry.
    std::uint64_t ShapeVersion() const { return m_shapeVersion; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;

    static void Reflect(TypeBuilder<Collider>& type);

    // Backend: a new Bullet shape for the given absolute world scale, centred on the collider's
    // local centre (the world places it).
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const = 0;
    // Centre of the shape in the object's local space (unscaled).
    virtual Vector3 LocalCenter() const { return Vector3(0); }
    // Volume for mass distribution at the given scale.
    virtual float Volume(Vector3 scale) const = 0;
    // Principal inertia of the shape per unit mass at the given scale, about its centre.
    virtual Vector3 UnitInertia(Vector3 scale) const = 0;
    // Exact local box (object space, unscaled) corners are transformed for bounds.
    virtual Bounds ComputeWorldBounds() const = 0;
    // Concave shapes may not move dynamically.
    virtual bool IsConcave() const { return false; }

protected:
    // Call after a change of the shape's geometry.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool m_isTrigger = false;
    PhysicMaterial* m_material = nullptr;
    std::uint32_t m_serial = 0;
    std::uint64_t m_shapeVersion = 0;
    PhysicsWorld* m_world = nullptr;
    ColliderRecord* m_record = nullptr;
    // Colliders this one does not collide with, by serial; both sides list each other.
    std::vector<Collider*> m_ignored;
    void ForgetIgnoredPairs();
};

// Axis-aligned box in the object's space.
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return m_center; }
    void SetCenter(Vector3 c);
    Vector3 Size() const { return m_size; }
    void SetSize(Vector3 s);

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    Vector3 LocalCenter() const override { return m_center; }
    float Volume(Vector3 scale) const override;
    Vector3 UnitInertia(Vector3 scale) const override;
    Bounds ComputeWorldBounds() const override;
    static void Reflect(TypeBuilder<BoxCollider>& type);

private:
    Vector3 m_center{0};
    Vector3 m_size{1};
};

class SphereCollider : public Collider {
public:
    Vector3 Center() const { return m_center; }
    void SetCenter(Vector3 c);
    float Radius() const { return m_radius; }
    void SetRadius(float r);

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    Vector3 LocalCenter() const override { return m_center; }
    float Volume(Vector3 scale) const override;
    Vector3 UnitInertia(Vector3 scale) const override;
    Bounds ComputeWorldBounds() const override;
    static void Reflect(TypeBuilder<SphereCollider>& type);

private:
    Vector3 m_center{0};
    float m_radius = 0.5f;
};

// A capsule along one local axis: direction 0 = X, 1 = Y, 2 = Z; height includes both caps.
class CapsuleCollider : public Collider {
public:
    Vector3 Center() const { return m_center; }
    void SetCenter(Vector3 c);
    float Radius() const { return m_radius; }
    void SetRadius(float r);
    float Height() const { return m_height; }
    void SetHeight(float h);
    int Direction() const { return m_direction; }
    void SetDirection(int axis);

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    Vector3 LocalCenter() const override { return m_center; }
    float Volume(Vector3 scale) const override;
    Vector3 UnitInertia(Vector3 scale) const override;
    Bounds ComputeWorldBounds() const override;
    static void Reflect(TypeBuilder<CapsuleCollider>& type);

    // Scaled radius and half distance between the cap centres.
    void ScaledDimensions(Vector3 scale, float& radius, float& halfSegment) const;

private:
    Vector3 m_center{0};
    float m_radius = 0.5f;
    float m_height = 2;
    int m_direction = 1;
};

struct PhysicsMesh;

// A mesh built at run time. Convex: the hull of the vertices (may move). Otherwise the triangles
// themselves (static or kinematic only; a dynamic body uses the hull and warns).
class MeshCollider : public Collider {
public:
    std::shared_ptr<const PhysicsMesh> Mesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<const PhysicsMesh> mesh);
    bool Convex() const { return m_convex; }
    void SetConvex(bool convex);

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    float Volume(Vector3 scale) const override;
    Vector3 UnitInertia(Vector3 scale) const override;
    Bounds ComputeWorldBounds() const override;
    bool IsConcave() const override { return !m_convex; }
    static void Reflect(TypeBuilder<MeshCollider>& type);

    // Treats a concave mesh as its hull (a dynamic body cannot carry triangles).
    std::unique_ptr<btCollisionShape> CreateHullShape(Vector3 scale) const;

private:
    std::shared_ptr<const PhysicsMesh> m_mesh;
    bool m_convex = false;
};

} // namespace Engine
