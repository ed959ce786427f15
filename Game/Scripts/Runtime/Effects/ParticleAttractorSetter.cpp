/*
 * Copies a referenced transform into the particle image's attractor. This happens once on enable
 * and, if tracking is switched on and bound, again whenever the tracked property changes.
 */
#include "Game/Scripts/Runtime/Effects/ParticleAttractorSetter.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Sdk/Presentation/UIParticleImage.h"

namespace Game::Scripts::Runtime::Effects {

void ParticleAttractorSetter::Reflect(Engine::TypeBuilder<ParticleAttractorSetter>& type) {
    type.Name("Game.Scripts.Runtime.Effects.ParticleAttractorSetter")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Sdk::Presentation::UIParticleImage>()
        .Field("_targetPosition", &ParticleAttractorSetter::_targetPosition)
        .Field("_trackChangingProperty", &ParticleAttractorSetter::_trackChangingProperty);
}
ENGINE_REFLECT_MEMBER(ParticleAttractorSetter);

void ParticleAttractorSetter::Apply() {
    if (auto* image = GetComponent<Sdk::Presentation::UIParticleImage>()) {
        image->attractorTarget.Reset(_targetPosition.Reference());
    }
}

void ParticleAttractorSetter::OnEnable() {
    // Applied without waiting for a change, so the target is set even when tracking is off.
    Apply();
    if (_trackChangingProperty.Enabled && _trackChangingProperty.Value.HasReference()) {
        _trackChangingProperty.Value.VoidValueChanged().Subscribe<&ParticleAttractorSetter::Apply>(this);
        // Remembers that a subscription was made, so OnDisable does not depend on the Enabled
        // setting, which may have changed by then.
        m_subscribed = true;
    }
}

void ParticleAttractorSetter::OnDisable() {
    // A reference that is gone has no event to leave; the flag is cleared either way, ready for
    // the next enable.
    if (m_subscribed && _trackChangingProperty.Value.HasReference()) {
        _trackChangingProperty.Value.VoidValueChanged().Unsubscribe<&ParticleAttractorSetter::Apply>(this);
    }
    m_subscribed = false;
}

} // namespace Game::Scripts::Runtime::Effects
