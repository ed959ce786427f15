#pragma once

#include <vector>

#include "Engine/Core/Asset.h"
#include "Game/Scripts/Runtime/ColorSchemes/FogOverride.h"
#include "Game/Scripts/Runtime/ColorSchemes/MaterialOverride.h"

namespace Game::Scripts::Runtime::ColorSchemes {

// Colours and textures for the level's shared materials, and its fog: one look of a level theme.
class ColorScheme : public Engine::Asset {
public:
    std::vector<MaterialOverride>& MaterialOverrides() { return _materialOverrides; }
    const std::vector<MaterialOverride>& MaterialOverrides() const { return _materialOverrides; }
    FogOverride& Fog() { return _fogOverride; }
    const FogOverride& Fog() const { return _fogOverride; }

    // The materials are shared, so every renderer that uses one changes.
    void ApplySchemeMaterials() const;
    void ApplySchemeFog() const;
    void ApplyScheme() const;
    // Each override takes its material's current value.
    void LoadValues();

    static void Reflect(Engine::TypeBuilder<ColorScheme>& type);

private:
    std::vector<MaterialOverride> _materialOverrides;
    FogOverride _fogOverride;
};

} // namespace Game::Scripts::Runtime::ColorSchemes
