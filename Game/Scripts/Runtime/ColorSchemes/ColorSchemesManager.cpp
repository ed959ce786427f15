/*
 * Applies the assigned scheme's materials each time the component is enabled.
 */
#include "Game/Scripts/Runtime/ColorSchemes/ColorSchemesManager.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::ColorSchemes {

void ColorSchemesManager::Reflect(Engine::TypeBuilder<ColorSchemesManager>& type) {
    type.Name("Game.Scripts.Runtime.ColorSchemes.ColorSchemesManager")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_scheme", &ColorSchemesManager::_scheme);
}
ENGINE_REFLECT_MEMBER(ColorSchemesManager);

void ColorSchemesManager::OnEnable() {
    // SetScheme only stores the pointer, so a scheme set while enabled shows at the next OnEnable.
    // With none set, the materials stay as they are.
    if (_scheme) {
        _scheme->ApplySchemeMaterials();
    }
}

} // namespace Game::Scripts::Runtime::ColorSchemes
