/*
 * Turns box, sphere, capsule and mesh settings into what the physics world needs: a Bullet shape,
 * a volume, the inertia per unit mass and a world box. The base class registers the collider on
 * enable and removes it on disable. Shape setters store their value and then call ShapeChanged,
 * which raises a version and tells the world if there is one. Shapes, volumes and inertias take
 * the scale as an argument, while world boxes read it from the transform.
 */
#include "Engine/Physics/Colliders/Collider.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Colliders/PhysicsMesh.h"
#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Physics/PhysicMaterial.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {
// Atomic, so colliders made on different threads still get different serials.
std::atomic<std::uint32_t> g_nextSerial{1};

constexpr float kPi = 3.14159265358979f;

// World box of a local box (object space, unscaled) under the object's full transform.
Bounds TransformBox(const Transform& t, Vector3 localMin, Vector3 localMax) {
    const Matrix4 m = t.LocalToWorld();
    Bounds out;
    bool first = true;
    // The bits of i choose the corner: i = 5 is binary 101, which takes max x, min y and max z.
    // All eight are needed because under rotation any of them may be the outermost.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner((i & 1) ? localMax.x : localMin.x, (i & 2) ? localMax.y : localMin.y,
                             (i & 4) ? localMax.z : localMin.z);
        const Vector3 w = Vector3(m * Vector4(corner, 1));
        if (first) {
            out.SetMinMax(w, w);
            first = false;
        } else {
            out.Encapsulate(w);
        }
    }
    return out;
}

// A separate base, listed first below, so the triangles are built before the Bullet shape that
// points to them and destroyed after it. As a member of the derived struct they would come too
// late.
struct OwnedMesh {
    std::unique_ptr<btTriangleMesh> mesh;
};
// A triangle shape that keeps its triangles alive.
struct OwnedTriangleMeshShape : OwnedMesh, btBvhTriangleMeshShape {
    explicit OwnedTriangleMeshShape(std::unique_ptr<btTriangleMesh> m)
        : OwnedMesh{std::move(m)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};
} // namespace

Collider::Collider() : m_serial(g_nextSerial++) {}

Collider::~Collider() {
    if (m_world) {
        m_world->RemoveCollider(this);
    }
    ForgetIgnoredPairs();
}

// The ignore relation is stored on both sides. Removing this collider from each partner's list
// keeps them from holding a pointer to a destroyed object.
void Collider::ForgetIgnoredPairs() {
    for (Collider* other : m_ignored) {
        std::erase(other->m_ignored, this);
    }
    m_ignored.clear();
}

void Collider::OnEnable() {
    PhysicsWorld::Current().AddCollider(this);
}

void Collider::OnDisable() {
    if (m_world) {
        m_world->RemoveCollider(this);
    }
}

// Unlike disabling, destroying also ends the ignored pairs; a collider that is disabled and
// enabled again keeps them.
void Collider::OnDestroy() {
    OnDisable();
    ForgetIgnoredPairs();
}

// A new parent can put the collider under a different body.
void Collider::OnParentChanged() {
    if (m_world) {
        m_world->HierarchyChanged(this);
    }
}

void Collider::SetIsTrigger(bool trigger) {
    if (m_isTrigger == trigger) {
        return;
    }
    if (m_world) {
        // Kept in a local so that adding again does not depend on m_world staying set through the
        // removal. The flag changes between the two calls: removal still sees the old kind, adding
        // sees the new one.
        PhysicsWorld* w = m_world;
        w->RemoveCollider(this);
        m_isTrigger = trigger;
        w->AddCollider(this);
    } else {
        m_isTrigger = trigger;
    }
}

void Collider::ShapeChanged() {
    // Counts up even outside the world, so a change made while disabled can still be noticed by
    // comparing versions.
    ++m_shapeVersion;
    if (m_world) {
        m_world->ColliderChanged(this);
    }
}

// Null when the collider is not in the world or belongs to no body.
Rigidbody* Collider::AttachedRigidbody() const {
    return m_record && m_record->body ? m_record->body->body : nullptr;
}

Bounds Collider::GetBounds() const {
    return ComputeWorldBounds();
}

