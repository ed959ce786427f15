#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Runtime/ColorSchemes/ColorScheme.h"

namespace Game::Scripts::Runtime::ColorSchemes {

// Puts a scheme's materials (not its fog) on when enabled.
class ColorSchemesManager : public Engine::Component {
public:
    ColorScheme* Scheme() const { return _scheme; }
    void SetScheme(ColorScheme* scheme) { _scheme = scheme; }

    void OnEnable() override;

    static void Reflect(Engine::TypeBuilder<ColorSchemesManager>& type);

private:
    ColorScheme* _scheme = nullptr;
};

} // namespace Game::Scripts::Runtime::ColorSchemes
