#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

namespace Tavrin::SceneManagement::Runtime {
class WorldGraphManager;
}

namespace Game::Scripts::Runtime {
class LevelEventsDispatcher;
}

namespace Game::Scripts::Runtime::WorldsManagement {

// Switches between world graph managers, loading a manager's saved level behind the transition.
class WorldsManager : public Engine::Component {
public:
    void LoadManager(Tavrin::SceneManagement::Runtime::WorldGraphManager* manager);

    const std::vector<Tavrin::SceneManagement::Runtime::WorldGraphManager*>& LevelsManagers() const {
        return _levelsManagers;
    }

    static void Reflect(Engine::TypeBuilder<WorldsManager>& type);

private:
    /// The managers that may be loaded.
    std::vector<Tavrin::SceneManagement::Runtime::WorldGraphManager*> _levelsManagers;
    Engine::Ref<LevelEventsDispatcher> _levelEventsDispatcher;
};

} // namespace Game::Scripts::Runtime::WorldsManagement