void Collider::Reflect(TypeBuilder<Collider>& type) {
    type.Name("Engine.Collider")
        .Module("Engine")
        .Base<Component>()
        .Field("isTrigger", &Collider::m_isTrigger)
        .Field("material", &Collider::m_material);
}
ENGINE_REFLECT_MEMBER(Collider);

// Box -----------------------------------------------------------------------------------------

void BoxCollider::SetCenter(Vector3 c) {
    m_center = c;
    ShapeChanged();
}
void BoxCollider::SetSize(Vector3 s) {
    // A negative size is stored as its absolute value, so the half extents cannot turn inside out.
    m_size = glm::abs(s);
    ShapeChanged();
}
std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
    // The floor gives a flat box some thickness: size (2, 0, 1) at scale 1 becomes half extents
    // (1, 0.0001, 0.5). For the margin below, a smallest half extent of 0.05 gives 0.025, while
    // 0.5 reaches the cap of 0.04.
    const Vector3 half = glm::max(glm::abs(m_size) * scale * 0.5f, Vector3(1e-4f));
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps its margin inside boxes; small boxes need a small one.
    shape->setMargin(std::min<btScalar>(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return shape;
}
float BoxCollider::Volume(Vector3 scale) const {
    const Vector3 s = glm::abs(m_size) * scale;
    return s.x * s.y * s.z;
}
// Solid box of mass 1: each axis takes the squares of the other two sides, over 12. Size (2, 1, 1)
// gives about 0.167 around x and 0.417 around y and z.
Vector3 BoxCollider::UnitInertia(Vector3 scale) const {
    const Vector3 s = glm::abs(m_size) * scale;
    return Vector3(s.y * s.y + s.z * s.z, s.x * s.x + s.z * s.z, s.x * s.x + s.y * s.y) / 12.0f;
}
Bounds BoxCollider::ComputeWorldBounds() const {
    // No scale here, because TransformBox applies the object's full matrix.
    const Vector3 half = glm::abs(m_size) * 0.5f;
    return TransformBox(GetTransform(), m_center - half, m_center + half);
}
void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) {
    type.Name("Engine.BoxCollider")
        .Module("Engine")
        .Base<Collider>()
        .Field("center", &BoxCollider::m_center)
        .Field("size", &BoxCollider::m_size)
        .Range(0);
}
ENGINE_REFLECT_MEMBER(BoxCollider);

// Sphere --------------------------------------------------------------------------------------

void SphereCollider::SetCenter(Vector3 c) {
    m_center = c;
    ShapeChanged();
}
void SphereCollider::SetRadius(float r) {
    m_radius = std::abs(r);
    ShapeChanged();
}
// A sphere cannot be stretched along one axis, so the largest scale counts for the whole radius:
// (1, -3, 2) gives 3. Shape, volume, inertia and bounds share this rule and must keep agreeing.
static float MaxComponent(Vector3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}
std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
    return std::make_unique<btSphereShape>(std::max(m_radius * MaxComponent(scale), 1e-4f));
}
float SphereCollider::Volume(Vector3 scale) const {
    const float r = m_radius * MaxComponent(scale);
    return 4.0f / 3.0f * kPi * r * r * r;
}
Vector3 SphereCollider::UnitInertia(Vector3 scale) const {
    const float r = m_radius * MaxComponent(scale);
    // Two fifths of the squared radius, the moment of a solid sphere, equal on all axes.
    return Vector3(0.4f * r * r);
}
Bounds SphereCollider::ComputeWorldBounds() const {
    const Transform& t = GetTransform();
    Bounds b;
    b.center = t.TransformPoint(m_center);
    b.extents = Vector3(m_radius * MaxComponent(t.LossyScale()));
    return b;
}
void SphereCollider::Reflect(TypeBuilder<SphereCollider>& type) {
    type.Name("Engine.SphereCollider")
        .Module("Engine")
        .Base<Collider>()
        .Field("center", &SphereCollider::m_center)
        .Field("radius", &SphereCollider::m_radius)
        .Range(0);
}
ENGINE_REFLECT_MEMBER(SphereCollider);

// Capsule -------------------------------------------------------------------------------------

void CapsuleCollider::SetCenter(Vector3 c) {
    m_center = c;
    ShapeChanged();
}
void CapsuleCollider::SetRadius(float r) {
    m_radius = std::abs(r);
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float h) {
    m_height = std::abs(h);
    ShapeChanged();
}
void CapsuleCollider::SetDirection(int axis) {
    // 0, 1 and 2 stand for x, y and z; other values go to the nearest end, so 7 becomes 2.
    m_direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}
