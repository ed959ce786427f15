/*
 * Stops and clears the particle image on the same object whenever this component is disabled, so
 * the next enable does not begin with old particles.
 */
#include "Game/Scripts/Runtime/Effects/UIParticleOnDisableCleaner.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Sdk/Presentation/UIParticleImage.h"

namespace Game::Scripts::Runtime::Effects {

void UIParticleOnDisableCleaner::Reflect(Engine::TypeBuilder<UIParticleOnDisableCleaner>& type) {
    type.Name("Game.Scripts.Runtime.Effects.UIParticleOnDisableCleaner")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Sdk::Presentation::UIParticleImage>();
}
ENGINE_REFLECT_MEMBER(UIParticleOnDisableCleaner);

void UIParticleOnDisableCleaner::OnDisable() {
    if (auto* image = GetComponent<Sdk::Presentation::UIParticleImage>()) {
        // Stopped before the clear, so that emission cannot refill what has just been emptied.
        image->Stop();
        image->Clear();
    }
}

} // namespace Game::Scripts::Runtime::Effects
