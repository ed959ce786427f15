/*
 * Counts particles while playing, turning rate times elapsed time into whole particles on each
 * update. Stopping keeps the count; only Clear returns it to zero.
 */
#include "Sdk/Presentation/UIParticleImage.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Sdk::Presentation {

void UIParticleImage::Reflect(Engine::TypeBuilder<UIParticleImage>& type) {
    type.Name("Sdk.Presentation.UIParticleImage")
        .Module("Sdk.Presentation")
        .Base<Engine::Component>()
        .Field("rateOverTime", &UIParticleImage::rateOverTime)
        .Field("playOnEnable", &UIParticleImage::playOnEnable)
        .Field("attractorTarget", &UIParticleImage::attractorTarget);
}
ENGINE_REFLECT_MEMBER(UIParticleImage);

void UIParticleImage::Play() {
    if (m_playing) {
        return;
    }
    m_playing = true;
    m_carry = 0;
    ++m_starts;
    // Raised last, so a listener already sees the playing state and the new start count.
    started();
}

void UIParticleImage::Stop() {
    m_playing = false;
}

void UIParticleImage::Clear() {
    m_particles = 0;
    m_carry = 0;
}

void UIParticleImage::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void UIParticleImage::OnUpdate() {
    if (!m_playing) {
        return;
    }
    // The fraction is carried over: at rate 10 and 0.016 s a frame, six updates add nothing, then
    // the seventh reaches 1.12, adds one and keeps 0.12.
    m_carry += rateOverTime * Engine::Time::Delta();
    const float whole = std::floor(m_carry);
    m_particles += static_cast<int>(whole);
    m_carry -= whole;
}

} // namespace Sdk::Presentation
