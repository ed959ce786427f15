/*
 * Declares a component that joins a list of events to a list of effects, with no pairing between
 * the two: any event plays all effects. Only the two lists are reflected; the connections are
 * runtime state.
 */
#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}
namespace Sdk::Presentation {
class UIParticleImage;
}

namespace Game::Scripts::Runtime::UI {

// Plays its UI particle effects on each of its model events while enabled.
class MVVMUIParticlesInvoker : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<MVVMUIParticlesInvoker>& type);

    void OnEnable() override;
    void OnDisable() override;

    // Connections are made in OnEnable, so an event added while enabled is not heard until the
    // next enable.
    std::vector<Tavrin::MVVM::Runtime::Event<>>& Events() { return _events; }
    void SetEffects(const std::vector<Sdk::Presentation::UIParticleImage*>& effects);

private:
    void Play();

    std::vector<Tavrin::MVVM::Runtime::Event<>> _events;
    std::vector<Engine::Ref<Sdk::Presentation::UIParticleImage>> _particleEffects;

    Engine::ScopedConnections m_connections;
};

} // namespace Game::Scripts::Runtime::UI
