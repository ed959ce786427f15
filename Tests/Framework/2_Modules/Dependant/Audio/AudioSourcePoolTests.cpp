/*
 * Exercises an audio source pool inside a live runtime and checks which source it hands out and
 * whether that source then sits in the playing list or the free list. Start takes a source and
 * plays a clip on it, Frames lets time pass, and Sweep returns finished or cancelled sounds to the
 * free list while filling the fired set. Time passing frees nothing by itself, so a test steps
 * first and sweeps after. The last test covers the cancellers without a pool.
 */
#include <vector>

#include "AudioTestSupport.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/Cancellers/AudioCanceller.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/Cancellers/AudioCancellerObject.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/Pooling/AudioSourcePool.h"

using namespace Tavrin::Core::Runtime::Audio;
using Engine::AudioSource;

namespace {

class AudioSourcePoolTest : public AudioTests::RuntimeTest {
protected:
    // The base constructor has already made sfx, and parent is declared before pool, so both are
    // set when pool's initialiser reads them. Swapping those two declarations would pass pool a
    // pointer not yet set.
    AudioSourcePoolTest() : parent(Engine::SceneObject::Create("SFX_pool")), pool(parent, sfx) {}

    // Takes a source and plays the clip on it, as the manager does.
    AudioSource* Start(AudioSourcePool& from, std::vector<IAudioEventCanceller*> cancellers = {},
                       bool ignoreFirst = false, AudioSource* reference = nullptr,
                       Engine::AudioClip* what = nullptr) {
        // Just the source is kept. Tests that need the entry's own flags, such as
        // ignoreFirstCancellation, read them from pool.Playing() later.
        AudioSource* s = from.Get(cancellers, ignoreFirst, reference).source.Get();
        // Without a clip of its own the sound is the fixture's click of 0.5 s, which lasts four
        // frames of 1/8 s.
        s->SetClip(what ? what : clip);
        s->Play();
        return s;
    }
    // Keeps the list's order, so tests can compare it with an expected sequence. In the playing
    // list the last element is the most recent sound.
    std::vector<AudioSource*> Sources(const std::vector<AudioSourcePool::Event>& list) const {
        std::vector<AudioSource*> out;
        for (const auto& e : list) {
            out.push_back(e.source.Get());
        }
        return out;
    }
    // The same fired set goes into each sweep, and the sweep empties it of earlier results before
    // reporting its own.
    void Sweep(std::vector<AudioSourcePool*> pools) { AudioSourcePool::FreeUpPools(pools, fired); }

    Engine::SceneObject* parent;
    AudioSourcePool pool;
    std::unordered_set<IAudioEventCanceller*> fired;
};

TEST_F(AudioSourcePoolTest, NewSourcesAreSilentOnCreationAndSendToTheGroup) {
    // Get hands out a source that is not yet playing; setting the clip and calling Play is left to
    // the caller, as Start does.
    AudioSource* s = pool.Get({}, false, nullptr).source.Get();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(&s->Owner(), parent);
    EXPECT_FALSE(s->PlayOnCreate());
    EXPECT_EQ(s->Output(), sfx);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(AudioSourcePool::DEFAULT_MAX_SIZE, 10);
    EXPECT_EQ(pool.MaxSize(), 10);
}

TEST_F(AudioSourcePoolTest, PastTheMaximumTheMostRecentSoundIsCutAndTheOthersPlayOn) {
    std::vector<AudioSource*> started;
    // Fills the pool to its maximum of ten. No frame is stepped in this test, so no click can run
    // out and make room by itself.
    for (int i = 0; i < 10; ++i) {
        started.push_back(Start(pool));
    }
    EXPECT_EQ(parent->GetComponents<AudioSource>().size(), 10u);
    // A clip other than the fixture's, so the check on Clip() can tell the eleventh sound from the
    // tenth on the same source.
    Engine::AudioClip* other = Engine::AudioClip::Create("other", 2.0f);
    AudioSource* eleventh = Start(pool, {}, false, nullptr, other);

    EXPECT_EQ(eleventh, started.back()) << "the tenth sound's source is taken over";
    EXPECT_EQ(eleventh->Clip(), other);
    EXPECT_EQ(parent->GetComponents<AudioSource>().size(), 10u) << "no source beyond the maximum";
    EXPECT_EQ(pool.Playing().size(), 10u);
    EXPECT_EQ(Sources(pool.Playing()).back(), eleventh) << "it is now the most recent";
    // The first nine must keep both their state and their clip: taking over a source touches the
    // newest entry alone.
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(started[static_cast<std::size_t>(i)]->IsPlaying()) << i;
        EXPECT_EQ(started[static_cast<std::size_t>(i)]->Clip(), clip) << i;
    }
}

