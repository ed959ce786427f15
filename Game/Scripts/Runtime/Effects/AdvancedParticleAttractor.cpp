/*
 * Registers a component that has no fields or behaviour of its own; the registration names it for
 * reflection and declares that it requires a particle system on its object.
 */
#include "Game/Scripts/Runtime/Effects/AdvancedParticleAttractor.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/ParticleSystem.h"

namespace Game::Scripts::Runtime::Effects {

void AdvancedParticleAttractor::Reflect(Engine::TypeBuilder<AdvancedParticleAttractor>& type) {
    type.Name("Game.Scripts.Runtime.Effects.AdvancedParticleAttractor")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Engine::ParticleSystem>();
}
ENGINE_REFLECT_MEMBER(AdvancedParticleAttractor);

} // namespace Game::Scripts::Runtime::Effects
