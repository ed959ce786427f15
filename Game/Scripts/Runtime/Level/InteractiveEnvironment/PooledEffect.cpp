#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/PooledEffect.h"

#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/UniversalPoolObject.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

void PlayPooledEffect(
    const Tavrin::Pooling::Runtime::PoolObjectReference<Tavrin::Pooling::Runtime::PoolableParticle>& effect,
    Engine::Vector3 at) {
    if (!effect.IsValid()) {
        return;
    }
    if (!effect.Pool()->IsBuilt()) {
        effect.Pool()->Init();
    }
    if (Tavrin::Pooling::Runtime::PoolableParticle* fx = effect.Get()) {
        fx->GetTransform().SetPosition(at);
        if (Engine::ParticleSystem* system = fx->ParticleSystem()) {
            system->Play();
        }
    }
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
