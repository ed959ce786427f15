/*
 * Runs the audio manager as a subsystem and follows sounds from an invoked event to a pooled
 * source and back. The fixture wires up a mixer, a data model with events and a manager, and
 * registers the manager in the subsystem settings. Nothing is heard until the updater has been
 * spawned and one frame has run, so tests change the manager first and call StartUpdater
 * afterwards. From then on an event takes a source from the pool of its mixer group, and the sweep
 * in later frames frees sources that have ended or were cancelled. The last test needs no fixture,
 * as it reads an untouched manager.
 */
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystemsInitializer.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystemsProjectSettings.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Events/Events.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioManager.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/Cancellers/AudioCanceller.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/Cancellers/AudioCancellerObject.h"

using namespace Tavrin::Core::Runtime::Audio;
using Engine::AudioSource;
using Tavrin::Common::Runtime::SubSystemsInitializer;
using Tavrin::Common::Runtime::SubSystemsProjectSettings;
using Tavrin::MVVM::Runtime::DataModel;
using Tavrin::MVVM::Runtime::ValueProvider;
using Tavrin::MVVM::Runtime::Members::BoolProperty;

namespace {

class AudioManagerTest : public AudioTests::RuntimeTest {
protected:
    AudioManagerTest() {
        mixer->ExposeParameter("SFXVolume", 5);
        mixer->ExposeParameter("MusicVolume", 5);
        model = runtime.Assets().Create<DataModel>("Sounds");
        shot = MakeEvent("Shot", sfx);
        model->AddMember(shot);
        // A member that is no audio event, so the manager has to pick the sounds out of a mixed
        // model.
        model->AddMember(runtime.Assets().Create<Tavrin::MVVM::Runtime::VoidEvent>("NotASound"));
        soundOn = runtime.Assets().Create<BoolProperty>("SoundOn");
        soundOn->SetValue(true);
        model->AddMember(soundOn);

        manager = runtime.Assets().Create<AudioManager>("AudioManager");
        manager->Mixer() = mixer;
        manager->Groups() = {music, sfx};
        manager->DataModelsWithEvents() = {model};
        // The updater finds the manager through this settings asset, so it has to exist before
        // SpawnInstance is called.
        runtime.Assets().Create<SubSystemsProjectSettings>("SubSystems")->SubSystems() = {manager};
    }
    // Makes an event with one clip but adds it to no model; the caller decides how the manager
    // gets to know it. A null group is allowed and is used for the error case.
    AudioEvent* MakeEvent(const std::string& name, Engine::AudioMixerGroup* group) {
        auto* e = runtime.Assets().Create<AudioEvent>(name);
        std::vector<Engine::AudioClip*> clips{clip};
        e->SetClips(clips);
        e->Preset.SetMixerGroup(group);
        return e;
    }
    // Spawning alone does not start the manager. The one frame run here does, and events invoked
    // earlier would go unheard.
    SubSystemsInitializer::Updater& StartUpdater() {
        auto& updater = SubSystemsInitializer::SpawnInstance();
        Frames(1);
        return updater;
    }
    // Gives null both when the audio object does not exist yet and when it has no child of that
    // name.
    Engine::SceneObject* PoolObject(const std::string& name) {
        Engine::SceneObject* audio = FindRoot("audio");
        return audio ? audio->FindChild(name) : nullptr;
    }
    // A name that the mixer does not expose fails the test here, and the value is then 0.
    float Parameter(const std::string& name) const {
        float v = 0;
        EXPECT_TRUE(mixer->GetFloat(name, v)) << name;
        return v;
    }

