/*
 * Works out what a renderer draws with and how much space it fills. A property is looked up in the
 * slot's overrides, then in the renderer-wide ones, then in the slot's material. Asking for
 * instance materials swaps m_materials for private copies, which m_instances tracks until
 * OnDestroy removes them from the asset database. Setting shared materials makes the next such
 * request check the list again. WorldBounds builds on the virtual LocalBounds, so the mesh
 * renderers supply just a local box.
 */
#include "Engine/Rendering/Renderer.h"

#include <algorithm>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

// The private copies, the flag that says they were made and the property overrides are not
// registered as fields.
void Renderer::Reflect(TypeBuilder<Renderer>& type) {
    type.Name("Engine.Renderer")
        .Module("Engine")
        .Base<Component>()
        .Field("materials", &Renderer::m_materials)
        .Field("sortingOrder", &Renderer::m_sortingOrder)
        .Field("castShadows", &Renderer::m_castShadows);
}
ENGINE_REFLECT_MEMBER(Renderer);

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& type) {
    type.Name("Engine.MeshFilter").Module("Engine").Base<Component>().Field("mesh", &MeshFilter::m_mesh);
}
ENGINE_REFLECT_MEMBER(MeshFilter);

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& type) {
    type.Name("Engine.MeshRenderer").Module("Engine").Base<Renderer>();
}
ENGINE_REFLECT_MEMBER(MeshRenderer);

void SkinnedMeshRenderer::Reflect(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Name("Engine.SkinnedMeshRenderer")
        .Module("Engine")
        .Base<Renderer>()
        .Field("mesh", &SkinnedMeshRenderer::m_mesh)
        .Field("bones", &SkinnedMeshRenderer::m_bones)
        .Field("rootBone", &SkinnedMeshRenderer::m_rootBone)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::m_blendWeights);
}
ENGINE_REFLECT_MEMBER(SkinnedMeshRenderer);

void Renderer::SetSharedMaterials(std::vector<Material*> m) {
    m_materials = std::move(m);
    // Makes the next Materials() call go through the new list; with the flag still set it would
    // hand out the shared assets themselves, and edits would reach their other users.
    m_instanced = false;
}

void Renderer::SetSharedMaterial(Material* m) {
    // An empty list gains its first slot; otherwise slot 0 changes and the other slots keep their
    // materials.
    if (m_materials.empty()) {
        m_materials.push_back(m);
    } else {
        m_materials[0] = m;
    }
    m_instanced = false;
}

const std::vector<Material*>& Renderer::Materials() {
    if (!m_instanced) {
        std::vector<Material*> copies;
        for (Material* m : m_materials) {
            if (!m) {
                // Null slots are kept so that slot numbers still match after the swap.
                copies.push_back(nullptr);
                continue;
            }
            // Own copies are kept as they are; shared ones are copied once.
            if (std::find(m_instances.begin(), m_instances.end(), m) != m_instances.end()) {
                copies.push_back(m);
                continue;
            }
            // The search looks for the source material, not for a copy made from it, so one shared
            // material in two slots yields two separate copies.
            Material* copy = Material::CreateCopy(*m);
            copy->SetName(m->Name() + " (Instance)");
            m_instances.push_back(copy);
            copies.push_back(copy);
        }
        // Swapped in after the loop, because the loop is still reading m_materials.
        m_materials = std::move(copies);
        m_instanced = true;
    }
    return m_materials;
}

// Goes through Materials(), so even a read triggers the copying; SharedMaterial() does not.
Material* Renderer::GetMaterial() {
    const auto& m = Materials();
    return m.empty() ? nullptr : m[0];
}

void Renderer::OnDestroy() {
    // With no current runtime there is no asset database to remove the copies from, and just the
    // list is cleared.
    if (auto* rt = Runtime::TryCurrent()) {
        for (Material* m : m_instances) {
            rt->Assets().Remove(m);
        }
    }
    m_instances.clear();
}

void Renderer::SetPropertyOverrides(const PropertyOverrides& values, int slot) {
    // A negative slot stands for the whole renderer. Storing an empty set there is enough to clear
    // it, since readers test IsEmpty().
    if (slot < 0) {
        m_overrides = values;
        return;
    }
    // Dropping the old entry first keeps at most one entry per slot, and none for an empty set.
    // GetPropertyOverrides and HasPropertyOverrides rely on this: they take the presence of an
    // entry to mean there are overrides.
    std::erase_if(m_slotOverrides, [&](auto& p) { return p.first == slot; });
    if (!values.IsEmpty()) {
        m_slotOverrides.emplace_back(slot, values);
    }
}

