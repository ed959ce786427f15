/*
 * Registers the abstract observer base with reflection, adding no fields: the manager pointer is
 * set by Init at run time.
 */
#include "Game/Scripts/Runtime/Observers/GameObserver.h"

namespace Game::Scripts::Runtime::GameObservers {

void GameObserver::Reflect(Engine::TypeBuilder<GameObserver>& type) {
    type.Name("Game.Scripts.Runtime.GameObservers.GameObserver")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(GameObserver);

} // namespace Game::Scripts::Runtime::GameObservers
