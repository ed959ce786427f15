/*
 * Gives the generic property override its access to a material's colour. Read and Write use the
 * same inherited path, so both touch the same shader property.
 */
#include "Game/Scripts/Runtime/ColorSchemes/ColorOverride.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Material.h"

namespace Game::Scripts::Runtime::ColorSchemes {

void ColorOverride::Reflect(Engine::TypeBuilder<ColorOverride>& type) {
    // The base registered here is PropertyOverride<void>, not the colour-typed template the class
    // derives from, and _value is registered with its colour type.
    type.Name("Game.Scripts.Runtime.ColorSchemes.ColorOverride")
        .Module("Game.Scripts.Runtime")
        .Base<PropertyOverride<void>>()
        .Field("_value", &ColorOverride::_value);
}
ENGINE_REFLECT_MEMBER(ColorOverride);

Engine::Color ColorOverride::Read(const Engine::Material& material) const {
    return material.GetColor(_shaderPropertyPath);
}

void ColorOverride::Write(Engine::Material& material, const Engine::Color& value) const {
    material.SetColor(_shaderPropertyPath, value);
}

} // namespace Game::Scripts::Runtime::ColorSchemes
