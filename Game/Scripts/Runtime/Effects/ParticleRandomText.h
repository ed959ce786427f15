#pragma once

#include <string>
#include <vector>

#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Effects {

// A particle word ("Wow!", "Nice!") that picks another of its texts each time it has played.
class ParticleRandomText : public Engine::Component, public Engine::IParticleStopListener {
public:
    void OnCreate() override;
    void OnParticleSystemStopped(Engine::ParticleSystem& system) override;

    static void Reflect(Engine::TypeBuilder<ParticleRandomText>& type);

private:
    void ShowRandom();

    std::vector<std::string> _texts;
};

} // namespace Game::Scripts::Runtime::Effects
