#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Effects {

// Marks a particle system that the effects package attracts on its own; it needs nothing of code.
class AdvancedParticleAttractor : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<AdvancedParticleAttractor>& type);
};

} // namespace Game::Scripts::Runtime::Effects
