#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Sdk::Lattice {

// Stand-in for the lattice mesh-warping package: a box of control points (resolution x by y by z)
// in the lattice's local space that bends the model below it. Headless, the bend itself is not
// computed; the control points and every request are kept so tests can read what was asked.
class Lattice : public Engine::Component {
public:
    Engine::Vector3Int Resolution() const { return _resolution; }
    // Makes a fresh box of control points for the resolution (each axis at least 1), spread evenly
    // over the unit cube centred on the lattice.
    void Regenerate(Engine::Vector3Int resolution);
    // An index outside the resolution is ignored.
    void SetControlPoint(int x, int y, int z, Engine::Vector3 localPosition);
    Engine::Vector3 GetControlPoint(int x, int y, int z) const;
    int ControlPointCount() const { return static_cast<int>(m_points.size()); }

    // What was asked of the package.
    int RegenerateCount() const { return m_regenerations; }
    std::uint64_t ControlPointWrites() const { return m_writes; }

    void OnCreate() override;

    static void Reflect(Engine::TypeBuilder<Lattice>& type);

private:
    int Index(int x, int y, int z) const { return (z * _resolution.y + y) * _resolution.x + x; }
    bool Inside(int x, int y, int z) const {
        return x >= 0 && y >= 0 && z >= 0 && x < _resolution.x && y < _resolution.y && z < _resolution.z;
    }

    /// Control points per axis.
    Engine::Vector3Int _resolution{2, 2, 2};
    std::vector<Engine::Vector3> m_points;
    int m_regenerations = 0;
    std::uint64_t m_writes = 0;
};

} // namespace Sdk::Lattice
