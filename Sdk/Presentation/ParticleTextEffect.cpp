/*
 * Stores the current particle text and a bounded history of the texts given.
 */
#include "Sdk/Presentation/ParticleTextEffect.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Sdk::Presentation {

void ParticleTextEffect::Reflect(Engine::TypeBuilder<ParticleTextEffect>& type) {
    type.Name("Sdk.Presentation.ParticleTextEffect").Module("Sdk.Presentation").Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(ParticleTextEffect);

void ParticleTextEffect::SetText(std::string text) {
    m_text = text;
    // Dropping the oldest first keeps the list at 32: the 33rd text pushes out the first.
    if (m_shown.size() >= MaxShown) {
        m_shown.erase(m_shown.begin());
    }
    m_shown.push_back(std::move(text));
}

} // namespace Sdk::Presentation
