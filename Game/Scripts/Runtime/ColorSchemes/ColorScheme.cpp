/*
 * Applies a look to shared materials and to the global fog, and can read the materials' values
 * back. ColorScheme passes each call to its material entries, which pass it on to their property
 * overrides. Fog goes separately, from FogOverride into the render settings, so callers can apply
 * the materials alone.
 */
#include "Game/Scripts/Runtime/ColorSchemes/ColorScheme.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Material.h"

namespace Game::Scripts::Runtime::ColorSchemes {

ENGINE_REFLECT(FogOverride::OverrideType) {
    type.Name("Game.Scripts.Runtime.ColorSchemes.FogOverride.OverrideType")
        .Value("NotOverride", FogOverride::OverrideType::NotOverride)
        .Value("Enable", FogOverride::OverrideType::Enable)
        .Value("Disable", FogOverride::OverrideType::Disable);
}

ENGINE_REFLECT(FogOverride) {
    type.Name("Game.Scripts.Runtime.ColorSchemes.FogOverride")
        .Module("Game.Scripts.Runtime")
        .Field("_overrideType", &FogOverride::_overrideType)
        .Field("_color", &FogOverride::_color)
        .Field("_mode", &FogOverride::_mode)
        .Field("_density", &FogOverride::_density)
        .Field("_start", &FogOverride::_start)
        .Field("_end", &FogOverride::_end);
}

ENGINE_REFLECT(MaterialOverride) {
    type.Name("Game.Scripts.Runtime.ColorSchemes.MaterialOverride")
        .Module("Game.Scripts.Runtime")
        .Field("_material", &MaterialOverride::_material)
        .Field("_propertyOverrides", &MaterialOverride::_propertyOverrides);
}

void ColorScheme::Reflect(Engine::TypeBuilder<ColorScheme>& type) {
    type.Name("Game.Scripts.Runtime.ColorSchemes.ColorScheme")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Asset>()
        .Field("_materialOverrides", &ColorScheme::_materialOverrides)
        .Field("_fogOverride", &ColorScheme::_fogOverride);
}
ENGINE_REFLECT_MEMBER(ColorScheme);

void MaterialOverride::Apply() const {
    if (!_material) {
        return;
    }
    for (const auto& property : _propertyOverrides) {
        // Empty slots in the list are skipped. The rest run in list order, so if two write the
        // same property, the later one wins.
        if (property) {
            property->Apply(*_material);
        }
    }
}

// The reverse of Apply: values go from the material into the overrides, replacing what they held.
void MaterialOverride::LoadValues() {
    if (!_material) {
        return;
    }
    for (const auto& property : _propertyOverrides) {
        if (property) {
            property->Load(*_material);
        }
    }
}

void FogOverride::Apply(Engine::RenderSettingsState& settings) const {
    // NotOverride leaves the fog as it was, including what another scheme set, whereas Disable
    // switches it off.
    if (_overrideType == OverrideType::NotOverride) {
        return;
    }
    settings.fog = _overrideType == OverrideType::Enable;
    // Disable changes only the switch; the colour, mode and distances in the settings stay.
    if (!settings.fog) {
        return;
    }
    settings.fogColor = _color;
    settings.fogMode = _mode;
    // Linear fog is set by its two distances and the other modes by density. The values the chosen
    // mode does not use keep their earlier settings.
    if (_mode == Engine::FogMode::Linear) {
        settings.fogStartDistance = _start;
        settings.fogEndDistance = _end;
    } else {
        settings.fogDensity = _density;
    }
}

void ColorScheme::ApplySchemeMaterials() const {
    for (const MaterialOverride& material : _materialOverrides) {
        material.Apply();
    }
}

void ColorScheme::ApplySchemeFog() const {
    // Apply writes into the global render state itself, so the change reaches beyond this asset.
    _fogOverride.Apply(Engine::RenderSettings::Get());
}

void ColorScheme::ApplyScheme() const {
    ApplySchemeMaterials();
    ApplySchemeFog();
}

// Only the material entries are loaded; the fog override keeps its authored values.
void ColorScheme::LoadValues() {
    for (MaterialOverride& material : _materialOverrides) {
        material.LoadValues();
    }
}

} // namespace Game::Scripts::Runtime::ColorSchemes
