/*
 * Gives a particle text effect a random entry from its list, first on creation and then each time
 * its own particle system reports a stop.
 */
#include "Game/Scripts/Runtime/Effects/ParticleRandomText.h"

#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Sdk/Presentation/ParticleTextEffect.h"

namespace Game::Scripts::Runtime::Effects {

void ParticleRandomText::Reflect(Engine::TypeBuilder<ParticleRandomText>& type) {
    type.Name("Game.Scripts.Runtime.Effects.ParticleRandomText")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Engine::ParticleSystem>()
        .Requires<Sdk::Presentation::ParticleTextEffect>()
        .Field("_texts", &ParticleRandomText::_texts);
}
ENGINE_REFLECT_MEMBER(ParticleRandomText);

void ParticleRandomText::OnCreate() {
    if (auto* system = GetComponent<Engine::ParticleSystem>()) {
        // Asks the system to call back when it stops; OnParticleSystemStopped relies on this to
        // change the text.
        system->stopAction = Engine::ParticleStopAction::Callback;
    }
    ShowRandom();
}

void ParticleRandomText::OnParticleSystemStopped(Engine::ParticleSystem& system) {
    if (&system == GetComponent<Engine::ParticleSystem>()) {
        ShowRandom();
    }
}

void ParticleRandomText::ShowRandom() {
    auto* effect = GetComponent<Sdk::Presentation::ParticleTextEffect>();
    // An empty list leaves the effect's text as it is and avoids a draw from an empty range.
    if (!effect || _texts.empty()) {
        return;
    }
    // The index relies on Range excluding its upper bound: three texts give 0, 1 or 2. Draws are
    // independent, so a text can repeat.
    effect->SetText(
        _texts[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_texts.size())))]);
}

} // namespace Game::Scripts::Runtime::Effects
