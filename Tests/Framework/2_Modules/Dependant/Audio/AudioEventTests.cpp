/*
 * Checks the audio event asset and the preset it carries, without an audio manager. The preset
 * draws a clip, a volume and a pitch. Play puts those on a given source, while Invoke tells
 * listeners about the preset after choosing the cancellers for that one play. The tests cover both
 * ways, loading a preset from JSON, and the name shown for the class. Random draws are tested by
 * range, or with a range of a single value where an exact result is needed.
 */
#include <vector>

#include "AudioTestSupport.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/CustomMemberDisplayName.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEvent.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/Cancellers/AudioCanceller.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/Cancellers/AudioCancellerObject.h"

using namespace Tavrin::Core::Runtime::Audio;
using Engine::AudioSource;

namespace {

class AudioEventTest : public AudioTests::RuntimeTest {
protected:
    AudioEventTest() {
        event = runtime.Assets().Create<AudioEvent>("Shot");
        auto* holder = Engine::SceneObject::Create("Speaker");
        source = holder->AddComponent<AudioSource>();
        // Keeps the source silent until a test plays it, so IsPlaying tells what the event did.
        source->SetPlayOnCreate(false);
    }
    AudioEvent* event;
    AudioSource* source;
};

TEST_F(AudioEventTest, DefaultsAndReadOnlyViews) {
    AudioEventData data;
    EXPECT_FALSE(data.HasClips());
    EXPECT_EQ(data.Clip(), nullptr);
    EXPECT_EQ(data.Volume(), 1.0f);
    EXPECT_EQ(data.Pitch(), 1.0f);
    EXPECT_EQ(data.MixerGroup(), nullptr);
    EXPECT_EQ(data.OverrideSourceSettings(), nullptr);
    EXPECT_FALSE(data.IngnoreFirstCancellation);
    EXPECT_TRUE(data.Cancellers.empty());

    // The second argument switches the override on or off: with false the getter gives null
    // although a source was passed. Left out, it counts as on.
    data.SetOverrideSourceSettings(source, false);
    EXPECT_EQ(data.OverrideSourceSettings(), nullptr) << "the option is off";
    data.SetOverrideSourceSettings(source);
    EXPECT_EQ(data.OverrideSourceSettings(), source);
    EXPECT_STREQ(AudioEvent::EditorName, "AudioEvent");
}

TEST_F(AudioEventTest, VolumeAndPitchAreDrawnFromTheirRanges) {
    struct Case {
        Engine::Vector2 range;
        float low;
        float high; // exclusive unless equal to low
    };
    // The lower end can be drawn and the upper cannot, except that equal ends give that value
    // exactly. The range from -1 to 2 shows that the draws are not clamped to zero.
    for (const Case c :
         {Case{{0.5f, 1.0f}, 0.5f, 1.0f}, Case{{0.7f, 0.7f}, 0.7f, 0.7f}, Case{{-1.0f, 2.0f}, -1.0f, 2.0f}}) {
        AudioEventData data;
        data.SetVolumeRange(c.range);
        data.SetPitchRange(c.range);
        // Volume() and Pitch() draw afresh on each call, so many rounds are needed to give a value
        // outside the range a chance to show.
        for (int i = 0; i < 200; ++i) {
            for (float v : {data.Volume(), data.Pitch()}) {
                if (c.low == c.high) {
                    EXPECT_EQ(v, c.low);
                } else {
                    EXPECT_GE(v, c.low);
                    EXPECT_LT(v, c.high);
                }
            }
        }
    }
}

TEST_F(AudioEventTest, PlayingOnASourceDrawsClipVolumeAndPitchAndStartsIt) {
    // Without clips the source is left as it was, and no null clip is started.
    event->Play(*source);
    EXPECT_FALSE(source->IsPlaying()) << "no clips, nothing happens";
    EXPECT_EQ(source->Clip(), nullptr);

    Engine::AudioClip* other = Engine::AudioClip::Create("other", 1.0f);
    std::vector<Engine::AudioClip*> clips{clip, other};
    event->SetClips(clips);
    event->Preset.SetVolumeRange({0.25f, 0.5f});
    // Equal ends fix the pitch, so it can be compared exactly below; the volume can only be
    // checked against its range.
    event->Preset.SetPitchRange({2.0f, 2.0f});
    event->Play(*source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Clip() == clip || source->Clip() == other);
    EXPECT_GE(source->Volume(), 0.25f);
    EXPECT_LT(source->Volume(), 0.5f);
    EXPECT_EQ(source->Pitch(), 2.0f);
    EXPECT_EQ(Audio().Log().size(), 1u);

    // A single clip makes the draw certain, and it also shows that SetClips does not append to the
    // two clips set before.
    std::vector<Engine::AudioClip*> one{other};
    event->SetClips(one);
    EXPECT_EQ(event->Preset.Clips(), one) << "the array is replaced";
    EXPECT_EQ(event->Preset.Clip(), other);
}

// A list given to Invoke replaces the preset's own cancellers, and a missing or empty list falls
// back to them. The choice is written to the preset before listeners are called, so the listener
// and the later check see the same list.
TEST_F(AudioEventTest, InvokeChoosesTheCancellersOfThePlay) {
    auto* own = runtime.Assets().Create<AudioCancellerObject>("Own");
    event->Preset.SetOwnCancellers({own});
    AudioCanceller given;
    std::vector<std::vector<IAudioEventCanceller*>> seen;
    std::vector<bool> ignored;
    std::vector<std::string> order;
    // The list is copied out at once, because the next Invoke overwrites the preset's cancellers.
    event->GenericInvoked().Subscribe(&seen, [&](const AudioEventData& data) {
        seen.push_back(data.Cancellers);
        ignored.push_back(data.IngnoreFirstCancellation);
        order.push_back("payload");
    });
    event->Invoked().Subscribe(&order, [&] { order.push_back("plain"); });

    struct Case {
        const char* label;
        std::function<void()> invoke;
        std::vector<IAudioEventCanceller*> cancellers;
        bool ignore;
    };
    // "empty array" follows "given" on purpose: it expects the own canceller back, so a list from
    // an earlier play must not linger. In the last case the own canceller is there because it was
    // passed, and it is not added a second time.
    const std::vector<Case> cases{
        {"parameterless", [&] { event->Invoke(); }, {own}, false},
        {"given", [&] { event->Invoke({&given}); }, {&given}, false},
        {"empty array", [&] { event->Invoke(std::span<IAudioEventCanceller* const>{}); }, {own}, false},
        {"ignore, none given", [&] { event->Invoke(true); }, {own}, true},
        {"ignore, given",
         [&] {
             // This array lives only for the call. The preset is compared after the lambda has
             // returned, so it has to hold a copy of the pointers.
             IAudioEventCanceller* list[] = {&given, own};
             event->Invoke(true, list);
         },
         {&given, own},
         true},
    };
    for (const Case& c : cases) {
        seen.clear();
        ignored.clear();
        // The order list is not cleared with the others, so the two checks after the loop look at
        // the first case alone.
        c.invoke();
        ASSERT_EQ(seen.size(), 1u) << c.label;
        EXPECT_EQ(seen[0], c.cancellers) << c.label;
        EXPECT_EQ(ignored[0], c.ignore) << c.label;
        EXPECT_EQ(event->Preset.Cancellers, c.cancellers) << c.label << ": stored on the preset";
    }
    EXPECT_EQ(order.front(), "payload");
    EXPECT_EQ(order[1], "plain") << "payload listeners first";
}

TEST_F(AudioEventTest, APresetIsReadFromContent) {
    // References are written as guids, and both the clip and the event are named "Boom", so a
    // lookup by name would be ambiguous. In these braces nlohmann makes an object of a list whose
    // items are all pairs led by a string, and an array of other lists, so {"c1"} is an array with
    // one guid.
    nlohmann::json file = {
        {"assets",
         {{{"$type", "Engine.AudioClip"}, {"guid", "c1"}, {"name", "Boom"}, {"length", 0.75}},
          {{"$type", "Engine.AudioMixerGroup"}, {"guid", "g1"}, {"name", "Voices"}},
          {{"$type", "Tavrin.Core.Runtime.Audio.AudioCancellerObject"}, {"guid", "k1"}, {"name", "Stop"}},
          {{"$type", "Tavrin.Core.Runtime.Audio.AudioEvent"},
           {"guid", "e1"},
           {"name", "Boom"},
           {"Preset",
            {{"_clips", {"c1"}},
             {"_volume", {0.5, 0.75}},
             {"_pitch", {1.5, 1.5}},
             {"_mixerGroup", "g1"},
             {"_cancellers", {"k1"}},
             {"IngnoreFirstCancellation", true}}}}}}};
    ASSERT_TRUE(runtime.Assets().LoadJson({{"audio.json", file}}))
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    auto* loaded = runtime.Assets().Find<AudioEvent>("e1");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Preset.Clip(), runtime.Assets().Find<Engine::AudioClip>("c1"));
    EXPECT_EQ(loaded->Preset.MixerGroup(), runtime.Assets().Find<Engine::AudioMixerGroup>("g1"));
    // Both ends of the loaded pitch range are 1.5, so this draw is exact.
    EXPECT_EQ(loaded->Preset.Pitch(), 1.5f);
    // The loaded "_cancellers" are the preset's own ones, not the list chosen for a single play.
    EXPECT_EQ(loaded->Preset.OwnCancellers(),
              std::vector<AudioCancellerObject*>{runtime.Assets().Find<AudioCancellerObject>("k1")});
    EXPECT_TRUE(loaded->Preset.IngnoreFirstCancellation);
}

TEST(AudioEventNameTest, TheMemberClassIsShownAsAudioEvent) {
    std::string name;
    // The name is found from the type alone, without an instance, and comes back through the
    // argument; the return value tells whether there is one.
    EXPECT_TRUE(Tavrin::MVVM::Runtime::Members::CustomMemberDisplayName::TryGet<AudioEvent>(name));
    EXPECT_EQ(name, "AudioEvent");
}

} // namespace
