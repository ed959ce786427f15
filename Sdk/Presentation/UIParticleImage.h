#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Sdk::Presentation {

// A particle effect drawn inside the canvas UI. Headless it counts its particles by its rate and
// keeps its attractor target.
class UIParticleImage : public Engine::Component {
public:
    /// Particles per second while playing.
    float rateOverTime = 10;
    bool playOnEnable = true;
    /// Where the particles fly to; none lets them drift.
    Engine::Ref<Engine::Transform> attractorTarget;

    void Play();
    void Stop();
    void Clear();
    bool IsPlaying() const { return m_playing; }
    int ParticleCount() const { return m_particles; }
    // How many times it started playing.
    int StartCount() const { return m_starts; }

    // Raised each time it starts playing.
    Engine::Signal<> started;

    void OnEnable() override;
    void OnUpdate() override;

    static void Reflect(Engine::TypeBuilder<UIParticleImage>& type);

private:
    bool m_playing = false;
    int m_particles = 0;
    int m_starts = 0;
    float m_carry = 0;
};

} // namespace Sdk::Presentation
