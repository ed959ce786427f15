/*
 * Dresses a level in a theme by filling its anchor objects with prefab instances and then applying
 * the colour scheme. The theme asset holds only data; the places to fill come from the static
 * registry in ThemeAnchorObject, so only anchor objects registered at the time of the call are
 * served. Reflection for the theme, its anchor entries and the theme container is set up here too.
 */
#include "Game/Scripts/Runtime/LevelThemes/LevelTheme.h"

#include "Engine/Content/Prefab.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Texture.h"
#include "Game/Scripts/Runtime/ColorSchemes/ColorScheme.h"
#include "Game/Scripts/Runtime/LevelThemes/ThemeAnchor.h"
#include "Game/Scripts/Runtime/LevelThemes/ThemeAnchorObject.h"

namespace Game::Scripts::Runtime::LevelThemes {

ENGINE_REFLECT(LevelTheme::AnchorData) {
    type.Name("Game.Scripts.Runtime.LevelThemes.LevelTheme.AnchorData")
        .Module("Game.Scripts.Runtime")
        .Field("Anchor", &LevelTheme::AnchorData::Anchor)
        .Field("Prefabs", &LevelTheme::AnchorData::Prefabs);
}

ENGINE_REFLECT(LevelThemeContainer) {
    type.Name("Game.Scripts.Runtime.LevelThemes.LevelThemeContainer")
        .Module("Game.Scripts.Runtime")
        .Field("Group", &LevelThemeContainer::Group)
        .Field("LevelThemes", &LevelThemeContainer::LevelThemes);
}

void LevelTheme::Reflect(Engine::TypeBuilder<LevelTheme>& type) {
    type.Name("Game.Scripts.Runtime.LevelThemes.LevelTheme")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Asset>()
        .Field("_icon", &LevelTheme::_icon)
        .Field("_colorScheme", &LevelTheme::_colorScheme)
        .Field("_anchorDatas", &LevelTheme::_anchorDatas);
}
ENGINE_REFLECT_MEMBER(LevelTheme);

void LevelTheme::ApplyTheme() const {
    // Has to come before the loop: it switches off every child present, and would hide the new
    // instances if it ran later.
    ThemeAnchorObject::DisableAll();
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // The objects are looked up afresh for each entry, so one that registers during an earlier
    // entry is served by a later entry for its anchor. An entry with a null anchor places nothing,
    // as null is never registered.
    for (const AnchorData& data : _anchorDatas) {
        // Instances may bring anchor objects of their own; only the ones there before get this theme.
        const std::vector<ThemeAnchorObject*> objects = ThemeAnchorObject::ObjectsOf(data.Anchor);
        // Walks a copy of the set, because an anchor object registering during Instantiate could
        // reallocate the registry's own vector.
        for (const Engine::Prefab* prefab : data.Prefabs) {
            if (!prefab) {
                continue;
            }
            for (ThemeAnchorObject* object : objects) {
                runtime.Instantiate(*prefab, &object->Owner());
            }
        }
    }
    if (_colorScheme) {
        _colorScheme->ApplySchemeMaterials();
    }
}

} // namespace Game::Scripts::Runtime::LevelThemes