TEST_F(AudioSourcePoolTest, AFinishedSoundIsFreedByTheNextSweepAndHandedOutNext) {
    // 0.25 s is two frames of 1/8 s, while the other sound's 0.5 s is four. After one frame both
    // still play; after two the short one has ended exactly on the boundary and the other has not.
    Engine::AudioClip* shortClip = Engine::AudioClip::Create("short", 0.25f);
    AudioSource* quick = Start(pool, {}, false, nullptr, shortClip);
    AudioSource* slow = Start(pool);
    Frames(1);
    Sweep({&pool});
    EXPECT_EQ(pool.Playing().size(), 2u) << "both still sound";
    Frames(1);
    EXPECT_FALSE(quick->IsPlaying());
    EXPECT_EQ(pool.Playing().size(), 2u) << "nothing is freed between sweeps";
    Sweep({&pool});
    EXPECT_EQ(Sources(pool.Playing()), std::vector<AudioSource*>{slow});
    EXPECT_EQ(Sources(pool.Free()), std::vector<AudioSource*>{quick});
    EXPECT_EQ(quick->Clip(), nullptr) << "a free source holds no clip";
    // The freed source is reused before a new one is made, which also empties the free list.
    EXPECT_EQ(pool.Get({}, false, nullptr).source.Get(), quick);
    EXPECT_TRUE(pool.Free().empty());
}

TEST_F(AudioSourcePoolTest, AddRefusesAnEntryThatIsAlreadyFree) {
    AudioSourcePool::Event e = pool.Get({}, false, nullptr);
    e.source->SetClip(clip);
    // The first Add moves the entry from playing to free and drops its clip. The second finds it
    // already free and returns false, so the list stays at one and the same source cannot be
    // handed out twice.
    EXPECT_TRUE(pool.Add(e));
    EXPECT_TRUE(pool.Playing().empty());
    EXPECT_EQ(e.source->Clip(), nullptr);
    EXPECT_FALSE(pool.Add(e));
    EXPECT_EQ(pool.Free().size(), 1u);
}

TEST_F(AudioSourcePoolTest, AReferenceLendsItsSettingsButNotItsGroupAndTheTemplateRestoresThem) {
    // Has to run before the Gets below, because a source taken without a reference gets its
    // settings back from the template.
    AudioSourcePool::StaticInit();
    auto* holder = Engine::SceneObject::Create("Reference");
    auto* reference = holder->AddComponent<AudioSource>();
    reference->SetPlayOnCreate(false);
    reference->SetLoop(true);
    reference->SetSpatialBlend(1);
    // Differs from the pool's sfx group, so a group copied along with the other settings would
    // show up in the Output check.
    reference->SetOutput(music);

    AudioSourcePool::Event taken = pool.Get({}, false, reference);
    EXPECT_TRUE(taken.isOverrided);
    EXPECT_TRUE(taken.source->Loop());
    EXPECT_EQ(taken.source->SpatialBlend(), 1);
    EXPECT_EQ(taken.source->Output(), sfx) << "the pool's group stays";
    ASSERT_TRUE(pool.Add(pool.Playing().back()));

    AudioSourcePool::Event again = pool.Get({}, false, nullptr);
    // It must be the very same source; a fresh one would have default settings anyway and the
    // checks below would prove nothing about restoring.
    ASSERT_EQ(again.source, taken.source);
    EXPECT_FALSE(again.isOverrided);
    EXPECT_FALSE(again.source->Loop());
    EXPECT_EQ(again.source->SpatialBlend(), 0);
    EXPECT_EQ(again.source->Output(), sfx);
    EXPECT_FALSE(again.source->PlayOnCreate());

    ASSERT_TRUE(pool.Add(pool.Playing().back()));
    EXPECT_FALSE(pool.Get({}, false, AudioSourcePool::DefaultAudioSourceReference()).isOverrided)
        << "the template itself is no override";
}

TEST_F(AudioSourcePoolTest, TheTemplateIsAnInactivePersistentSilentSource) {
    AudioSourcePool::StaticInit();
    // FindRoot goes through runtime.AllRoots, which also covers the persistent scene and inactive
    // objects.
    Engine::SceneObject* object = FindRoot("DefaultAudioSource");
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_TRUE(object->GetScene() == runtime.PersistentScene());
    AudioSource* source = AudioSourcePool::DefaultAudioSourceReference();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(&source->Owner(), object);
    EXPECT_FALSE(source->PlayOnCreate());
}

