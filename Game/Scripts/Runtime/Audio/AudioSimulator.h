#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Runtime/Audio/SoundVolumeByDistanceModifire.h"

namespace Engine {
class AudioSource;
class Component;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Audio {

// A series of short sounds played as a routine on a component: a burst of steps spread over a tick,
// then a pause, repeated until stopped; optionally with the playing step's volume following the
// distance between two moving points.
class AudioSimulator {
public:
    using PositionGetter = std::function<Engine::Vector3()>;

    void BeginSimulation(Engine::Component* engine, Engine::RoutineHandle& simulation) const;
    void BeginSimulation(Engine::Component* engine, PositionGetter getRefPosition,
                         PositionGetter getTargetPosition, Engine::RoutineHandle& simulation,
                         Engine::RoutineHandle& trackingPosition) const;

    Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>& Sound() { return _sound; }
    Tavrin::Core::Runtime::Optional<float>& StartDelay() { return _startDelay; }
    float TickDuration() const { return _tickDuration; }
    void SetTickDuration(float seconds) { _tickDuration = seconds; }
    int OneStepCounts() const { return _oneStepCounts; }
    void SetOneStepCounts(int count) { _oneStepCounts = count; }
    float BetweenTickPause() const { return _betweenTickPause; }
    void SetBetweenTickPause(float seconds) { _betweenTickPause = seconds; }
    Tavrin::Core::Runtime::Optional<SoundVolumeByDistanceModifire>& VolumeByDistance() {
        return _volumeByDistance;
    }

    static void Reflect(Engine::TypeBuilder<AudioSimulator>& type);

private:
    struct Tracking;
    using SourceCallback = std::function<void(Engine::AudioSource*)>;

    Engine::RoutineHandle StartSteps(Engine::Component* engine, SourceCallback onSource) const;

    Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData> _sound;
    /// Seconds before the first step, when enabled.
    Tavrin::Core::Runtime::Optional<float> _startDelay;
    /// Seconds one burst covers.
    float _tickDuration = 0.5f;
    /// Steps per burst.
    int _oneStepCounts = 2;
    /// Seconds of silence after each burst.
    float _betweenTickPause = 0.25f;
    Tavrin::Core::Runtime::Optional<SoundVolumeByDistanceModifire> _volumeByDistance;
};

} // namespace Game::Scripts::Runtime::Audio
