#pragma once

#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {
class AnimationCurve;
class Transform;
} // namespace Engine

namespace Sdk::Lattice {
class Lattice;
}

namespace Game::Scripts::Runtime {

// Bends the 3D rope model along the rope's render positions through its lattice.
class ThreeDRopeUtility {
public:
    // The lattice's y resolution must equal the number of points; it throws otherwise.
    static void UpdateDeformer(const std::vector<Engine::Vector3>& ropePoints, Engine::Transform& ropeModel,
                               Sdk::Lattice::Lattice& deformer, const Engine::AnimationCurve& ropeWidth,
                               float widthMutliplier);
    // The model sits between the two drawn ends, turned along them.
    static void SetRopeModelPosition(const std::vector<Engine::Vector3>& ropePoints,
                                     Engine::Transform& ropeModelTransform);
    static void GetRopeLocalConnectionPoints(const std::vector<Engine::Vector3>& ropePoints,
                                             const Engine::Transform& deformerAxis,
                                             Engine::Vector3& localPointA, Engine::Vector3& localPointB);
    static Engine::Vector3 GetPositionForPoint(int x, int y, int z, Engine::Vector3Int resolution,
                                               const std::vector<Engine::Vector3>& ropePoints,
                                               const Engine::Transform& deformerAxis,
                                               const Engine::AnimationCurve& ropeWidth, float widthMutliplier,
                                               Engine::Vector3 deformerLocalPointA,
                                               Engine::Vector3 deformerLocalPointB);
    static Engine::Vector3 GetPointInRope(const std::vector<Engine::Vector3>& ropePoints, int i) {
        return ropePoints[static_cast<std::size_t>(i)];
    }
};

} // namespace Game::Scripts::Runtime
