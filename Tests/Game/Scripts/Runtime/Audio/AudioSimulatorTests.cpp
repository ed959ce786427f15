/*
 * Exercises a simulator that invokes a sound event in a repeating rhythm, and the volume rules
 * that can go with it. The fixture wires the simulator to one event and stores the engine time of
 * each invocation, so the rhythm tests compare lists of times rather than listen to sound. A test
 * sets the simulator up, starts it on a host component, steps the runtime in fixed frames and then
 * reads that list. The volume rules are checked on their own, then with an audio manager whose
 * last played source is followed through a moving target position.
 */
#include <cmath>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"
#include "Engine/TestSupport.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystemsInitializer.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystemsProjectSettings.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEvent.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioManager.h"
#include "Game/Scripts/Runtime/Audio/AudioSimulator.h"

using namespace Engine;
using namespace Game::Scripts::Runtime::Audio;
using Tavrin::Core::Runtime::Audio::AudioEvent;

namespace {

class Host : public Component {};

class AudioSimulatorTest : public EngineTests::RuntimeTest {
protected:
    AudioSimulatorTest() {
        event = runtime.Assets().Create<AudioEvent>("Step");
        simulator.Sound().SetReference(event);
        // Time is read when the event fires, so each entry is the engine time of the frame in
        // which the step was played.
        event->Invoked().Subscribe(this, [this] { times.push_back(static_cast<float>(Time::Now())); });
        host = SceneObject::Create("host")->AddComponent<Host>();
    }
    // Runs until the time is past seconds, in frames of 0.05 s.
    void RunFor(float seconds) {
        // The limit is a point on the engine clock, not a duration. The small margin absorbs
        // rounding in the summed frame times: a clock at 1.89999 counts as 1.9 instead of costing
        // one more frame, which could add a step.
        while (Time::Now() < seconds - 1e-4) {
            runtime.Step(0.05f);
        }
    }
    AudioEvent* event = nullptr;
    AudioSimulator simulator;
    Host* host = nullptr;
    std::vector<float> times;
};

void ExpectTimes(const std::vector<float>& actual, const std::vector<float>& expected) {
    // Extra times are allowed because the loop compares just the leading entries; a test that
    // needs an exact count checks the size itself. A failure here leaves this helper, not the
    // calling test.
    ASSERT_GE(actual.size(), expected.size());
    const float t0 = actual.front();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Steps can fire no finer than a frame, so each may be off by one 0.05 s frame plus a
        // little rounding.
        EXPECT_NEAR(actual[i] - t0, expected[i], 0.051f) << "step " << i;
    }
}

TEST_F(AudioSimulatorTest, DefaultsPlayTwoStepsThenPause) {
    RoutineHandle steps;
    simulator.BeginSimulation(host, steps);
    RunFor(1.9f);
    // Steps of a pair lie 0.25 s apart and the next pair starts 0.5 s after the second step, so
    // the pattern repeats every 0.75 s. The seventh step would come 2.25 s after the first, beyond
    // the 1.9 s run.
    ExpectTimes(times, {0, 0.25f, 0.75f, 1.0f, 1.5f, 1.75f});
    EXPECT_EQ(times.size(), 6u);
    host->StopRoutine(steps);
    const std::size_t before = times.size();
    // Since the limit is absolute, this adds about 1.1 s, long enough for more steps if the
    // routine were still alive.
    RunFor(3);
    EXPECT_EQ(times.size(), before);
}

TEST_F(AudioSimulatorTest, StartDelayShiftsEveryStep) {
    simulator.StartDelay() = Tavrin::Core::Runtime::Optional<float>(0.3f);
    const float start = static_cast<float>(Time::Now());
    RoutineHandle steps;
    simulator.BeginSimulation(host, steps);
    // With the delay the steps fall at about 0.3, 0.55 and 1.05 s; the fourth would be due near
    // 1.3 s, after the run.
    RunFor(1.2f);
    ASSERT_FALSE(times.empty());
    EXPECT_NEAR(times.front() - start, 0.3f, 0.051f);
    ExpectTimes(times, {0, 0.25f, 0.75f});
}

TEST_F(AudioSimulatorTest, NoStepsOrNoWaitsNeverSpinWithinAFrame) {
    struct Case {
        int steps;
        float tick, pause;
        std::size_t maxPerFrame;
    } cases[] = {{0, 0.5f, 0.25f, 0}, {0, 0, 0, 0}, {2, 0, 0, 1}, {3, 0.3f, 0, 1}};
    for (const Case& c : cases) {
        times.clear();
        simulator.SetOneStepCounts(c.steps);
        simulator.SetTickDuration(c.tick);
        simulator.SetBetweenTickPause(c.pause);
        RoutineHandle steps;
        simulator.BeginSimulation(host, steps);
        for (int f = 0; f < 10; ++f) {
            const std::size_t before = times.size();
            runtime.Step(0.05f);
            // The limit is raised to at least 1, so for the zero-step rows the real check is the
            // one for an empty list after the frames.
            EXPECT_LE(times.size() - before, std::max<std::size_t>(c.maxPerFrame, 1))
                << c.steps << " " << c.tick;
        }
        if (c.steps == 0) {
            EXPECT_TRUE(times.empty());
        } else {
            EXPECT_FALSE(times.empty());
        }
        // The simulator and the time list are shared by the rows, so a routine left running would
        // add its steps to the next row's counts.
        host->StopRoutine(steps);
    }
}

