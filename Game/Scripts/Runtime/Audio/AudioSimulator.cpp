/*
 * Plays bursts of sound steps as an endless routine and can run a second one that keeps the volume
 * in line with distance. StartSteps copies the settings into the step routine, which reports the
 * audio source of each step to a callback. With distance tracking on, the callback stores that
 * source in shared state, and the tracking routine reads it at the end of each frame. Both
 * routines loop without an exit of their own, so the caller needs the returned handles to stop
 * them.
 */
#include "Game/Scripts/Runtime/Audio/AudioSimulator.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioManager.h"

namespace Game::Scripts::Runtime::Audio {

using AudioEventData = Tavrin::Core::Runtime::Audio::AudioEventData;

void AudioSimulator::Reflect(Engine::TypeBuilder<AudioSimulator>& type) {
    type.Name("Game.Scripts.Runtime.Audio.AudioSimulator")
        .Module("Game")
        .Field("_sound", &AudioSimulator::_sound)
        .Field("_startDelay", &AudioSimulator::_startDelay)
        .Field("_tickDuration", &AudioSimulator::_tickDuration)
        .Field("_oneStepCounts", &AudioSimulator::_oneStepCounts)
        .Field("_betweenTickPause", &AudioSimulator::_betweenTickPause)
        .Field("_volumeByDistance", &AudioSimulator::_volumeByDistance);
}
ENGINE_REFLECT_MEMBER(AudioSimulator);

// The source the steps played last, shared by the step and the tracking routines.
struct AudioSimulator::Tracking {
    Engine::Ref<Engine::AudioSource> source;
};

namespace {

// A wait of no time still waits a frame, so a routine of zero waits never spins inside one frame.
Engine::Wait::Awaiter WaitFor(float seconds) {
    return seconds > 0 ? Engine::Wait::Seconds(seconds) : Engine::Wait::NextFrame();
}

// A copy of the simulator's settings, taken at the start. Changing the tick, step count or pause
// later does not alter a routine already running.
struct StepSettings {
    Tavrin::MVVM::Runtime::Event<AudioEventData> sound;
    bool delayed = false;
    float delay = 0;
    float stepWait = 0;
    int steps = 0;
    float pause = 0;
};

// Parameters are taken by value because the coroutine outlives the call that starts it; references
// could dangle after the first wait. With a tick of 0.5, 2 steps and a pause of 0.25, steps fall
// at about 0 and 0.25 seconds and the next burst begins at 0.75.
Engine::Routine Steps(StepSettings s, std::function<void(Engine::AudioSource*)> onSource) {
    if (s.delayed) {
        co_await WaitFor(s.delay);
    }
    for (;;) {
        for (int i = 0; i < s.steps; ++i) {
            s.sound.Invoke();
            // Read straight after the sound is invoked, before any wait, since another sound
            // played in between could become the last source.
            onSource(Tavrin::Core::Runtime::Audio::AudioManager::LastAudioSource());
            co_await WaitFor(s.stepWait);
        }
        co_await WaitFor(s.pause);
    }
}

// keep holds the shared state the source pointer lives in for as long as the routine runs.
Engine::Routine Track([[maybe_unused]] std::shared_ptr<void> keep, Engine::Ref<Engine::AudioSource>* source,
                      SoundVolumeByDistanceModifire modifier, AudioSimulator::PositionGetter getRef,
                      AudioSimulator::PositionGetter getTarget) {
    for (;;) {
        co_await Engine::Wait::EndOfFrame();
        Engine::AudioSource* s = source->Get();
        if (!s) {
            source->Reset();
            continue;
        }
        if (s->IsPlaying()) {
            modifier.Calculate(s, glm::distance(getRef(), getTarget()));
        } else {
            // Forgets a finished source, so a sound that later plays on it keeps its own volume.
            // The next step's callback fills the slot again.
            source->Reset();
        }
    }
}

} // namespace

Engine::RoutineHandle AudioSimulator::StartSteps(Engine::Component* engine, SourceCallback onSource) const {
    if (!engine) {
        throw Engine::ArgumentNullError("engine");
    }
    StepSettings s;
    s.sound = _sound;
    s.delayed = _startDelay.Enabled;
    s.delay = _startDelay.Value;
    // A negative count is treated as zero: the routine then only waits out the pauses and plays
    // nothing.
    s.steps = _oneStepCounts > 0 ? _oneStepCounts : 0;
    // With no steps there is nothing to spread over the tick.
    s.stepWait = s.steps > 0 ? _tickDuration / static_cast<float>(s.steps) : 0;
    s.pause = _betweenTickPause;
    return engine->StartRoutine(Steps(std::move(s), std::move(onSource)));
}

void AudioSimulator::BeginSimulation(Engine::Component* engine, Engine::RoutineHandle& simulation) const {
    // Steps calls its callback without testing it, so a function that does nothing is passed
    // instead of an empty one.
    simulation = StartSteps(engine, [](Engine::AudioSource*) {});
}

void AudioSimulator::BeginSimulation(Engine::Component* engine, PositionGetter getRefPosition,
                                     PositionGetter getTargetPosition, Engine::RoutineHandle& simulation,
                                     Engine::RoutineHandle& trackingPosition) const {
    auto tracking = std::make_shared<Tracking>();
    const bool follow = _volumeByDistance.Enabled;
    const SoundVolumeByDistanceModifire modifier = _volumeByDistance.Value;
    // A null engine throws in here, before either handle is assigned and before engine is used
    // below.
    simulation = StartSteps(
        engine, [tracking, follow, modifier, getRefPosition, getTargetPosition](Engine::AudioSource* source) {
            tracking->source.Reset(source);
            if (follow && source) {
                // Sets the volume as the step starts, since the tracking routine would correct it
                // only at the end of the frame.
                modifier.Calculate(source, glm::distance(getRefPosition(), getTargetPosition()));
            }
        });
    // Clears any earlier handle, so without tracking the caller does not keep a stale one.
    trackingPosition = {};
    if (follow) {
        // Moving the getters is fine here because the step callback captured its own copies.
        trackingPosition = engine->StartRoutine(Track(
            tracking, &tracking->source, modifier, std::move(getRefPosition), std::move(getTargetPosition)));
    }
}

} // namespace Game::Scripts::Runtime::Audio