    DataModel* model;
    AudioEvent* shot;
    BoolProperty* soundOn;
    AudioManager* manager;
};

TEST_F(AudioManagerTest, TheFirstFrameMakesThePersistentAudioObjectWithOnePoolPerGroup) {
    // Spawned directly and not through StartUpdater, because the state before the first frame is
    // checked too.
    SubSystemsInitializer::SpawnInstance();
    shot->Invoke();
    EXPECT_TRUE(Audio().Log().empty()) << "no one listens before the first frame";
    EXPECT_EQ(FindRoot("audio"), nullptr);
    EXPECT_EQ(AudioManager::LastAudioSource(), nullptr);

    Frames(1);
    Engine::SceneObject* audio = FindRoot("audio");
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->GetScene() == runtime.PersistentScene());
    std::vector<std::string> children;
    for (auto* child : audio->Children()) {
        children.push_back(child->Name());
    }
    // The pools follow the order of the manager's group list, music before sfx, and are named
    // after their groups.
    EXPECT_EQ(children, (std::vector<std::string>{"Music_pool", "SFX_pool"}));
    ASSERT_NE(manager->PoolOf(sfx), nullptr);
    EXPECT_EQ(manager->PoolOf(sfx)->Parent(), PoolObject("SFX_pool"));
    EXPECT_EQ(manager->PoolOf(sfx)->MaxSize(), 10);
    EXPECT_EQ(manager->AudioSourcesParent(), audio);
}

TEST_F(AudioManagerTest, AnEventPlaysInItsGroupsPoolForTheClipsLengthAndTheSweepTakesItBack) {
    StartUpdater();
    shot->Invoke();
    AudioSource* source = AudioManager::LastAudioSource();
    ASSERT_NE(source, nullptr);
    // The source is a component of the pool object itself, not of a child for each sound.
    EXPECT_EQ(&source->Owner(), PoolObject("SFX_pool"));
    EXPECT_EQ(source->Output(), sfx);
    EXPECT_EQ(source->Clip(), clip);
    ASSERT_EQ(Audio().Log().size(), 1u);
    EXPECT_EQ(Audio().Log()[0].clip, "click");
    EXPECT_EQ(Audio().Log()[0].group, "SFX");

    // A frame lasts 0.125 s, as three make 0.375 s. The fourth reaches the clip's 0.5 s and the
    // source stops; the fifth is allowed for the sweep to move it from Playing to Free.
    Frames(3);
    EXPECT_TRUE(source->IsPlaying()) << "0.375 s of a 0.5 s clip";
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    Frames(1);
    AudioSourcePool* pool = manager->PoolOf(sfx);
    EXPECT_TRUE(pool->Playing().empty());
    ASSERT_EQ(pool->Free().size(), 1u);
    // The source is kept for reuse and not destroyed, so the same pointer turns up in the free
    // list.
    EXPECT_EQ(pool->Free()[0].source.Get(), source);
}

TEST_F(AudioManagerTest, AnEventRaisedTwiceInOneFrameTakesTwoSources) {
    StartUpdater();
    shot->Invoke();
    AudioSource* first = AudioManager::LastAudioSource();
    // No frame runs in between and the first source is still playing, so the pool has to hand out
    // another one.
    shot->Invoke();
    AudioSource* second = AudioManager::LastAudioSource();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_EQ(manager->PoolOf(sfx)->Playing().size(), 2u);
}

TEST_F(AudioManagerTest, APresetWithoutAPoolIsReportedAndPlaysNothingWithoutThrowing) {
    struct Case {
        AudioEvent* event;
        std::string message;
    };
    // The first event has a group that the manager was not given, the second has no group at all.
    // A missing group prints as nothing, which leaves two spaces in the second message.
    const std::vector<Case> cases{
        {MakeEvent("Unpooled", mixer->AddGroup("Voices")),
         "AudioMixerGroup Voices (Engine.AudioMixerGroup) not assigned in AudioManager"},
        {MakeEvent("Ungrouped", nullptr), "AudioMixerGroup  not assigned in AudioManager"},
    };
    for (const Case& c : cases) {
        model->AddMember(c.event);
    }
    StartUpdater();
    for (const Case& c : cases) {
        // A normal sound goes first so that LastAudioSource is set; otherwise the null expected at
        // the end would prove nothing.
        shot->Invoke();
        ASSERT_NE(AudioManager::LastAudioSource(), nullptr);
        // Both logs are emptied after the good sound, so what they hold below comes from the
        // faulty event alone.
        Audio().ClearLog();
        log.Clear();

        EXPECT_NO_THROW(c.event->Invoke()) << c.message;
        EXPECT_EQ(log.Texts(Engine::LogType::Error), std::vector<std::string>{c.message});
        EXPECT_TRUE(Audio().Log().empty());
        EXPECT_EQ(AudioManager::LastAudioSource(), nullptr) << "no stale source of an earlier sound";
    }
}

