#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}
namespace Tavrin::Components::Runtime {
class Menu;
}
namespace Tavrin::SceneManagement::Runtime {
class WorldGraphManager;
}

namespace Game::Scripts::Runtime::UI {

// When its menu opens, opens the menu of the entry for the world graph manager in use, else the
// default one.
class WorldGraphMenuSelector : public Engine::Component {
public:
    struct DefaultEntry {
        Engine::Ref<Tavrin::Components::Runtime::Menu> _menu;
    };
    struct Entry {
        Engine::Ref<Tavrin::Components::Runtime::Menu> _menu;
        Engine::Ref<Tavrin::SceneManagement::Runtime::WorldGraphManager> _worldGraphManager;
    };

    static void Reflect(Engine::TypeBuilder<WorldGraphMenuSelector>& type);

    // The menu's object is active exactly while it is open.
    void OnEnable() override;

    void SetDefault(Tavrin::Components::Runtime::Menu* menu) { _defaultEntry._menu.Reset(menu); }
    std::vector<Entry>& Entries() { return _entries; }

private:
    DefaultEntry _defaultEntry;
    std::vector<Entry> _entries;
};

} // namespace Game::Scripts::Runtime::UI
