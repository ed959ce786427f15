/*
 * Does the work behind the slot templates that doesn't depend on the renderer type: finding a
 * shader property by flags, and indexing a material list with a bounds check.
 */
#include "Framework/1_Common/Tools/Runtime/MaterialSlot/MaterialSlotExtensions.h"

namespace Tavrin::Common::Runtime {

// Type and name must both match, so one property gets at most one flag.
ShaderPropertyFlags MaterialSlotExtensions::FlagsOf(const Engine::ShaderProperty& property) {
    ShaderPropertyFlags flags = ShaderPropertyFlags::None;
    if (property.type == Engine::ShaderPropertyType::Color && property.name == Engine::Material::MainColor) {
        flags = flags | ShaderPropertyFlags::MainColor;
    }
    if (property.type == Engine::ShaderPropertyType::Texture &&
        property.name == Engine::Material::MainTexture) {
        flags = flags | ShaderPropertyFlags::MainTexture;
    }
    return flags;
}

int MaterialSlotExtensions::PropertyIdByFlag(const Engine::Shader* shader, ShaderPropertyFlags flags) {
    if (!shader) {
        return -1;
    }
    const auto wanted = static_cast<unsigned>(flags);
    for (const Engine::ShaderProperty& property : shader->Properties()) {
        // Every wanted bit must be set. MainColor with MainTexture makes 3, which no property
        // reaches, so the result is -1; None is 0, which the first property already satisfies.
        if ((static_cast<unsigned>(FlagsOf(property)) & wanted) == wanted) {
            return Engine::Shader::PropertyToId(property.name);
        }
    }
    return -1;
}

Engine::Material* MaterialSlotExtensions::At(const std::vector<Engine::Material*>& list, int index) {
    // The sign is tested before the cast to unsigned. With 2 materials, 0 and 1 pass, while -1 and
    // 2 throw.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw Engine::OutOfRangeError(
            fmt::format("Slot {0} is outside the {1} materials", index, list.size()));
    }
    return list[static_cast<std::size_t>(index)];
}

bool MaterialSlotExtensions::TryAt(const std::vector<Engine::Material*>& list, int index,
                                   Engine::Material*& material) {
    material = nullptr;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return false;
    }
    // The list entry itself may be null, so true only means the index was in range;
    // GetPropertyIdByFlag tests the pointer as well.
    material = list[static_cast<std::size_t>(index)];
    return true;
}

} // namespace Tavrin::Common::Runtime