TEST_F(AudioManagerTest, APresetWithoutClipsTakesASourceThatTheNextSweepFrees) {
    StartUpdater();
    // The source is taken from the pool before the event finds that it has no clip. It therefore
    // counts as in use without playing, and the very next sweep gives it back.
    shot->SetClips({});
    shot->Invoke();
    AudioSource* source = AudioManager::LastAudioSource();
    ASSERT_NE(source, nullptr) << "stored even though nothing plays";
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Audio().Log().empty());
    EXPECT_EQ(manager->PoolOf(sfx)->Playing().size(), 1u);
    Frames(1);
    EXPECT_TRUE(manager->PoolOf(sfx)->Playing().empty());
    EXPECT_EQ(manager->PoolOf(sfx)->Free().size(), 1u);
}

TEST_F(AudioManagerTest, EventsFromReferencesArePlayedAsWellAsThoseOfTheModels) {
    auto* other = runtime.Assets().Create<DataModel>("Other");
    AudioEvent* far = MakeEvent("Far", music);
    // This model is not among the manager's models, so the event can reach the manager only
    // through the reference set below.
    other->AddMember(far);
    manager->Events().emplace_back();
    manager->Events().back().SetReference(far);
    StartUpdater();
    far->Invoke();
    ASSERT_NE(AudioManager::LastAudioSource(), nullptr);
    EXPECT_EQ(&AudioManager::LastAudioSource()->Owner(), PoolObject("Music_pool"));
    shot->Invoke();
    EXPECT_EQ(&AudioManager::LastAudioSource()->Owner(), PoolObject("SFX_pool"));
    EXPECT_EQ(Audio().Log().size(), 2u);
}

TEST_F(AudioManagerTest, AnUnboundEventReferenceIsAConfigurationFault) {
    // An entry without a reference. The fault appears in the log as an exception and does not
    // leave the frame call, so the test can go on to read it.
    manager->Events().emplace_back();
    StartUpdater();
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Object reference not set"));
}

TEST_F(AudioManagerTest, ChannelsFollowTheirFlagsAndABoundFlagReappliesAtOnce) {
    // An enabled channel gets the upper end of its range and a disabled one the lower. With
    // soundOn true, SFXVolume becomes 0, and with false -80. The constant false puts MusicVolume
    // at -100, as its range is left at the default.
    AudioManager::Settings bound;
    bound.channelEnabled.TypedProperty().SetReference(soundOn);
    bound.parameter = "SFXVolume";
    bound.range = {-80, 0};
    AudioManager::Settings constant;
    constant.channelEnabled = ValueProvider<bool>(false);
    constant.parameter = "MusicVolume";
    manager->SettingsList() = {bound, constant};
    StartUpdater();
    EXPECT_EQ(Parameter("SFXVolume"), 0);
    EXPECT_EQ(Parameter("MusicVolume"), -100) << "the field default range";

    // No frame runs before the check, so the mixer has to be set within SetValue itself.
    soundOn->SetValue(false);
    EXPECT_EQ(Parameter("SFXVolume"), -80);
    // Moved by hand so that the next flag change can be seen to write this channel as well, though
    // its own flag is constant.
    mixer->SetFloat("MusicVolume", 7);
    soundOn->SetValue(true);
    EXPECT_EQ(Parameter("SFXVolume"), 0);
    EXPECT_EQ(Parameter("MusicVolume"), -100) << "any change applies every setting";
}

