#include "Game/Scripts/Runtime/Level/Finish/FinishBehaviour.h"

namespace Game::Scripts::Runtime::Level::Finish {

void FinishBehaviour::Reflect(Engine::TypeBuilder<FinishBehaviour>& type) {
    type.Name("Game.Scripts.Runtime.Level.Finish.FinishBehaviour")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(FinishBehaviour);

Engine::Routine FinishBehaviour::Transition(Engine::Ref<Characters::Player> /*player*/, bool /*immediate*/) {
    co_return;
}

} // namespace Game::Scripts::Runtime::Level::Finish