TEST(SoundVolumeByDistanceTest, VolumeFallsLinearlyBetweenTheRadii) {
    SoundVolumeByDistanceModifire modifier;
    struct Case {
        // The expected values imply full volume up to distance 1 and silence from 10. Halfway, 5.5
        // gives (10 - 5.5) / 9 = 0.5.
        float distance, volume;
    } cases[] = {{0, 1}, {1, 1}, {5.5f, 0.5f}, {10, 0}, {30, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(modifier.VolumeAt(c.distance), c.volume, 1e-6f) << c.distance;
    }
    // Equal radii leave a span of zero width, where a plain interpolation would divide by zero.
    // The lower end of the volume range is expected on both sides of the radius and on it.
    modifier.SetMinMaxRadius({4, 4});
    modifier.SetVolumeRange({0.2f, 0.9f});
    for (float d : {0.0f, 4.0f, 100.0f}) {
        EXPECT_EQ(modifier.VolumeAt(d), 0.2f);
    }
}

TEST_F(AudioSimulatorTest, FullFormFollowsTheDistanceOfThePlayingSource) {
    auto* speaker = SceneObject::Create("speaker")->AddComponent<AudioSource>();
    speaker->SetPlayOnCreate(false);
    SoundVolumeByDistanceModifire modifier;
    simulator.VolumeByDistance() = Tavrin::Core::Runtime::Optional<SoundVolumeByDistanceModifire>(modifier);
    float distance = 5.5f;
    RoutineHandle steps, tracking;
    // Positions are passed as callables, and the second captures the distance by reference, so a
    // later change to the variable is seen without starting the simulation again.
    simulator.BeginSimulation(
        host, [] { return Vector3(0); }, [&] { return Vector3(distance, 0, 0); }, steps, tracking);
    EXPECT_FALSE(tracking.IsNone());
    Frames(1);
    // No audio manager plays here: there is no source to follow and nothing fails.
    EXPECT_FALSE(times.empty());

    SoundVolumeByRefPositionModifire byRef;
    auto* listener = SceneObject::Create("listener")->AddComponent<Host>();
    listener->GetTransform().SetPosition({0, 0, 10});
    byRef.Calculate(speaker, Vector3(0, 0, 4.5f));
    EXPECT_EQ(speaker->Volume(), 1) << "no reference: left alone";
    byRef.Reference().SetDirectReference(listener);
    // The listener stands at z = 10 and the point at z = 4.5, so the distance is 5.5 and the
    // default falloff gives 0.5.
    byRef.Calculate(speaker, Vector3(0, 0, 4.5f));
    EXPECT_NEAR(speaker->Volume(), 0.5f, 1e-6f);
}

// With the audio manager playing the steps: the played source follows the moving target until its
// clip ends.
TEST_F(AudioSimulatorTest, TrackingFollowsThePlayingSourceAtTheEndOfEachFrame) {
    auto* mixer = runtime.Assets().Create<AudioMixer>("Mixer");
    AudioMixerGroup* sfx = mixer->AddGroup("SFX");
    std::vector<AudioClip*> clips{AudioClip::Create("click", 0.5f)};
    event->SetClips(clips);
    event->Preset.SetMixerGroup(sfx);
    auto* model = runtime.Assets().Create<Tavrin::MVVM::Runtime::DataModel>("Sounds");
    model->AddMember(event);
    auto* manager = runtime.Assets().Create<Tavrin::Core::Runtime::Audio::AudioManager>("AudioManager");
    manager->Mixer() = mixer;
    manager->Groups() = {sfx};
    manager->DataModelsWithEvents() = {model};
    // The chain is complete before the subsystems are spawned: clip and mixer group on the event,
    // event in the model, model in the manager, manager in the settings.
    runtime.Assets().Create<Tavrin::Common::Runtime::SubSystemsProjectSettings>("SubSystems")->SubSystems() =
        {manager};
    Tavrin::Common::Runtime::SubSystemsInitializer::SpawnInstance();
    Frames(1);

    simulator.VolumeByDistance() =
        Tavrin::Core::Runtime::Optional<SoundVolumeByDistanceModifire>(SoundVolumeByDistanceModifire());
    float distance = 5.5f;
    RoutineHandle steps, tracking;
    simulator.BeginSimulation(
        host, [] { return Vector3(0); }, [&] { return Vector3(distance, 0, 0); }, steps, tracking);
    // No frame has run since the call above, so a source here means the first step was played
    // inside BeginSimulation itself.
    AudioSource* played = Tavrin::Core::Runtime::Audio::AudioManager::LastAudioSource();
    ASSERT_NE(played, nullptr);
    EXPECT_NEAR(played->Volume(), 0.5f, 1e-5f) << "set at once from the distance";
    // Distance 1 is the inner radius, where the volume is full, so the value must climb from 0.5
    // to 1 within one frame.
    distance = 1;
    runtime.Step(0.05f);
    EXPECT_NEAR(played->Volume(), 1, 1e-5f) << "followed at the end of the frame";
}

TEST_F(AudioSimulatorTest, SimpleFormStartsNoTracking) {
    simulator.VolumeByDistance() =
        Tavrin::Core::Runtime::Optional<SoundVolumeByDistanceModifire>(SoundVolumeByDistanceModifire());
    // The optional still holds a modifier; the flag alone must keep the tracking routine from
    // starting, although the form that takes positions is called.
    simulator.VolumeByDistance().Enabled = false;
    RoutineHandle steps, tracking;
    simulator.BeginSimulation(
        host, [] { return Vector3(0); }, [] { return Vector3(0); }, steps, tracking);
    EXPECT_TRUE(tracking.IsNone());
}

} // namespace