// Height counts the round caps, so the radius is taken off each half. Radius 0.5, height 2,
// direction 1 and scale (1, 2, 3) give radius 1.5 and half segment 2 - 1.5 = 0.5. When the height
// is less than twice the radius, the segment is 0 and the capsule is a sphere.
void CapsuleCollider::ScaledDimensions(Vector3 scale, float& radius, float& halfSegment) const {
    scale = glm::abs(scale);
    // Clamped again at use because the reflected direction field has no range, and a bad index
    // would read outside the vector.
    const int d = std::clamp(m_direction, 0, 2);
    const float along = scale[d];
    const float across = std::max(scale[(d + 1) % 3], scale[(d + 2) % 3]);
    radius = std::max(m_radius * across, 1e-4f);
    halfSegment = std::max(m_height * along * 0.5f - radius, 0.0f);
}
std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale) const {
    float r, h;
    ScaledDimensions(scale, r, h);
    switch (std::clamp(m_direction, 0, 2)) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(r, 2 * h);
    case 2:
        // Bullet's capsule height is the distance between the cap centres, without the caps, hence
        // 2 * h.
        return std::make_unique<btCapsuleShapeZ>(r, 2 * h);
    default:
        return std::make_unique<btCapsuleShape>(r, 2 * h);
    }
}
float CapsuleCollider::Volume(Vector3 scale) const {
    float r, h;
    ScaledDimensions(scale, r, h);
    // The two caps together make one full sphere.
    return kPi * r * r * (2 * h) + 4.0f / 3.0f * kPi * r * r * r;
}
Vector3 CapsuleCollider::UnitInertia(Vector3 scale) const {
    float r, h;
    ScaledDimensions(scale, r, h);
    // Cylinder plus two hemispheres, by mass share.
    const float vc = kPi * r * r * (2 * h);
    const float vs = 4.0f / 3.0f * kPi * r * r * r;
    // Radius 1 and h = 1 give shares of 0.6 and 0.4, and from them an axial moment of 0.46 and one
    // of 1.21 across. The minimum radius keeps the sum above zero.
    const float mc = vc / (vc + vs), ms = vs / (vc + vs);
    const float L = 2 * h;
    const float axial = mc * (0.5f * r * r) + ms * (0.4f * r * r);
    // The caps sit away from the middle: h * h and 0.75 * h * r come from moving each hemisphere,
    // whose centroid lies 3/8 r beyond its flat face. With h = 0 both moments shrink to the
    // sphere's 0.4 * r * r.
    const float across = mc * (r * r / 4 + L * L / 12) + ms * (0.4f * r * r + h * h + 0.75f * h * r);
    Vector3 out(across);
    out[std::clamp(m_direction, 0, 2)] = axial;
    return out;
}
Bounds CapsuleCollider::ComputeWorldBounds() const {
    const Transform& t = GetTransform();
    float r, h;
    ScaledDimensions(t.LossyScale(), r, h);
    Vector3 axis(0);
    axis[std::clamp(m_direction, 0, 2)] = 1;
    const Vector3 c = t.TransformPoint(m_center);
    // h is already scaled, so just the rotation is applied; the full matrix would scale it twice.
    const Vector3 dir = t.Rotation() * axis * h;
    Bounds b;
    // Boxes both cap centres, then grows by the radius. The component-wise min and max are needed
    // since dir may point either way on an axis.
    b.SetMinMax(glm::min(c - dir, c + dir) - Vector3(r), glm::max(c - dir, c + dir) + Vector3(r));
    return b;
}
void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& type) {
    type.Name("Engine.CapsuleCollider")
        .Module("Engine")
        .Base<Collider>()
        .Field("center", &CapsuleCollider::m_center)
        .Field("radius", &CapsuleCollider::m_radius)
        .Range(0)
        .Field("height", &CapsuleCollider::m_height)
        .Range(0)
        .Field("direction", &CapsuleCollider::m_direction);
}
ENGINE_REFLECT_MEMBER(CapsuleCollider);

// Mesh ----------------------------------------------------------------------------------------

