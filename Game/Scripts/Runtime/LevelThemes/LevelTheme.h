#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {
class Prefab;
class Sprite;
} // namespace Engine

namespace Game::Scripts::Runtime::ColorSchemes {
class ColorScheme;
}

namespace Game::Scripts::Runtime::LevelThemes {

class ThemeAnchor;

// One look of a level: templates placed under the level's anchors and a colour scheme.
class LevelTheme : public Engine::Asset {
public:
    struct AnchorData {
        ThemeAnchor* Anchor = nullptr;
        std::vector<Engine::Prefab*> Prefabs;
    };

    Engine::Sprite* Icon() const { return _icon; }
    Game::Scripts::Runtime::ColorSchemes::ColorScheme* ColorScheme() const { return _colorScheme; }
    const std::vector<AnchorData>& AnchorDatas() const { return _anchorDatas; }

    // Authoring from code.
    void SetIcon(Engine::Sprite* icon) { _icon = icon; }
    void SetColorScheme(Game::Scripts::Runtime::ColorSchemes::ColorScheme* scheme) { _colorScheme = scheme; }
    void SetAnchorDatas(std::vector<AnchorData> datas) { _anchorDatas = std::move(datas); }

    // Switches the anchors' earlier children off, places each template under every object of its
    // anchor and puts the scheme's materials on; the fog is left to the caller.
    void ApplyTheme() const;

    static void Reflect(Engine::TypeBuilder<LevelTheme>& type);

private:
    Engine::Sprite* _icon = nullptr;
    Game::Scripts::Runtime::ColorSchemes::ColorScheme* _colorScheme = nullptr;
    std::vector<AnchorData> _anchorDatas;
};

// The themes of one remote group.
struct LevelThemeContainer {
    std::string Group;
    std::vector<LevelTheme*> LevelThemes;
};

} // namespace Game::Scripts::Runtime::LevelThemes
