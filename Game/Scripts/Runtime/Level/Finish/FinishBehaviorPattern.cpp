/*
 * Registers the abstract staging component with reflection and declares FinishBehaviour as
 * required, since that component is what starts both of its routines.
 */
#include "Game/Scripts/Runtime/Level/Finish/FinishBehaviorPattern.h"

#include "Game/Scripts/Runtime/Level/Finish/FinishBehaviour.h"

namespace Game::Scripts::Runtime::Level::Finish {

void FinishBehaviorPattern::Reflect(Engine::TypeBuilder<FinishBehaviorPattern>& type) {
    type.Name("Game.Scripts.Runtime.Level.Finish.FinishBehaviorPattern")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<FinishBehaviour>();
}
ENGINE_REFLECT_MEMBER(FinishBehaviorPattern);

} // namespace Game::Scripts::Runtime::Level::Finish