void MeshCollider::SetMesh(std::shared_ptr<const PhysicsMesh> mesh) {
    // Shares ownership of the mesh. Null is allowed and leaves the collider without a shape.
    m_mesh = std::move(mesh);
    ShapeChanged();
}
void MeshCollider::SetConvex(bool convex) {
    m_convex = convex;
    ShapeChanged();
}
std::unique_ptr<btCollisionShape> MeshCollider::CreateHullShape(Vector3 scale) const {
    if (!m_mesh || m_mesh->vertices.empty()) {
        return nullptr;
    }
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vector3& v : m_mesh->vertices) {
        // False puts off the bounds update, which would otherwise run for each point; the single
        // recalculation after the loop replaces it and must not be dropped.
        hull->addPoint(ToBt(v * scale), false);
    }
    hull->recalcLocalAabb();
    // Bullet adds the margin outside a hull, so a small one keeps the surface close to the mesh.
    hull->setMargin(0.005f);
    return hull;
}
// Returns null when there is nothing to collide with, so callers must check. Convex meshes use the
// vertices alone and ignore the indices.
std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) const {
    if (!m_mesh || m_mesh->vertices.empty()) {
        return nullptr;
    }
    if (m_convex) {
        return CreateHullShape(scale);
    }
    const auto& v = m_mesh->vertices;
    const auto& idx = m_mesh->indices;
    auto tris = std::make_unique<btTriangleMesh>();
    int count = 0;
    // Leftover indices are ignored: seven make two triangles. Writing i + 2 on the left also
    // avoids unsigned wraparound on an empty list.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) {
            Log::Error(
                fmt::format("{0}: triangle {1} points outside the mesh's vertices", ToString(), i / 3));
            // Only the broken triangle is left out; the rest of the mesh still collides.
            continue;
        }
        tris->addTriangle(ToBt(v[idx[i]] * scale), ToBt(v[idx[i + 1]] * scale), ToBt(v[idx[i + 2]] * scale));
        ++count;
    }
    if (count == 0) {
        return nullptr;
    }
    return std::make_unique<OwnedTriangleMeshShape>(std::move(tris));
}
float MeshCollider::Volume(Vector3 scale) const {
    const Bounds b = ComputeWorldBounds();
    (void)scale;
    const Vector3 s = b.size();
    return std::max(s.x * s.y * s.z, 1e-6f);
}
// Approximates the mesh by the solid box around its scaled vertices. With no mesh it uses a cube
// of side 1, which gives 1/6 per axis.
Vector3 MeshCollider::UnitInertia(Vector3 scale) const {
    if (!m_mesh || m_mesh->vertices.empty()) {
        return Vector3(1.0f / 6.0f);
    }
    Vector3 mn(m_mesh->vertices[0] * scale), mx = mn;
    for (const Vector3& p : m_mesh->vertices) {
        mn = glm::min(mn, p * scale);
        mx = glm::max(mx, p * scale);
    }
    const Vector3 s = mx - mn;
    return Vector3(s.y * s.y + s.z * s.z, s.x * s.x + s.z * s.z, s.x * s.x + s.y * s.y) / 12.0f;
}
Bounds MeshCollider::ComputeWorldBounds() const {
    const Transform& t = GetTransform();
    Bounds b;
    b.center = t.Position();
    if (!m_mesh || m_mesh->vertices.empty()) {
        return b;
    }
    const Matrix4 m = t.LocalToWorld();
    bool first = true;
    // Transforms each vertex instead of the corners of a local box: tighter under rotation, but
    // the cost grows with the vertex count. Without vertices the box stays at the object's
    // position.
    for (const Vector3& p : m_mesh->vertices) {
        const Vector3 w = Vector3(m * Vector4(p, 1));
        if (first) {
            b.SetMinMax(w, w);
            first = false;
        } else {
            b.Encapsulate(w);
        }
    }
    return b;
}
// The mesh is not among the fields registered here; it is given through SetMesh.
void MeshCollider::Reflect(TypeBuilder<MeshCollider>& type) {
    type.Name("Engine.MeshCollider")
        .Module("Engine")
        .Base<Collider>()
        .Field("convex", &MeshCollider::m_convex);
}
ENGINE_REFLECT_MEMBER(MeshCollider);

} // namespace Engine
