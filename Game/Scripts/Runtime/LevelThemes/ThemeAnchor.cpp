/*
 * Registers the anchor asset without fields of its own, since the theme code tells anchors apart
 * by their address alone.
 */
#include "Game/Scripts/Runtime/LevelThemes/ThemeAnchor.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::LevelThemes {

void ThemeAnchor::Reflect(Engine::TypeBuilder<ThemeAnchor>& type) {
    type.Name("Game.Scripts.Runtime.LevelThemes.ThemeAnchor")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Asset>();
}
ENGINE_REFLECT_MEMBER(ThemeAnchor);

} // namespace Game::Scripts::Runtime::LevelThemes
