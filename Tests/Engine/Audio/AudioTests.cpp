/*
 * Checks the playback timing, play log and mixer parameters of audio sources by stepping a runtime
 * in frames of 0.25 s and then asking the source, the AudioSystem log or the mixer what happened.
 * The fixture gives each test one source with a one-second clip, so at pitch 1 the fourth frame
 * ends it. The expected timings rest on those two lengths, and changing either means working them
 * out again.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/TestSupport.h"

using namespace Engine;

namespace {

class AudioTest : public EngineTests::RuntimeTest {
protected:
    AudioTest() {
        clip = AudioClip::Create("shot", 1.0f);
        object = SceneObject::Create("Speaker");
        source = object->AddComponent<AudioSource>();
        // Turned off so that the plays a test sees come from its own calls; the source had no clip
        // yet when it was added.
        source->SetPlayOnCreate(false);
        source->SetClip(clip);
    }
    AudioClip* clip;
    SceneObject* object;
    AudioSource* source;
};

TEST_F(AudioTest, IsPlayingFollowsClipLengthOverPitchOnTheRealClock) {
    struct Case {
        float pitch;
        float timeScale;
        int framesPlaying; // frames of 0.25 s after which it still plays
    };
    // Playing time is the clip length over the size of the pitch: pitch 2 gives 1 / 2 = 0.5 s, so
    // one frame leaves it playing and the second ends it, while 0.5 gives 2 s and seven frames.
    // Scale 0 and pitch -1 match the first case, since neither the time scale nor the sign of the
    // pitch counts.
    for (const Case c : {Case{1, 1, 3}, Case{2, 1, 1}, Case{0.5f, 1, 7}, Case{1, 0, 3}, Case{-1, 1, 3}}) {
        Time::SetScale(c.timeScale);
        source->SetPitch(c.pitch);
        source->Play();
        int frames = 0;
        // The cap of 100 turns a source that never stops into a wrong count instead of a hang.
        while (source->IsPlaying() && frames < 100) {
            runtime.Step(0.25f);
            if (source->IsPlaying()) {
                ++frames;
            }
        }
        EXPECT_EQ(frames, c.framesPlaying) << "pitch " << c.pitch << " scale " << c.timeScale;
    }
    Time::SetScale(1);
}

TEST_F(AudioTest, LoopPausePitchZeroAndTime) {
    source->SetLoop(true);
    source->Play();
    // 1.25 s into a looping one-second clip wraps round to 0.25 s.
    Frames(5, 0.25f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.25f, 1e-5f);
    source->Pause();
    Frames(2, 0.25f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    EXPECT_NEAR(source->Time(), 0.25f, 1e-5f);
    source->UnPause();
    // Length over pitch has no value at 0; the source is expected to count as playing until Stop.
    source->SetPitch(0);
    Frames(10, 0.25f);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
    // Disabling stops; a source without clip never plays.
    source->SetPitch(1);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ListenerPauseHoldsSourcesAndDelayedPlayWaits) {
    AudioListener::SetPaused(true);
    source->Play();
    // Two seconds pass, twice the clip, yet the source still counts as playing because the
    // listener's pause holds it.
    Frames(8, 0.25f);
    EXPECT_TRUE(source->IsPlaying());
    AudioListener::SetPaused(false);
    source->PlayDelayed(0.5f);
    Frames(5, 0.25f); // 0.5 delay + 0.75 of the clip
    EXPECT_TRUE(source->IsPlaying());
    runtime.Step(0.25f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, LogRecordsPlaysWithGroupAndOneShots) {
    AudioMixer* mixer = runtime.Assets().Create<AudioMixer>("Main");
    AudioMixerGroup* master = mixer->AddGroup("Master");
    AudioMixerGroup* sfx = mixer->AddGroup("SFX", master);
    source->SetOutput(sfx);
    source->SetVolume(0.5f);
    source->Play();
    AudioClip* hit = AudioClip::Create("hit", 0.5f);
    source->PlayOneShot(hit, 0.5f);
    auto& log = runtime.System<AudioSystem>().Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].clip, "shot");
    EXPECT_EQ(log[0].source, "Speaker");
    EXPECT_EQ(log[0].group, "Master/SFX");
    EXPECT_TRUE(log[1].oneShot);
    // The source's volume times the one-shot's: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(log[1].volume, 0.25f);
    EXPECT_EQ(source->ActiveOneShots(), 1);
    // Two frames make 0.5 s, the whole length of hit.
    Frames(2, 0.25f);
    EXPECT_EQ(source->ActiveOneShots(), 0);
    EXPECT_EQ(source->Clip(), clip);
    // A group matches through its path, so Master also finds Master/SFX.
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 2u);
    EXPECT_EQ(mixer->FindMatchingGroups("Master/SFX").size(), 1u);
    // Play on creation.
    SceneObject* other = SceneObject::Create("Ambient");
    auto* ambient = other->AddComponent<AudioSource>();
    EXPECT_FALSE(ambient->IsPlaying()); // no clip when it was enabled
    EXPECT_EQ(runtime.System<AudioSystem>().CountPlays("shot"), 1);
}

TEST_F(AudioTest, MixerExposedParametersFromContent) {
    ASSERT_TRUE(runtime.Assets().LoadJson({{"mixer.json", nlohmann::json::parse(R"({"assets": [
        {"$type": "Engine.AudioMixerGroup", "guid": "g-master", "name": "Master"},
        {"$type": "Engine.AudioMixerGroup", "guid": "g-music", "name": "Music", "parent": "g-master"},
        {"$type": "Engine.AudioMixer", "guid": "m-main", "name": "Main", "groups": ["g-master", "g-music"],
         "exposedParameters": [{"name": "MusicVolume", "value": -5}]}]})")}}));
    auto* mixer = runtime.Assets().Find<AudioMixer>("m-main");
    ASSERT_NE(mixer, nullptr);
    float v = 0;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", v));
    EXPECT_FLOAT_EQ(v, -5);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", v));
    EXPECT_FLOAT_EQ(v, -80);
    // Clearing drops the value set at run time and brings back the -5 from the content.
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", v));
    EXPECT_FLOAT_EQ(v, -5);
    EXPECT_FALSE(mixer->SetFloat("Nope", 1));
    EXPECT_FALSE(mixer->GetFloat("Nope", v));
    ASSERT_EQ(mixer->Groups().size(), 2u);
    EXPECT_EQ(mixer->Groups()[1]->Mixer(), mixer);
    EXPECT_EQ(mixer->Groups()[1]->Path(), "Master/Music");
}

} // namespace
