#include "Game/Scripts/Runtime/Level/Actors/Cage.h"

namespace Game::Scripts::Runtime::Level {

void Cage::Reflect(Engine::TypeBuilder<Cage>& type) {
    type.Name("Game.Scripts.Runtime.Level.Cage").Module("Game.Scripts.Runtime").Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(Cage);

void Cage::DestructCage() {
    if (_destructed) {
        return;
    }
    _destructed = true;
    Destructed.Raise();
}

} // namespace Game::Scripts::Runtime::Level
