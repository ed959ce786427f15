/*
 * Keeps a mesh's vertex arrays and per-sub-mesh index lists, checks new triangles and combines
 * several meshes into one. All sub-meshes index the same vertex array, so vertices have to be set
 * before the triangles that refer to them. Bounds come from RecalculateBounds and are not updated
 * by SetVertices, so call it after changing vertices; CombineMeshes does so itself.
 */
#include "Engine/Rendering/Mesh.h"

#include "Engine/Core/Log.h"

namespace Engine {

void Mesh::Reflect(TypeBuilder<Mesh>& type) {
    type.Name("Engine.Mesh")
        .Module("Engine")
        .Base<Asset>()
        .Field("vertices", &Mesh::m_vertices)
        .Field("normals", &Mesh::m_normals)
        .Field("uvs", &Mesh::m_uvs)
        .Field("colors", &Mesh::m_colors)
        .Field("subMeshes", &Mesh::m_subMeshes)
        .Field("blendShapes", &Mesh::m_blendShapes);
}
ENGINE_REFLECT_MEMBER(Mesh);

void Mesh::SetSubMeshCount(int n) {
    m_subMeshes.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // Static because the result is a reference: an out-of-range index needs an empty list that
    // outlives the call.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        return none;
    }
    return m_subMeshes[static_cast<std::size_t>(subMesh)];
}

// Checks the whole list before storing it, so a refused list leaves the mesh as it was.
bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0) {
        Log::Error("Mesh: negative sub-mesh index");
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error(
            fmt::format("Mesh {0}: the index count {1} is not a multiple of 3", Name(), triangles.size()));
        return false;
    }
    for (int i : triangles) {
        if (i < 0 || i >= VertexCount()) {
            Log::Error(
                fmt::format("Mesh {0}: triangle index {1} outside {2} vertices", Name(), i, VertexCount()));
            return false;
        }
    }
    // Setting sub-mesh 3 on a mesh that has 1 grows it to 4, with 1 and 2 left empty.
    if (subMesh >= SubMeshCount()) {
        SetSubMeshCount(subMesh + 1);
    }
    m_subMeshes[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    return true;
}

std::vector<int> Mesh::AllTriangles() const {
    std::vector<int> out;
    for (auto& s : m_subMeshes) {
        out.insert(out.end(), s.begin(), s.end());
    }
    return out;
}

int Mesh::GetBlendShapeIndex(const std::string& name) const {
    for (std::size_t i = 0; i < m_blendShapes.size(); ++i) {
        if (m_blendShapes[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Mesh::RecalculateBounds() {
    m_bounds = {};
    if (m_vertices.empty()) {
        return;
    }
    // Starts from the first vertex, not zero, so a mesh away from the origin does not get bounds
    // stretched to it.
    Vector3 mn = m_vertices[0], mx = m_vertices[0];
    for (const Vector3& v : m_vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    m_bounds.SetMinMax(mn, mx);
}

void Mesh::Clear() {
    m_vertices.clear();
    m_normals.clear();
    m_uvs.clear();
    m_colors.clear();
    m_subMeshes.clear();
    m_bounds = {};
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& instances, bool merge, bool useMatrices) {
    // Built in locals and moved in at the end, so an instance may refer to this mesh itself.
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<std::vector<int>> subMeshes;
    if (merge) {
        subMeshes.resize(1);
    }
    for (const CombineInstance& ci : instances) {
        if (!ci.mesh) {
            continue;
        }
        const Mesh& m = *ci.mesh;
        // With 4 vertices already gathered, an instance's triangle 0, 1, 2 becomes 4, 5, 6.
        const int base = static_cast<int>(vertices.size());
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale;
        // the 3x3 part leaves out translation.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(ci.transform)));
        for (std::size_t i = 0; i < m.m_vertices.size(); ++i) {
            const Vector3 v = m.m_vertices[i];
            vertices.push_back(useMatrices ? Vector3(ci.transform * Vector4(v, 1)) : v);
            if (i < m.m_normals.size()) {
                const Vector3 n = m.m_normals[i];
                normals.push_back(useMatrices ? glm::normalize(normalMatrix * n) : n);
            }
            if (i < m.m_uvs.size()) {
                uvs.push_back(m.m_uvs[i]);
            }
        }
        std::vector<int> tris;
        for (int index : m.GetTriangles(ci.subMeshIndex)) {
            tris.push_back(index + base);
        }
        if (merge) {
            subMeshes[0].insert(subMeshes[0].end(), tris.begin(), tris.end());
        } else {
            subMeshes.push_back(std::move(tris));
        }
    }
    m_vertices = std::move(vertices);
    // Kept only with one normal per vertex: an instance lacking some would shift later normals
    // onto the wrong vertices. Uvs follow the same rule.
    m_normals = normals.size() == m_vertices.size() ? std::move(normals) : std::vector<Vector3>{};
    m_uvs = uvs.size() == m_vertices.size() ? std::move(uvs) : std::vector<Vector2>{};
    m_colors.clear();
    m_subMeshes = std::move(subMeshes);
    RecalculateBounds();
}

} // namespace Engine
