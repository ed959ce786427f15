#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

// Geometry for mesh colliders, built at run time: vertices and triangles (three indices each).
struct PhysicsMesh {
    /// Vertex positions in the collider object's local space.
    std::vector<Vector3> vertices;
    /// Triangle corner indices into vertices, three per triangle.
    std::vector<std::uint32_t> indices;
};

} // namespace Engine
