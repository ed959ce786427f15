/*
 * Implements the untyped half of a material override: registering its two fields, checking a
 * shader property index and raising the error for a value of the wrong type. The typed template
 * reaches the error function through its cast, so message formatting stays out of the header.
 */
#include "Game/Scripts/Runtime/ColorSchemes/PropertyOverride.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Material.h"

namespace Game::Scripts::Runtime::ColorSchemes {

void PropertyOverride<void>::Reflect(Engine::TypeBuilder<PropertyOverride<void>>& type) {
    type.Name("Game.Scripts.Runtime.ColorSchemes.PropertyOverride")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Reflectable>()
        .Field("_paletteMaterial", &PropertyOverride<void>::_paletteMaterial)
        .Field("_shaderPropertyPath", &PropertyOverride<void>::_shaderPropertyPath);
}
ENGINE_REFLECT_MEMBER(PropertyOverride<void>);

bool PropertyOverride<void>::IsValidProperty(int index) const {
    const Engine::Shader* shader = _paletteMaterial ? _paletteMaterial->GetShader() : nullptr;
    // The sign is tested before the cast, which would turn -1 into a huge size. With 3 properties,
    // 0 to 2 go on and 3 returns false.
    if (!shader || index < 0 || static_cast<std::size_t>(index) >= shader->Properties().size()) {
        return false;
    }
    return shader->Properties()[static_cast<std::size_t>(index)].type == PropertyKind();
}

void ThrowPropertyOverrideWrongType(const std::type_info& given, const std::type_info& expected) {
    // The expected type fills {0} and the given one {1}, the reverse of the parameter order.
    throw Engine::InvalidCastError(fmt::format("A {0} override cannot hold a {1}",
                                               Engine::TypeRegistry::DemangledName(expected),
                                               Engine::TypeRegistry::DemangledName(given)));
}

} // namespace Game::Scripts::Runtime::ColorSchemes
