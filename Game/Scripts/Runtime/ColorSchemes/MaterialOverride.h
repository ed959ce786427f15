#pragma once

#include <memory>
#include <vector>

#include "Game/Scripts/Runtime/ColorSchemes/PropertyOverride.h"

namespace Game::Scripts::Runtime::ColorSchemes {

// The properties a scheme sets on one shared material.
struct MaterialOverride {
    Engine::Material* _material = nullptr;
    std::vector<std::shared_ptr<PropertyOverride<>>> _propertyOverrides;

    // Writes every override into the material; without a material, nothing.
    void Apply() const;
    // Reads every override's value back from the material.
    void LoadValues();
};

} // namespace Game::Scripts::Runtime::ColorSchemes
