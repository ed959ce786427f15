#pragma once

#include <string>
#include <vector>

#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/1_Common/Tools/Runtime/MaterialSlot/MaterialSlot.h"

namespace Tavrin::Common::Runtime {

// What a shader property is to the material slots. The engine marks its main colour and main
// texture by their names (Material::MainColor, Material::MainTexture).
enum class ShaderPropertyFlags : unsigned { None = 0, MainColor = 1u << 0, MainTexture = 1u << 1 };
inline ShaderPropertyFlags operator|(ShaderPropertyFlags a, ShaderPropertyFlags b) {
    return static_cast<ShaderPropertyFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

struct MaterialSlotExtensions {
    // One new slot per shared material of the renderer, in index order.
    template <typename T>
    static std::vector<MaterialSlot<T>> GetRendererMaterialSlots(T& renderer) {
        std::vector<MaterialSlot<T>> slots;
        const int count = static_cast<int>(renderer.SharedMaterials().size());
        for (int i = 0; i < count; ++i) {
            slots.emplace_back(&renderer, i);
        }
        return slots;
    }
    // For each renderer of type T on the object and its active descendants (hierarchy order), one
    // slot per shared material. Each call walks the hierarchy again.
    template <typename T>
    static std::vector<MaterialSlot<T>> GetChildMaterialSlots(const Engine::Component& component) {
        std::vector<MaterialSlot<T>> slots;
        for (T* renderer : component.GetComponentsInChildren<T>(false)) {
            auto mine = GetRendererMaterialSlots(*renderer);
            slots.insert(slots.end(), mine.begin(), mine.end());
        }
        return slots;
    }

    // The shared material, or the renderer's own instance, at the slot; out of range is an error.
    template <typename T>
    static Engine::Material* GetSharedMaterial(const MaterialSlot<T>& slot) {
        return At(Renderer(slot).SharedMaterials(), slot.SlotIndex());
    }
    template <typename T>
    static Engine::Material* GetMaterial(const MaterialSlot<T>& slot) {
        return At(Renderer(slot).Materials(), slot.SlotIndex());
    }
    template <typename T>
    static bool TryGetSharedMaterial(const MaterialSlot<T>& slot, Engine::Material*& material) {
        return TryAt(Renderer(slot).SharedMaterials(), slot.SlotIndex(), material);
    }
    template <typename T>
    static bool TryGetMaterial(const MaterialSlot<T>& slot, Engine::Material*& material) {
        return TryAt(Renderer(slot).Materials(), slot.SlotIndex(), material);
    }

    // A new override set with the renderer's current values for the slot.
    template <typename T>
    static Engine::PropertyOverrides GetPropertyBlock(const MaterialSlot<T>& slot) {
        Engine::PropertyOverrides block;
        Renderer(slot).GetPropertyOverrides(block, slot.SlotIndex());
        return block;
    }
    // Whether the renderer has any override set.
    template <typename T>
    static bool HasPropertyBlock(const MaterialSlot<T>& slot) {
        return Renderer(slot).HasPropertyOverrides();
    }

    // The remembered value as C (a colour or a texture); C's default for the other kind; a missing
    // key is an error.
    template <typename T, typename C>
    static C GetCachedOriginalProperty(const MaterialSlot<T>& slot, const std::string& key) {
        auto it = slot.OriginalProperties().find(key);
        if (it == slot.OriginalProperties().end()) {
            throw Engine::NotFoundError(
                fmt::format("The given key '{0}' was not present in the dictionary.", key));
        }
        const C* v = std::get_if<C>(&it->second);
        return v ? *v : Default<C>();
    }
    template <typename T, typename C>
    static bool TryGetCachedOriginalProperty(const MaterialSlot<T>& slot, const std::string& key, C& value) {
        value = Default<C>();
        auto it = slot.OriginalProperties().find(key);
        if (it == slot.OriginalProperties().end()) {
            return false;
        }
        if (const C* v = std::get_if<C>(&it->second)) {
            value = *v;
            return true;
        }
        return false;
    }

    // The id of the first property of the slot's shader that has all the flags; −1 when none does.
    template <typename T>
    static int GetPropertyIdByFlag(const MaterialSlot<T>& slot, ShaderPropertyFlags flags) {
        Engine::Material* material = nullptr;
        if (!TryGetSharedMaterial(slot, material) || !material) {
            return -1;
        }
        return PropertyIdByFlag(material->GetShader(), flags);
    }
    template <typename T>
    static int GetMainColorNameId(const MaterialSlot<T>& slot) {
        return GetPropertyIdByFlag(slot, ShaderPropertyFlags::MainColor);
    }
    template <typename T>
    static int GetMainTextureNameId(const MaterialSlot<T>& slot) {
        return GetPropertyIdByFlag(slot, ShaderPropertyFlags::MainTexture);
    }

    static ShaderPropertyFlags FlagsOf(const Engine::ShaderProperty& property);
    static int PropertyIdByFlag(const Engine::Shader* shader, ShaderPropertyFlags flags);

private:
    template <typename T>
    static Engine::Renderer& Renderer(const MaterialSlot<T>& slot) {
        if (!slot.Renderer()) {
            throw Engine::NullReferenceError("The material slot has no renderer");
        }
        return *slot.Renderer();
    }
    static Engine::Material* At(const std::vector<Engine::Material*>& list, int index);
    static bool TryAt(const std::vector<Engine::Material*>& list, int index, Engine::Material*& material);
    template <typename C>
    static C Default() {
        if constexpr (std::is_same_v<C, Engine::Color>) {
            return Engine::Color::Clear();
        } else {
            return C{};
        }
    }
};

} // namespace Tavrin::Common::Runtime
