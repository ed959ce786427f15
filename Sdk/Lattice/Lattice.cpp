/*
 * Keeps a box of control points in one flat array, x running fastest, then y, then z. Regenerating
 * sets the resolution that the index and bounds checks rely on.
 */
#include "Sdk/Lattice/Lattice.h"

#include <algorithm>

#include "Engine/Reflection/TypeBuilder.h"

namespace Sdk::Lattice {

void Lattice::Reflect(Engine::TypeBuilder<Lattice>& type) {
    type.Name("Sdk.Lattice.Lattice")
        .Module("Sdk.Lattice")
        .Base<Engine::Component>()
        .Field("_resolution", &Lattice::_resolution);
}
ENGINE_REFLECT_MEMBER(Lattice);

void Lattice::OnCreate() {
    // Points made before creation are kept; the automatic box is not counted as a request.
    if (m_points.empty()) {
        Regenerate(_resolution);
        m_regenerations = 0;
    }
}

void Lattice::Regenerate(Engine::Vector3Int resolution) {
    _resolution = glm::max(resolution, Engine::Vector3Int(1));
    m_points.assign(static_cast<std::size_t>(_resolution.x) * _resolution.y * _resolution.z,
                    Engine::Vector3(0));
    // Maps an index to -0.5 to 0.5: three points give -0.5, 0 and 0.5, and a single point sits at
    // 0 instead of dividing by zero.
    auto spread = [](int i, int n) { return n <= 1 ? 0.0f : static_cast<float>(i) / (n - 1) - 0.5f; };
    for (int z = 0; z < _resolution.z; ++z) {
        for (int y = 0; y < _resolution.y; ++y) {
            for (int x = 0; x < _resolution.x; ++x) {
                // At resolution 3, 2, 2 the point 1, 1, 1 lands at (1 * 2 + 1) * 3 + 1 = 10 of 12.
                m_points[Index(x, y, z)] = Engine::Vector3(spread(x, _resolution.x), spread(y, _resolution.y),
                                                           spread(z, _resolution.z));
            }
        }
    }
    ++m_regenerations;
}

void Lattice::SetControlPoint(int x, int y, int z, Engine::Vector3 localPosition) {
    if (!Inside(x, y, z)) {
        return;
    }
    m_points[Index(x, y, z)] = localPosition;
    ++m_writes;
}

Engine::Vector3 Lattice::GetControlPoint(int x, int y, int z) const {
    return Inside(x, y, z) && !m_points.empty() ? m_points[Index(x, y, z)] : Engine::Vector3(0);
}

} // namespace Sdk::Lattice
