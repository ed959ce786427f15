#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Runtime::GameObservers {

class GameObserversManager;

// Base of the components that react to the level lifecycle. The manager above them calls these in
// hierarchy order; observers do not call each other.
class GameObserver : public Engine::Component {
public:
    GameObserversManager* ObserversManager() const { return _observersManager; }

    // Remembers the manager, then runs the observer's own set-up.
    void Init(GameObserversManager* manager) {
        _observersManager = manager;
        Init();
    }

    // Runs after every observer's Init.
    virtual void LateInit() {}
    virtual void OnBeforeLevelUnload() {}
    virtual void OnBeforeLevelLoad() {}
    virtual void OnAfterLevelLoad() {}
    virtual void OnLevelStarted() {}
    // May come twice for one failure (from the sections manager, then from the game-events model).
    virtual void OnLevelFailed() {}
    virtual void OnBeforeLevelCompletion() {}
    virtual void OnAfterLevelCompletion() {}

    static void Reflect(Engine::TypeBuilder<GameObserver>& type);

protected:
    virtual void Init() = 0;

private:
    GameObserversManager* _observersManager = nullptr;
};

} // namespace Game::Scripts::Runtime::GameObservers