bool Renderer::GetPropertyOverrides(PropertyOverrides& out, int slot) const {
    out.Clear();
    if (slot < 0) {
        out = m_overrides;
        return !out.IsEmpty();
    }
    for (auto& [s, values] : m_slotOverrides) {
        if (s == slot) {
            out = values;
            return true;
        }
    }
    return false;
}

bool Renderer::HasPropertyOverrides() const {
    return !m_overrides.IsEmpty() || !m_slotOverrides.empty();
}

Color Renderer::EffectiveColor(int slot, const std::string& name) const {
    const int id = Shader::PropertyToId(name);
    for (auto& [s, values] : m_slotOverrides) {
        // A slot entry that lacks this colour does not end the lookup: if slot 1 overrides only a
        // float, its colour still comes from the renderer-wide set or the material.
        if (s == slot && values.Values().FindColor(id)) {
            return values.GetColor(id);
        }
    }
    if (m_overrides.Values().FindColor(id)) {
        return m_overrides.GetColor(id);
    }
    // Reads the list as it stands, without making instance copies. A slot out of range or holding
    // null gives white.
    const Material* m = slot >= 0 && static_cast<std::size_t>(slot) < m_materials.size()
                            ? m_materials[static_cast<std::size_t>(slot)]
                            : nullptr;
    return m ? m->GetColor(id) : Color::White();
}

// Same lookup order as EffectiveColor, ending at 0 when the slot has no material.
float Renderer::EffectiveFloat(int slot, const std::string& name) const {
    const int id = Shader::PropertyToId(name);
    for (auto& [s, values] : m_slotOverrides) {
        if (s == slot && values.Values().FindFloat(id)) {
            return values.GetFloat(id);
        }
    }
    if (m_overrides.Values().FindFloat(id)) {
        return m_overrides.GetFloat(id);
    }
    const Material* m = slot >= 0 && static_cast<std::size_t>(slot) < m_materials.size()
                            ? m_materials[static_cast<std::size_t>(slot)]
                            : nullptr;
    return m ? m->GetFloat(id) : 0.0f;
}

// Transforms all eight corners, since under rotation the two extreme corners alone would not span
// the box.
Bounds Renderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    const Matrix4 m = GetTransform().LocalToWorld();
    const Vector3 mn = local.min(), mx = local.max();
    Bounds out;
    bool first = true;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks min or max for one axis: i = 5 (binary 101) gives max x, min y, max
        // z.
        const Vector3 corner{i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z};
        const Vector3 w = Vector3(m * Vector4(corner, 1));
        // The box starts at the first corner, so whatever a default Bounds covers does not leak
        // into the result.
        if (first) {
            out.SetMinMax(w, w);
            first = false;
        } else {
            out.Encapsulate(w);
        }
    }
    return out;
}

Bounds MeshRenderer::LocalBounds() const {
    // The mesh belongs to the MeshFilter beside this component; without a filter or a mesh the box
    // is a default Bounds.
    if (auto* filter = GetComponent<MeshFilter>(); filter && filter->SharedMesh()) {
        return filter->SharedMesh()->GetBounds();
    }
    return {};
}

void SkinnedMeshRenderer::SetSharedMesh(Mesh* m) {
    m_mesh = m;
    // Weights belong to the mesh's own shapes, so they restart at 0, one per shape, even when the
    // same mesh is set again. A null mesh leaves none.
    m_blendWeights.assign(m ? static_cast<std::size_t>(m->BlendShapeCount()) : 0u, 0.0f);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_blendWeights.size()) {
        return 0;
    }
    return m_blendWeights[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // The limit comes from the mesh, not from the stored weights, so without a mesh every index is
    // refused.
    const int count = m_mesh ? m_mesh->BlendShapeCount() : 0;
    if (index < 0 || index >= count) {
        Log::Error(fmt::format("{0}: blend shape index {1} out of range (0..{2})", Owner().Name(), index,
                               count - 1));
        return;
    }
    // The stored list can be shorter than the mesh's shape count. With 3 shapes and no weights
    // yet, setting index 1 first grows the list to three zeros.
    if (m_blendWeights.size() < static_cast<std::size_t>(count)) {
        m_blendWeights.resize(static_cast<std::size_t>(count), 0.0f);
    }
    m_blendWeights[static_cast<std::size_t>(index)] = weight;
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    return m_mesh ? m_mesh->GetBounds() : Bounds{};
}

} // namespace Engine
