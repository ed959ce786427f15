/*
 * Specialises the typed override for texture pointers, leaving storage, casting and apply/load
 * logic to the base template. A new override targets DefaultPath and holds null until a value is
 * set or loaded.
 */
#pragma once

#include "Game/Scripts/Runtime/ColorSchemes/PropertyOverride.h"

namespace Engine {
class Texture;
}

namespace Game::Scripts::Runtime::ColorSchemes {

// A texture property of a material; none clears it.
class TextureOverride : public PropertyOverride<Engine::Texture*> {
public:
    static constexpr const char* DefaultPath = "_MainTex";

    TextureOverride() : PropertyOverride(DefaultPath, nullptr) {}

    static void Reflect(Engine::TypeBuilder<TextureOverride>& type);

protected:
    // IsValidProperty compares against this kind, so only texture properties of the palette shader
    // pass.
    Engine::ShaderPropertyType PropertyKind() const override { return Engine::ShaderPropertyType::Texture; }
    Engine::Texture* Read(const Engine::Material& material) const override;
    void Write(Engine::Material& material, Engine::Texture* const& value) const override;
};

} // namespace Game::Scripts::Runtime::ColorSchemes
