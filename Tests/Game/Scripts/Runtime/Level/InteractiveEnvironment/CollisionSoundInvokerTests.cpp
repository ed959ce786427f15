#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEvent.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/CollisionSoundInvoker.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "PropsTestSupport.h"

namespace PropsTests {
namespace {

using Game::Scripts::Runtime::Level::LevelSection;
using Game::Scripts::Runtime::Level::InteractiveEnvironment::CollisionSoundInvoker;
using Tavrin::Core::Runtime::Audio::AudioEvent;

class SoundTest : public PropsTest {
protected:
    SoundTest() {
        LoadShipped({"Audio/Clips.json", "Audio/Mixer.json", "Level/Props/PropSounds.json"});
        sound = runtime.Assets().Find<AudioEvent>("prop-hit-sound");
        EXPECT_NE(sound, nullptr);
        sound->Invoked().Subscribe(this, [this] { ++plays; });
    }
    ~SoundTest() override {
        if (sound) {
            sound->Invoked().Unsubscribe(this);
        }
    }
    // An invoker of the shared sound on a crate, read from content and in play in a section.
    CollisionSoundInvoker* Invoker(float playDelay, float selfDelay, nlohmann::json minSpeed = nullptr) {
        nlohmann::json invoker = {
            {"$type", "Game.Scripts.Runtime.Level.InteractiveEnvironment.CollisionSoundInvoker"},
            {"_rigidbody", "crate"},
            {"_playDelay", playDelay},
            {"_playSelfDelay", selfDelay},
            {"_sound", "prop-hit-sound"}};
        if (!minSpeed.is_null()) {
            invoker["_minSpeed"] = {{"Enabled", true}, {"Value", minSpeed}};
        }
        SceneObject* crate = Spawn({{"name", "Crate"},
                                    {"id", "crate"},
                                    {"components",
                                     {{{"$type", "Engine.Rigidbody"}, {"useGravity", false}},
                                      {{"$type", "Engine.BoxCollider"}},
                                      invoker}}});
        auto* component = crate->GetComponent<CollisionSoundInvoker>();
        component->OnSectionEnter(*section);
        return component;
    }
    LevelSection* section = Make("Section", Vector3(0))->AddComponent<LevelSection>();
    AudioEvent* sound = nullptr;
    int plays = 0;
};

// Two props share one sound (shared delay 0.5 s, own delay 0.1 s): each play needs both delays
// exceeded, so together they never sound closer than 0.5 s.
TEST_F(SoundTest, PlayTimesTable) {
    CollisionSoundInvoker* a = Invoker(0.5f, 0.1f);
    CollisionSoundInvoker* b = Invoker(0.5f, 0.1f);
    CollisionSoundInvoker* slow = Invoker(0.01f, 1.0f);
    Frames(2);
    ASSERT_TRUE(a->Ready());
    struct Row {
        CollisionSoundInvoker* who;
        double time;
        bool plays;
    };
    const Row rows[] = {
        {a, 10.0, true},                         // the first play of the sound
        {b, 10.0, false},                        // the same instant: the shared delay holds
        {b, 10.4, false},                        // within 0.5 s of a's play
        {b, 10.5, false},                        // exactly the delay is not beyond it
        {b, 10.6, true},                         // beyond it
        {a, 10.65, false},                       // a's own delay is long over, the shared one is not
        {a, 11.2, true},     {slow, 20.0, true}, // a long own delay and a short shared one
        {slow, 20.5, false}, {slow, 21.0, false}, {slow, 21.1, true},
    };
    int expected = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << (row.who == a   ? "a"
                                              : row.who == b ? "b"
                                                             : "slow")
                                          << " at " << row.time);
        EXPECT_EQ(row.who->TryPlay(row.time), row.plays);
        expected += row.plays ? 1 : 0;
        EXPECT_EQ(plays, expected);
    }
}

TEST_F(SoundTest, ItPlaysOnlyOnceReadyAndWhileItsSectionIsInPlay) {
    CollisionSoundInvoker* a = Invoker(0.01f, 0.01f);
    EXPECT_FALSE(a->Ready());
    EXPECT_FALSE(a->TryPlay(1));
    Frames(1);
    EXPECT_FALSE(a->Ready()) << "ready one frame after its start, not in it";
    Frames(1);
    EXPECT_TRUE(a->Ready());
    EXPECT_TRUE(a->TryPlay(2));
    a->OnSectionExit(*section);
    EXPECT_FALSE(a->TryPlay(3));
    a->OnSectionEnter(*section);
    EXPECT_TRUE(a->TryPlay(4));
    a->OnActorDeactivated();
    EXPECT_FALSE(a->TryPlay(5));
    EXPECT_EQ(plays, 2);
}

TEST_F(SoundTest, AMinimumSpeedNeedsItsOwnBodyThatFast) {
    CollisionSoundInvoker* floored = Invoker(0.01f, 0.01f, 2.0);
    CollisionSoundInvoker* free = Invoker(0.01f, 0.01f);
    auto* body = floored->GetComponent<Rigidbody>();
    Frames(2);
    EXPECT_FALSE(floored->TryPlay(1));
    body->SetVelocity(Vector3(0, -1.5f, 0));
    EXPECT_FALSE(floored->TryPlay(2));
    body->SetVelocity(Vector3(0, -2.5f, 0));
    EXPECT_TRUE(floored->TryPlay(3));
    EXPECT_TRUE(free->TryPlay(4)) << "without a floor the speed does not matter";
}

} // namespace
} // namespace PropsTests
