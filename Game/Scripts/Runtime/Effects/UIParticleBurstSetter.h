#pragma once

#include <cstdint>

#include "Engine/Core/ScopedConnection.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Effects {

// Scales a UI particle burst by a share (a reward's size): each start emits that share of the
// authored rate, never less than the minimum.
class UIParticleBurstSetter : public Engine::Component {
public:
    float BaseRate() const { return m_baseRate; }

    void OnCreate() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<UIParticleBurstSetter>& type);

private:
    void OnStarted();

    Tavrin::MVVM::Runtime::ValueProvider<float> _percent{1.0f};
    Tavrin::Core::Runtime::Optional<float> _minPercent;

    float m_baseRate = 0;
    Engine::ScopedConnection m_started;
};

} // namespace Game::Scripts::Runtime::Effects
