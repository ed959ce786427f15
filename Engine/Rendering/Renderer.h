#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MaterialProperties.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

// Draws with one material per slot. The shared materials are assets; asking for the instance
// materials copies them once for this renderer. Property overrides, for the whole renderer or one
// slot, change what a slot shows without touching any material.
class Renderer : public Component {
public:
    static void Reflect(TypeBuilder<Renderer>& type);

    const std::vector<Material*>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<Material*> m);
    Material* SharedMaterial() const { return m_materials.empty() ? nullptr : m_materials[0]; }
    void SetSharedMaterial(Material* m);
    // This renderer's own copies (made on first use, replacing the shared list).
    const std::vector<Material*>& Materials();
    Material* GetMaterial();

    // Overrides of all slots (slot -1) or of one slot. An empty set removes the override.
    void SetPropertyOverrides(const PropertyOverrides& values, int slot = -1);
    // Copies the current overrides into out; false (out cleared) when there are none.
    bool GetPropertyOverrides(PropertyOverrides& out, int slot = -1) const;
    bool HasPropertyOverrides() const;
    // What a slot draws with for a colour: the slot's override, the renderer's, then the material.
    Color EffectiveColor(int slot, const std::string& name) const;
    float EffectiveFloat(int slot, const std::string& name) const;

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int o) { m_sortingOrder = o; }
    bool CastShadows() const { return m_castShadows; }
    void SetCastShadows(bool c) { m_castShadows = c; }
    // Headless there is no culling: visible while enabled on an active object.
    bool IsVisible() const { return IsActiveAndEnabled(); }

    // Box in world space around what is drawn.
    virtual Bounds WorldBounds() const;
    // Box in local space; empty by default.
    virtual Bounds LocalBounds() const { return {}; }

    void OnDestroy() override;

protected:
    std::vector<Material*> m_materials;
    int m_sortingOrder = 0;
    bool m_castShadows = true;

private:
    std::vector<Material*> m_instances;
    bool m_instanced = false;
    PropertyOverrides m_overrides;
    std::vector<std::pair<int, PropertyOverrides>> m_slotOverrides;
};

class MeshFilter : public Component {
public:
    static void Reflect(TypeBuilder<MeshFilter>& type);
    Mesh* SharedMesh() const { return m_mesh; }
    void SetSharedMesh(Mesh* m) { m_mesh = m; }

private:
    Mesh* m_mesh = nullptr;
};

class MeshRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<MeshRenderer>& type);
    Bounds LocalBounds() const override;
};

// A mesh deformed by bones and blend shapes; weights are 0..100 per shape.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<SkinnedMeshRenderer>& type);

    Mesh* SharedMesh() const { return m_mesh; }
    void SetSharedMesh(Mesh* m);
    const std::vector<Ref<Transform>>& Bones() const { return m_bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { m_bones = std::move(bones); }
    Transform* RootBone() const { return m_rootBone.Get(); }
    void SetRootBone(Transform* t) { m_rootBone.Reset(t); }

    // Out-of-range indices are reported as errors and ignored (0 read back).
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    Bounds LocalBounds() const override;

private:
    Mesh* m_mesh = nullptr;
    std::vector<Ref<Transform>> m_bones;
    Ref<Transform> m_rootBone;
    std::vector<float> m_blendWeights;
};

} // namespace Engine
