#include "Game/Scripts/Runtime/Level/Transitions/SectionTransition.h"

namespace Game::Scripts::Runtime::Level::Transitions {

void SectionTransition::Reflect(Engine::TypeBuilder<SectionTransition>& type) {
    type.Name("Game.Scripts.Runtime.Level.Transitions.SectionTransition")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(SectionTransition);

} // namespace Game::Scripts::Runtime::Level::Transitions
