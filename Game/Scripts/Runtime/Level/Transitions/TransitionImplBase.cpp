#include "Game/Scripts/Runtime/Level/Transitions/TransitionImplBase.h"

namespace Game::Scripts::Runtime::Level::Transitions {

void TransitionImplBase::Reflect(Engine::TypeBuilder<TransitionImplBase>& type) {
    type.Name("Game.Scripts.Runtime.Level.Transitions.TransitionImplBase")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Reflectable>()
        .Field("_speed", &TransitionImplBase::_speed)
        .Field("_endPoint", &TransitionImplBase::_endPoint);
}
ENGINE_REFLECT_MEMBER(TransitionImplBase);

} // namespace Game::Scripts::Runtime::Level::Transitions
