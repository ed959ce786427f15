/*
 * Moves the rope model between the rope's two ends, then places the lattice's control points so
 * that the model follows the rope. Each row along y belongs to one rope point: x and z come from
 * that point in the lattice's local space, while y is spread evenly between the ends. The width
 * curve sets how far the points of a row stand from the rope's centre.
 */
#include "Game/Scripts/Runtime/Rope/ThreeDRopeUtility.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Curves/AnimationCurve.h"
#include "Engine/Scene/Transform.h"
#include "Sdk/Lattice/Lattice.h"

namespace Game::Scripts::Runtime {

namespace {
// Position of index i among n as 0..1: index 2 of 5 gives 2 / 4 = 0.5. With n = 1 it would divide
// by zero, so callers handle that case themselves.
float Fraction(int i, int n) {
    return std::clamp(static_cast<float>(i) / static_cast<float>(n - 1), 0.0f, 1.0f);
}
} // namespace

void ThreeDRopeUtility::UpdateDeformer(const std::vector<Engine::Vector3>& ropePoints,
                                       Engine::Transform& ropeModel, Sdk::Lattice::Lattice& deformer,
                                       const Engine::AnimationCurve& ropeWidth, float widthMutliplier) {
    const Engine::Vector3Int resolution = deformer.Resolution();
    // Row y reads rope point y without a bounds check further down, so the counts must match
    // before anything is moved.
    if (resolution.y != static_cast<int>(ropePoints.size())) {
        throw Engine::InvalidOperationError(
            fmt::format("The rope has {0} render points but its lattice is {1} points long",
                        ropePoints.size(), resolution.y));
    }
    // Done before the lattice's transform is read: if the lattice hangs under the model, the
    // matrix and local ends taken earlier would be out of date.
    SetRopeModelPosition(ropePoints, ropeModel);
    const Engine::Transform& axis = deformer.GetTransform();
    Engine::Vector3 a, b;
    GetRopeLocalConnectionPoints(ropePoints, axis, a, b);
    // The same control points as GetPositionForPoint, with the lattice's inverse taken once and each
    // row's rope point and width worked out once.
    const Engine::Matrix4 toLocal = axis.WorldToLocal();
    const float spanY = resolution.y == 1 ? 0.0f : static_cast<float>(resolution.y - 1);
    for (int y = 0; y < resolution.y; ++y) {
        const Engine::Vector3 p =
            Engine::Vector3(toLocal * Engine::Vector4(GetPointInRope(ropePoints, y), 1));
        const float v = resolution.y == 1 ? 0.0f : std::clamp(static_cast<float>(y) / spanY, 0.0f, 1.0f);
        const float w = ropeWidth.Evaluate(v) * widthMutliplier;
        // The rope point's own local y is not used. With ends at 2 and -2 and five rows, the
        // second row has v = 0.25 and lands at 1.
        const float localY = a.y + (b.y - a.y) * v;
        for (int z = 0; z < resolution.z; ++z) {
            // Runs from -1 to 1 across the layers; a single layer sits at -1, on the edge and not
            // in the centre.
            const float s = resolution.z == 1 ? -1.0f : 2 * Fraction(z, resolution.z) - 1;
            for (int x = 0; x < resolution.x; ++x) {
                const float u = resolution.x == 1 ? 0.0f : Fraction(x, resolution.x);
                // The x offset runs from +w down to -w while z runs from -w up to +w. With w = 0.1
                // and three columns, x is shifted by 0.1, 0 and -0.1, so w is half the full width.
                deformer.SetControlPoint(x, y, z, {p.x + (2 * (1 - u) - 1) * w, localY, p.z + s * w});
            }
        }
    }
}

void ThreeDRopeUtility::SetRopeModelPosition(const std::vector<Engine::Vector3>& ropePoints,
                                             Engine::Transform& ropeModelTransform) {
    // Without points there is no middle to move to, so the model stays where it was.
    if (ropePoints.empty()) {
        return;
    }
    const Engine::Vector3 first = ropePoints.front();
    const Engine::Vector3 last = ropePoints.back();
    const Engine::Vector3 d = first - last;
    const float length = glm::length(d);
    // The model's forward axis points from the last point to the first. Ends that nearly coincide
    // give no direction, and dividing by their distance could yield invalid numbers, so the
    // rotation falls back to identity.
    ropeModelTransform.SetPositionAndRotation((first + last) * 0.5f, length > 1e-5f
                                                                         ? Engine::LookRotation(d / length)
                                                                         : Engine::IdentityRotation());
}

// Reads both ends unchecked, so the list must hold at least one point; with exactly one, both
// results are equal.
void ThreeDRopeUtility::GetRopeLocalConnectionPoints(const std::vector<Engine::Vector3>& ropePoints,
                                                     const Engine::Transform& deformerAxis,
                                                     Engine::Vector3& localPointA,
                                                     Engine::Vector3& localPointB) {
    localPointA = deformerAxis.InverseTransformPoint(ropePoints.front());
    localPointB = deformerAxis.InverseTransformPoint(ropePoints.back());
}

// Computes one control point by the formula of UpdateDeformer, so a change to either must be made
// in both. The two local end points are expected from GetRopeLocalConnectionPoints for the same
// rope and axis.
Engine::Vector3 ThreeDRopeUtility::GetPositionForPoint(
    int x, int y, int z, Engine::Vector3Int resolution, const std::vector<Engine::Vector3>& ropePoints,
    const Engine::Transform& deformerAxis, const Engine::AnimationCurve& ropeWidth, float widthMutliplier,
    Engine::Vector3 deformerLocalPointA, Engine::Vector3 deformerLocalPointB) {
    auto fraction = [](int i, int n) {
        return std::clamp(static_cast<float>(i) / static_cast<float>(n - 1), 0.0f, 1.0f);
    };
    const float u = resolution.x == 1 ? 0.0f : fraction(x, resolution.x);
    const float v = resolution.y == 1 ? 0.0f : fraction(y, resolution.y);
    const float s = resolution.z == 1 ? -1.0f : 2 * fraction(z, resolution.z) - 1;
    const Engine::Vector3 p = deformerAxis.InverseTransformPoint(GetPointInRope(ropePoints, y));
    const float w = ropeWidth.Evaluate(v) * widthMutliplier;
    return {p.x + (2 * (1 - u) - 1) * w,
            deformerLocalPointA.y + (deformerLocalPointB.y - deformerLocalPointA.y) * v, p.z + s * w};
}

} // namespace Game::Scripts::Runtime
