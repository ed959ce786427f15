/*
 * Connects the generic override to a material's texture slots. The base class calls Read when it
 * loads a value and Write when it applies one, and both address the slot by the current
 * _shaderPropertyPath.
 */
#include "Game/Scripts/Runtime/ColorSchemes/TextureOverride.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Texture.h"

namespace Game::Scripts::Runtime::ColorSchemes {

void TextureOverride::Reflect(Engine::TypeBuilder<TextureOverride>& type) {
    type.Name("Game.Scripts.Runtime.ColorSchemes.TextureOverride")
        .Module("Game.Scripts.Runtime")
        .Base<PropertyOverride<void>>()
        .Field("_value", &TextureOverride::_value);
}
ENGINE_REFLECT_MEMBER(TextureOverride);

Engine::Texture* TextureOverride::Read(const Engine::Material& material) const {
    return material.GetTexture(_shaderPropertyPath);
}

// With T being Engine::Texture*, the base's const T& is a reference to a const pointer; the
// texture itself stays mutable.
void TextureOverride::Write(Engine::Material& material, Engine::Texture* const& value) const {
    material.SetTexture(_shaderPropertyPath, value);
}

} // namespace Game::Scripts::Runtime::ColorSchemes