TEST_F(AudioManagerTest, CancellersReachThePlayedSoundsThroughTheSweep) {
    auto* own = runtime.Assets().Create<AudioCancellerObject>("StopShots");
    // Set before the first Invoke, since the cancellers of a sound are chosen when it is played.
    shot->Preset.SetOwnCancellers({own});
    StartUpdater();
    shot->Invoke();
    AudioSource* cancelledOne = AudioManager::LastAudioSource();
    AudioCanceller other;
    shot->Invoke({&other});
    AudioSource* keptOne = AudioManager::LastAudioSource();

    // Cancelling does not stop the source at once; the sweep of the next frame does. Afterwards
    // the canceller is listed as fired and its flag is down again, so later sounds that use it are
    // not cut off.
    own->Cancel();
    Frames(1);
    EXPECT_FALSE(cancelledOne->IsPlaying());
    EXPECT_TRUE(keptOne->IsPlaying()) << "given cancellers replaced the preset's own";
    EXPECT_EQ(manager->FiredCancellers(), (std::unordered_set<IAudioEventCanceller*>{own}));
    EXPECT_FALSE(own->Cancelled());
    EXPECT_EQ(manager->PoolOf(sfx)->Free().size(), 1u) << "stopped and freed in the same sweep";
}

TEST_F(AudioManagerTest, ShutdownUnsubscribesButLeavesTheAudioObject) {
    AudioManager::Settings bound;
    bound.channelEnabled.TypedProperty().SetReference(soundOn);
    // The range stays at its default of -100 to 100, so the enabled flag has put the parameter at
    // 100. A listener left behind would move it to -100 when the flag drops.
    bound.parameter = "SFXVolume";
    manager->SettingsList() = {bound};
    auto& updater = StartUpdater();
    // Destroying the updater's object shuts the manager down at once, without another frame.
    Engine::DestroyImmediate(&updater.Owner());

    shot->Invoke();
    EXPECT_TRUE(Audio().Log().empty());
    soundOn->SetValue(false);
    EXPECT_EQ(Parameter("SFXVolume"), 100) << "no longer applied";
    EXPECT_NE(FindRoot("audio"), nullptr);
    // Unsubscribe returns false because the manager is no longer a listener, so shutdown has
    // already removed it.
    EXPECT_FALSE(shot->GenericInvoked().Unsubscribe(manager));
}

TEST_F(AudioManagerTest, AGroupListedTwiceStopsTheStart) {
    manager->Groups() = {sfx, sfx};
    StartUpdater();
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "An item with the same key has already been added"));
    ASSERT_NE(FindRoot("audio"), nullptr);
    // The first pool was made before the second entry was rejected, so the start leaves one child
    // behind and does not undo it.
    EXPECT_EQ(FindRoot("audio")->Children().size(), 1u);
}

TEST(AudioManagerDefaultsTest, FixedDefaults) {
    Engine::Runtime runtime;
    auto* manager = runtime.Assets().Create<AudioManager>("m");
    ASSERT_EQ(manager->SettingsList().size(), 1u);
    EXPECT_EQ(manager->SettingsList()[0].parameter, "empty");
    // The entry a new manager starts with has its own range of -80 to 0, while a Settings made on
    // its own has -100 to 100. The tooltip text describes the latter, so the two must change
    // together.
    EXPECT_EQ(manager->SettingsList()[0].range, Engine::Vector2(-80, 0));
    EXPECT_EQ(AudioManager::Settings{}.range, Engine::Vector2(-100, 100));
    EXPECT_STREQ(AudioManager::Settings::RangeTooltip, "Default is -100, 100");
    EXPECT_FALSE(manager->AllowMultiple());
}

} // namespace
