#include "Engine/Curves/BezierPathComponent.h"

#include <utility>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void BezierPathComponent::Reflect(TypeBuilder<BezierPathComponent>& type) {
    type.Name("Engine.BezierPathComponent")
        .Module("Engine")
        .Base<Component>()
        .Field("points", &BezierPathComponent::m_points)
        .Field("controlSpacing", &BezierPathComponent::m_controlSpacing);
}
ENGINE_REFLECT_MEMBER(BezierPathComponent);

void BezierPathComponent::SetPoints(std::vector<Vector3> points) {
    m_points = std::move(points);
    m_built = false;
}

const BezierPath& BezierPathComponent::Path() const {
    // Loaded content writes the fields directly: the path is built from them on first use.
    if (!m_built) {
        m_path = BezierPath(m_points, m_controlSpacing);
        m_built = true;
    }
    return m_path;
}

Vector3 BezierPathComponent::StartPoint() const {
    const auto& anchors = Path().Anchors();
    return GetTransform().TransformPoint(anchors.empty() ? Vector3{0} : anchors.front());
}

Bounds BezierPathComponent::GetBounds() const {
    const Bounds local = Path().GetBounds();
    const Matrix4 m = GetTransform().LocalToWorld();
    const Vector3 mn = local.min(), mx = local.max();
    Bounds out;
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z};
        const Vector3 w = Vector3(m * Vector4(corner, 1));
        if (i == 0) {
            out.SetMinMax(w, w);
        } else {
            out.Encapsulate(w);
        }
    }
    return out;
}

VertexPath BezierPathComponent::ToVertexPath(float maxAngleError, float minVertexSpacing) const {
    return Path().ToVertexPath(GetTransform(), maxAngleError, minVertexSpacing);
}

} // namespace Engine