TEST_F(AudioSourcePoolTest, OneCancelStopsItsSoundsInEveryPoolInOneSweepAndIsThenUndone) {
    AudioSourcePool musicPool(Engine::SceneObject::Create("Music_pool"), music);
    AudioCanceller shared;
    AudioCanceller unrelated;
    // Two cancellers on one sound: cancelling either is enough to stop it. The third sound carries
    // just the unrelated one and so plays on.
    AudioSource* inSfx = Start(pool, {&unrelated, &shared});
    AudioSource* inMusic = Start(musicPool, {&shared});
    AudioSource* untouched = Start(pool, {&unrelated});
    shared.Cancel();

    // Both pools go into one call because the canceller is restored after the last pool is walked.
    // Restored after the first, it would leave the music sound playing.
    Sweep({&pool, &musicPool});
    EXPECT_FALSE(inSfx->IsPlaying());
    EXPECT_FALSE(inMusic->IsPlaying());
    EXPECT_TRUE(untouched->IsPlaying());
    EXPECT_EQ(Sources(pool.Free()), std::vector<AudioSource*>{inSfx});
    EXPECT_EQ(Sources(musicPool.Free()), std::vector<AudioSource*>{inMusic});
    // The canceller stopped two sounds but appears once, as fired is a set.
    EXPECT_EQ(fired, (std::unordered_set<IAudioEventCanceller*>{&shared}));
    EXPECT_FALSE(shared.Cancelled()) << "restored after the sweep";

    Sweep({&pool, &musicPool});
    EXPECT_TRUE(fired.empty()) << "the set is per sweep";
}

TEST_F(AudioSourcePoolTest, ACancelWithNoSoundToStopWaitsForOne) {
    auto* asset = runtime.Assets().Create<AudioCancellerObject>("Stop");
    asset->Cancel();
    // With nothing playing, the sweep does not count the cancel as used and leaves it pending. It
    // then stops the sound started afterwards, and that use restores it.
    Sweep({&pool});
    EXPECT_TRUE(asset->Cancelled());
    AudioSource* s = Start(pool, {asset});
    Sweep({&pool});
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_FALSE(asset->Cancelled());
}

TEST_F(AudioSourcePoolTest, IgnoringTheFirstCancellationSurvivesOneSweepOnly) {
    AudioCanceller canceller;
    AudioSource* s = Start(pool, {&canceller}, true);
    canceller.Cancel();
    // This sweep spends the entry's ignore flag instead of stopping the sound. The canceller stays
    // cancelled, so the next sweep stops the sound without a second Cancel.
    Sweep({&pool});
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_TRUE(canceller.Cancelled()) << "not used, so not restored";
    ASSERT_EQ(pool.Playing().size(), 1u);
    EXPECT_FALSE(pool.Playing()[0].ignoreFirstCancellation);
    Sweep({&pool});
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(Sources(pool.Free()), std::vector<AudioSource*>{s});
    EXPECT_FALSE(canceller.Cancelled());
}

TEST_F(AudioSourcePoolTest, TheSweepActsOnlyAsItIsWalked) {
    AudioCanceller first;
    AudioCanceller second;
    // The walk goes from newest to oldest, so it yields first and second for newer, then first for
    // older. That makes three steps, and the free list ends as newer, older.
    AudioSource* older = Start(pool, {&first});
    AudioSource* newer = Start(pool, {&first, &second});
    first.Cancel();
    second.Cancel();

    AudioSourcePool::Sweep sweep = pool.FreeUpSources();
    EXPECT_TRUE(newer->IsPlaying()) << "nothing happens before the walk";
    ASSERT_TRUE(sweep.MoveNext());
    EXPECT_EQ(sweep.Current(), &first) << "newest entry first, its cancellers in order";
    EXPECT_TRUE(newer->IsPlaying()) << "stopped when the walk goes on";
    std::vector<IAudioEventCanceller*> rest;
    // The walk has to be run to its end; a sound is stopped as the walk passes on, so leaving
    // early would keep older playing.
    while (sweep.MoveNext()) {
        rest.push_back(sweep.Current());
    }
    EXPECT_EQ(rest, (std::vector<IAudioEventCanceller*>{&second, &first}));
    EXPECT_FALSE(older->IsPlaying());
    EXPECT_FALSE(newer->IsPlaying());
    EXPECT_EQ(Sources(pool.Free()), (std::vector<AudioSource*>{newer, older}));
    EXPECT_TRUE(first.Cancelled()) << "restoring is the sweep over pools' job";
}

TEST(AudioCancellerTest, BothKindsCancelAndRestore) {
    Engine::Runtime runtime;
    AudioCanceller plain;
    auto* asset = runtime.Assets().Create<AudioCancellerObject>("c");
    // The two pointers have different types, so the list names the shared interface as its element
    // type.
    for (IAudioEventCanceller* c : std::vector<IAudioEventCanceller*>{&plain, asset}) {
        EXPECT_FALSE(c->Cancelled());
        c->Cancel();
        EXPECT_TRUE(c->Cancelled());
        c->Restore();
        EXPECT_FALSE(c->Cancelled());
    }
    EXPECT_STREQ(AudioCancellerObject::MenuPath, "Tavrin/Audio/");
    EXPECT_STREQ(AudioCancellerObject::FileName, "AudioCanceller");
}

} // namespace
