/*
 * Fits the generic property override to colours by supplying the property kind, the accessors and
 * the starting path and value.
 */
#pragma once

#include "Engine/Core/Math.h"
#include "Game/Scripts/Runtime/ColorSchemes/PropertyOverride.h"

namespace Game::Scripts::Runtime::ColorSchemes {

// A colour property of a material.
class ColorOverride : public PropertyOverride<Engine::Color> {
public:
    static constexpr const char* DefaultPath = "_Color";

    // A new override starts as opaque red on "_Color".
    ColorOverride() : PropertyOverride(DefaultPath, Engine::Color(1, 0, 0, 1)) {}

    static void Reflect(Engine::TypeBuilder<ColorOverride>& type);

protected:
    // This has to agree with Read and Write, which go through GetColor and SetColor.
    Engine::ShaderPropertyType PropertyKind() const override { return Engine::ShaderPropertyType::Color; }
    Engine::Color Read(const Engine::Material& material) const override;
    void Write(Engine::Material& material, const Engine::Color& value) const override;
};

} // namespace Game::Scripts::Runtime::ColorSchemes
