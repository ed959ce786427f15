#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Curves/BezierPath.h"
#include "Engine/Scene/Component.h"

namespace Engine {

template <typename T>
class TypeBuilder;

// A Bezier path authored on a scene object: anchors in the object's local space, control points
// placed automatically.
class BezierPathComponent : public Component {
public:
    static void Reflect(TypeBuilder<BezierPathComponent>& type);

    const std::vector<Vector3>& Points() const { return m_points; }
    void SetPoints(std::vector<Vector3> points);
    // The path in the object's local space.
    const BezierPath& Path() const;
    // The path's start in world space (the object's position without points).
    Vector3 StartPoint() const;
    // The box around the path in world space.
    Bounds GetBounds() const;
    // The path sampled into world points through the object's transform.
    VertexPath ToVertexPath(float maxAngleError, float minVertexSpacing) const;

private:
    std::vector<Vector3> m_points;
    float m_controlSpacing = BezierPath::DefaultControlSpacing;
    mutable BezierPath m_path;
    mutable bool m_built = false;
};

} // namespace Engine
