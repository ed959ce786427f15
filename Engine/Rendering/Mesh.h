#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

class Mesh;

// One mesh placed by a matrix for combining.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    int subMeshIndex = 0;
    Matrix4 transform{1};
};

// Vertices and triangle lists (one per sub-mesh), with optional normals, uvs, colours and the names
// of its blend shapes.
class Mesh : public Asset {
public:
    static void Reflect(TypeBuilder<Mesh>& type);

    const std::vector<Vector3>& Vertices() const { return m_vertices; }
    void SetVertices(std::vector<Vector3> v) { m_vertices = std::move(v); }
    const std::vector<Vector3>& Normals() const { return m_normals; }
    void SetNormals(std::vector<Vector3> n) { m_normals = std::move(n); }
    const std::vector<Vector2>& Uvs() const { return m_uvs; }
    void SetUvs(std::vector<Vector2> uv) { m_uvs = std::move(uv); }
    const std::vector<Color>& Colors() const { return m_colors; }
    void SetColors(std::vector<Color> c) { m_colors = std::move(c); }
    int VertexCount() const { return static_cast<int>(m_vertices.size()); }

    int SubMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    void SetSubMeshCount(int n);
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Indices outside the vertices are refused with an error (false).
    bool SetTriangles(std::vector<int> triangles, int subMesh);
    // Every sub-mesh's triangles in order.
    std::vector<int> AllTriangles() const;

    const std::vector<std::string>& BlendShapeNames() const { return m_blendShapes; }
    int BlendShapeCount() const { return static_cast<int>(m_blendShapes.size()); }
    void AddBlendShape(std::string name) { m_blendShapes.push_back(std::move(name)); }
    int GetBlendShapeIndex(const std::string& name) const;

    const Bounds& GetBounds() const { return m_bounds; }
    void RecalculateBounds();
    void Clear();

    // Replaces this mesh with the instances: their vertices moved by their matrices (when
    // useMatrices), each instance a sub-mesh of its own unless merged into one.
    void CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes = true,
                       bool useMatrices = true);

    void OnAssetEnable() override { RecalculateBounds(); }

private:
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uvs;
    std::vector<Color> m_colors;
    std::vector<std::vector<int>> m_subMeshes;
    std::vector<std::string> m_blendShapes;
    Bounds m_bounds;
};

} // namespace Engine
