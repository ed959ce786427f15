#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::LevelThemes {

// Names a kind of place in levels where a theme puts its objects; an identity only.
class ThemeAnchor : public Engine::Asset {
public:
    static void Reflect(Engine::TypeBuilder<ThemeAnchor>& type);
};

} // namespace Game::Scripts::Runtime::LevelThemes
