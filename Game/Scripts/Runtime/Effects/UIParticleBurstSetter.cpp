/*
 * Rescales a particle image's emission rate each time the image starts. OnCreate stores the
 * authored rate and connects to the started event; OnStarted multiplies that stored rate by the
 * current share, and OnDestroy ends the connection.
 */
#include "Game/Scripts/Runtime/Effects/UIParticleBurstSetter.h"

#include <algorithm>

#include "Engine/Reflection/TypeBuilder.h"
#include "Sdk/Presentation/UIParticleImage.h"

namespace Game::Scripts::Runtime::Effects {

void UIParticleBurstSetter::Reflect(Engine::TypeBuilder<UIParticleBurstSetter>& type) {
    type.Name("Game.Scripts.Runtime.Effects.UIParticleBurstSetter")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Sdk::Presentation::UIParticleImage>()
        .Field("_percent", &UIParticleBurstSetter::_percent)
        .Field("_minPercent", &UIParticleBurstSetter::_minPercent);
}
ENGINE_REFLECT_MEMBER(UIParticleBurstSetter);

void UIParticleBurstSetter::OnCreate() {
    auto* image = GetComponent<Sdk::Presentation::UIParticleImage>();
    if (!image) {
        return;
    }
    // Read before the handler can overwrite it, so starts do not compound: an authored 40 at a
    // share of 0.5 gives 20 every time, not 20 and then 10.
    m_baseRate = image->rateOverTime;
    m_started = image->started.ConnectScoped([this] { OnStarted(); });
}

void UIParticleBurstSetter::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    m_started.Disconnect();
}

void UIParticleBurstSetter::OnStarted() {
    auto* image = GetComponent<Sdk::Presentation::UIParticleImage>();
    if (!image) {
        return;
    }
    float percent = _percent.Value();
    // With a minimum of 0.2, a share of 0.05 is raised to 0.2. Nothing here caps a share above 1.
    if (_minPercent.Enabled) {
        percent = std::max(percent, _minPercent.Value);
    }
    image->rateOverTime = percent * m_baseRate;
}

} // namespace Game::Scripts::Runtime::Effects
