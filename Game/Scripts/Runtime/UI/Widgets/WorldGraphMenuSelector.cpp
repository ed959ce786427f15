/*
 * Picks one menu to open according to the world graph manager in use at the moment of enabling.
 * The default menu is the starting choice and the first entry with a matching manager replaces it.
 * The choice is made once per enable; a later change of manager is not followed.
 */
#include "Game/Scripts/Runtime/UI/Widgets/WorldGraphMenuSelector.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"

namespace Game::Scripts::Runtime::UI {

using Tavrin::Components::Runtime::Menu;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

ENGINE_REFLECT(WorldGraphMenuSelector::DefaultEntry) {
    type.Name("Game.Scripts.Runtime.UI.WorldGraphMenuSelector.DefaultEntry")
        .Field("_menu", &WorldGraphMenuSelector::DefaultEntry::_menu);
}
ENGINE_REFLECT(WorldGraphMenuSelector::Entry) {
    type.Name("Game.Scripts.Runtime.UI.WorldGraphMenuSelector.Entry")
        .Field("_menu", &WorldGraphMenuSelector::Entry::_menu)
        .Field("_worldGraphManager", &WorldGraphMenuSelector::Entry::_worldGraphManager);
}

void WorldGraphMenuSelector::Reflect(Engine::TypeBuilder<WorldGraphMenuSelector>& type) {
    type.Name("Game.Scripts.Runtime.UI.WorldGraphMenuSelector")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Menu>()
        .Field("_defaultEntry", &WorldGraphMenuSelector::_defaultEntry)
        .Field("_entries", &WorldGraphMenuSelector::_entries);
}
ENGINE_REFLECT_MEMBER(WorldGraphMenuSelector);

void WorldGraphMenuSelector::OnEnable() {
    WorldGraphManager* current = WorldGraphManager::CurrentManager();
    Menu* chosen = _defaultEntry._menu.Get();
    for (const Entry& entry : _entries) {
        // The null check matters: with no current manager, an entry whose manager reference is
        // empty would otherwise count as a match.
        if (current && entry._worldGraphManager.Get() == current) {
            // A matching entry wins even when its own menu is empty; then nothing opens, and the
            // default is not used instead.
            chosen = entry._menu.Get();
            break;
        }
    }
    if (chosen) {
        chosen->Open();
    }
}

} // namespace Game::Scripts::Runtime::UI
