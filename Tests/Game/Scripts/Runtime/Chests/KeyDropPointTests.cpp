/*
 * Drives a key drop point inside its own engine runtime and checks when it yields a key, what
 * moves or plays, and how it copes with unusable remote text. The fixture wires two property
 * assets, a key effect and a splash to the point, and replaces the random draw with a variable the
 * tests can set. A test then changes the text, the rate or the draw, calls TryDrop and reads the
 * outcome from the key count, the effect's position, the splash and the error log. Delays only
 * advance through runtime.Step, so the sound test counts frames.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEvent.h"
#include "Game/Scripts/Runtime/Chests/KeyDropPoint.h"

namespace {

using Game::Scripts::Runtime::Chests::KeyDropPoint;
using Tavrin::Components::Runtime::ParticlesTargetFollow;
using Tavrin::MVVM::Runtime::Members::IntProperty;
using Tavrin::MVVM::Runtime::Members::StringProperty;

// FixedDraw captures nothing, so its result has to live outside the fixture. The constructor puts
// it back to 0.5, which keeps a value set by one test out of the next.
float s_draw = 0;
float FixedDraw() {
    return s_draw;
}

// A drop point with its key effect, splash and the two model values it uses.
class KeyDropPointTest : public ::testing::Test {
protected:
    KeyDropPointTest() {
        keys = runtime.Assets().Create<IntProperty>("level-keys");
        raw = runtime.Assets().Create<StringProperty>("key-drop-params");
        // The first number is the one Params.StartLevel() returns: 0 leaves keys on, -1 switches
        // them off.
        raw->SetValue(std::string("0,1,0"));
        auto* object = Engine::SceneObject::Create("drop-point");
        object->GetTransform().SetPosition({1, 2, 3});
        point = object->AddComponent<KeyDropPoint>();
        point->LevelKeys().SetReference(keys);
        point->RawParams().SetReference(raw);
        auto* fx = Engine::SceneObject::Create("key-fx");
        auto* system = fx->AddComponent<Engine::ParticleSystem>();
        system->playOnCreate = false;
        follow = fx->AddComponent<ParticlesTargetFollow>();
        point->SetParticleFollow(follow);
        splash = Engine::SceneObject::Create("splash")->AddComponent<Engine::ParticleSystem>();
        // A splash that started by itself would make IsPlaying() true without any drop.
        splash->playOnCreate = false;
        point->SetSplashFX(splash);
        KeyDropPoint::SetRandomSource(&FixedDraw);
        s_draw = 0.5f;
        runtime.Step(0.02f);
    }
    // The random source is set on the class, not on one point, so FixedDraw would stay in force
    // for later tests in the same process if it were not taken out here.
    ~KeyDropPointTest() override { KeyDropPoint::SetRandomSource(nullptr); }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    IntProperty* keys = nullptr;
    StringProperty* raw = nullptr;
    KeyDropPoint* point = nullptr;
    ParticlesTargetFollow* follow = nullptr;
    Engine::ParticleSystem* splash = nullptr;
};

// The rows run on one point, so the count accumulates: 1, 1, 1, 2, 3, 3. Drops and moves are
// separate columns because a lost draw still places the effect, while switched-off keys leave it
// where it was.
TEST_F(KeyDropPointTest, TheRateAndTheStartLevelDecideAndOnlyADropCounts) {
    struct Case {
        const char* params;
        float rate;
        float draw;
        bool drops;
        bool moves;
    };
    const Case cases[] = {
        {"0,1,0", 1, 0.999f, true, true},   // rate 1 always drops
        {"0,1,0", 0, 0, false, true},       // rate 0 never drops, the effect still moves
        {"0,1,0", 0.5f, 0.5f, false, true}, // the draw must be below the rate
        {"0,1,0", 0.5f, 0.49f, true, true}, {"3,2,0", 1, 0, true, true}, // no level comparison here
        {"-1,1,0", 1, 0, false, false},                                  // keys switched off: nothing moves
    };
    int expectedKeys = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.params) + " rate " + std::to_string(c.rate) + " draw " +
                     std::to_string(c.draw));
        raw->SetValue(std::string(c.params));
        point->SetDropRate(c.rate);
        s_draw = c.draw;
        // Effect and splash are put back before each row; otherwise a row that expects no move or
        // no splash would see what the row before it left behind.
        follow->GetTransform().SetPosition({0, 0, 0});
        splash->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
        EXPECT_EQ(point->TryDrop({4, 5, 6}), c.drops);
        EXPECT_EQ(follow->GetTransform().Position() == Engine::Vector3(4, 5, 6), c.moves);
        EXPECT_EQ(splash->IsPlaying(), c.drops);
        expectedKeys += c.drops ? 1 : 0;
        EXPECT_EQ(keys->Value(), expectedKeys);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

// The expected place is the object's own position from the fixture. No rate is set, so this also
// needs a default rate above the draw of 0.5.
TEST_F(KeyDropPointTest, WithoutAPositionItDropsAtItself) {
    EXPECT_TRUE(point->TryDrop());
    EXPECT_EQ(follow->GetTransform().Position(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(keys->Value(), 1);
}

TEST_F(KeyDropPointTest, TheDropSoundFollowsAfterItsDelayUnlessThePointIsSwitchedOff) {
    auto* sound = runtime.Assets().Create<Tavrin::Core::Runtime::Audio::AudioEvent>("KeyDrop");
    int played = 0;
    sound->Invoked().Subscribe(this, [&] { ++played; });
    point->DropSound().Enabled = true;
    point->DropSound().Value.SetReference(sound);
    point->SetDropSoundDelay(0.3f);

    ASSERT_TRUE(point->TryDrop());
    // Twelve frames of 0.02 s make 0.24 s and five more make 0.34 s. Both checks stay clear of the
    // 0.3 s delay, so rounding in the summed steps cannot tip them.
    for (int i = 0; i < 12; ++i) {
        runtime.Step(0.02f);
    }
    EXPECT_EQ(played, 0) << "0.24 s";
    for (int i = 0; i < 5; ++i) {
        runtime.Step(0.02f);
    }
    EXPECT_EQ(played, 1) << "0.34 s";

    ASSERT_TRUE(point->TryDrop());
    runtime.Step(0.02f);
    point->SetEnabled(false);
    point->SetEnabled(true);
    // Thirty frames are 0.6 s, twice the delay, so a sound still waiting would have played by now.
    // The key itself was counted at the drop, which is why the count still reaches 2.
    for (int i = 0; i < 30; ++i) {
        runtime.Step(0.02f);
    }
    EXPECT_EQ(played, 1) << "switching the point off cancels the waiting sound";
    EXPECT_EQ(keys->Value(), 2);
}

TEST_F(KeyDropPointTest, AMalformedRemoteTextKeepsTheLastGoodParametersAndIsReportedOnce) {
    // Before any good text: the defaults (keys on).
    auto* fresh = Engine::SceneObject::Create("fresh")->AddComponent<KeyDropPoint>();
    auto* broken = runtime.Assets().Create<StringProperty>("broken");
    broken->SetValue(std::string("zero,one"));
    fresh->RawParams().SetReference(broken);
    fresh->LevelKeys().SetReference(keys);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(EXPECT_TRUE(fresh->TryDrop()));
    }
    EXPECT_EQ(fresh->Params.StartLevel(), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));

    // After a good text switched keys off, a broken one keeps them off.
    raw->SetValue(std::string("-1,1,0"));
    EXPECT_FALSE(point->TryDrop());
    raw->SetValue(std::string("1,2"));
    EXPECT_FALSE(point->TryDrop());
    // The second call on the same text must add no error; the total of 2 is one for "zero,one" and
    // one for "1,2".
    EXPECT_FALSE(point->TryDrop());
    EXPECT_EQ(point->Params.StartLevel(), -1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u) << "each malformed text once";
    // All three keys come from the fresh point, which kept dropping on its defaults.
    EXPECT_EQ(keys->Value(), 3);
}

TEST_F(KeyDropPointTest, AnUnboundRemoteTextKeepsTheDefaultsAndSaysSoOnce) {
    auto* loose = Engine::SceneObject::Create("loose")->AddComponent<KeyDropPoint>();
    loose->LevelKeys().SetReference(keys);
    EXPECT_TRUE(loose->TryDrop());
    EXPECT_TRUE(loose->TryDrop());
    EXPECT_EQ(keys->Value(), 2);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

} // namespace
