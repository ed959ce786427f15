/*
 * Boots the shipped content, steps it until the first level is in, and follows one demo sound from
 * its event to the end of its playback. Invoking the event makes the audio manager play a source
 * owned by the SFX pool object, and later steps end the clip and return the source to the pool's
 * free list. The sound setting is then switched off to see the mixer volume follow. Steps have
 * fixed lengths, so the timing does not depend on the machine, and the log is checked last to
 * cover all of this.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioManager.h"
#include "Support/TempStorage.h"

using namespace Tavrin::Core::Runtime::Audio;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

namespace {

namespace fs = std::filesystem;

// The shipped content booted as the game program does, with its storage in a fresh folder.
class ShippedAudioTest : public ::testing::Test {
protected:
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_CONTENT_DIR;
        return s;
    }
    Engine::SceneObject* FindRoot(const std::string& name) const {
        for (auto* root : runtime->AllRoots()) {
            if (root->Name() == name) {
                return root;
            }
        }
        return nullptr;
    }
    void Frames(int n) {
        // An eighth of a second is exact in binary, so sums such as 0.375 and 0.5 carry no
        // rounding error into the checks at the clip's end.
        for (int i = 0; i < n; ++i) {
            runtime->Step(0.125f);
        }
    }

    Engine::LogCapture log;
    TestSupport::TempStorage storage{"audio-shipped"};
    // Declared last so that it is destroyed first, while the log capture and the storage folder
    // still exist.
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(ShippedAudioTest, TheDemoSoundPlaysThroughTheSfxPoolForItsLengthAndIsThenTakenBack) {
    runtime = std::make_unique<Engine::Runtime>(Settings());
    ASSERT_TRUE(runtime->Boot());
    // Waits at most 300 steps, 5 s of game time, for a level that is loaded with no loading still
    // under way. If the limit runs out, the assertion after the loop reports it.
    for (int i = 0; i < 300 && !(WorldGraphManager::Level().Loaded() && !WorldGraphManager::IsLoading());
         ++i) {
        runtime->Step(1.0f / 60.0f);
    }
    ASSERT_TRUE(WorldGraphManager::Level().Loaded()) << "the game flow reached its first level";

    Engine::SceneObject* audio = FindRoot("audio");
    ASSERT_NE(audio, nullptr) << "made by the audio manager listed in the sub-systems";
    ASSERT_NE(audio->FindChild("Music_pool"), nullptr);
    Engine::SceneObject* sfxPool = audio->FindChild("SFX_pool");
    ASSERT_NE(sfxPool, nullptr);
    EXPECT_NE(FindRoot("DefaultAudioSource"), nullptr);

    Engine::Scene demo = runtime->LoadScene("Scenes/AudioDemo.json", Engine::SceneLoadMode::Additive);
    ASSERT_TRUE(demo.IsValid());
    // The additive load must leave the existing audio root in place, so the same object is
    // expected and not just one of the same name.
    EXPECT_EQ(FindRoot("audio"), audio);

    auto* click = runtime->Assets().Find<AudioEvent>("audio-event-demo-click");
    ASSERT_NE(click, nullptr);
    click->Invoke();
    Engine::AudioSource* source = AudioManager::LastAudioSource();
    ASSERT_NE(source, nullptr);
    // The source is a component of the pool object itself, not of a child.
    EXPECT_EQ(&source->Owner(), sfxPool);
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->Name(), "DemoClick");
    EXPECT_EQ(source->Output()->Path(), "Master/SFX");
    EXPECT_GE(source->Volume(), 0.8f);
    EXPECT_EQ(runtime->System<Engine::AudioSystem>().CountPlays("DemoClick"), 1);

    auto* manager = runtime->Assets().Find<AudioManager>("audio-manager");
    ASSERT_NE(manager, nullptr);
    AudioSourcePool* pool = manager->PoolOf(source->Output());
    ASSERT_NE(pool, nullptr);
    Frames(3);
    EXPECT_TRUE(source->IsPlaying()) << "0.375 s into the 0.5 s clip";
    // The fourth step brings the time to 4 x 0.125 = 0.5 s, the whole clip, so playback has ended.
    // The pool is looked at only after one more step, which gives its sweep a frame to notice.
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    Frames(1);
    EXPECT_TRUE(pool->Playing().empty());
    ASSERT_EQ(pool->Free().size(), 1u);
    EXPECT_EQ(pool->Free()[0].source.Get(), source) << "the sweep took it back";

    // The channels follow the audio model's flags.
    auto* mixer = runtime->Assets().Find<Engine::AudioMixer>("audio-mixer-main");
    auto* soundOn =
        runtime->Assets().Find<Tavrin::MVVM::Runtime::Members::BoolProperty>("audio-sound-enabled");
    ASSERT_NE(mixer, nullptr);
    ASSERT_NE(soundOn, nullptr);
    // Starts at a value other than the expected 0, so the check cannot pass on a variable that was
    // left unwritten.
    float volume = 1;
    ASSERT_TRUE(mixer->GetFloat("SFXVolume", volume));
    EXPECT_EQ(volume, 0);
    // No step runs between this and the next read, so the mixer has to change within the SetValue
    // call.
    soundOn->SetValue(false);
    ASSERT_TRUE(mixer->GetFloat("SFXVolume", volume));
    EXPECT_EQ(volume, -80);

    // Every area is linked here, so the shipped content loads without errors.
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty())
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
    runtime->Shutdown();
}

} // namespace
