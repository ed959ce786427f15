/*
 * Checks the engines that advance tweens: the slot-based ones for the update, fixed and late
 * steps, and the segmented one that serves one group of tweens per frame. Pushing a tween hands it
 * to an engine and advances it once at time 0, and later frames move it on until it finishes, is
 * stopped or throws. The tests read the order of events from a shared text log, which Joined()
 * returns and empties. Most tests use the ready-made test runtime, while the boot tests start one
 * from content so that engine sizes come from settings.
 */
#include <stdexcept>

#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Settings/TweeningProjectSettings.h"
#include "TweeningTestSupport.h"

namespace TweeningTests {
namespace {

// Returns the first root with this name, or null when there is none, so callers check the result
// before using it.
Engine::SceneObject* FindRoot(Engine::Runtime& runtime, const std::string& name) {
    for (auto* root : runtime.AllRoots()) {
        if (root->Name() == name) {
            return root;
        }
    }
    return nullptr;
}

// A named tween that notes each advance.
TweenHandle Noting(const std::string& name, float duration = 10) {
    TweenHandle handle = Tween::Create(duration);
    handle.AddOnUpdate([name](Tween& t) { Log().push_back(name + "@" + Num(t.Time())); });
    return handle;
}

// Adds nothing of its own. The runtime, the default engines and the log capture come from the base
// fixture.
class EngineTest : public TweenTest {};

TEST_F(EngineTest, DefaultsSizeTheEnginesWithoutSettings) {
    EXPECT_EQ(TweenEngines::GetEngine(UpdateType::Update).MaxCount(), 500);
    EXPECT_EQ(TweenEngines::GetEngine(UpdateType::FixedUpdate).MaxCount(), 500);
    EXPECT_EQ(TweenEngines::GetEngine(UpdateType::LateUpdate).MaxCount(), 200);
    EXPECT_EQ(TweenEngines::GetEngine(UpdateType::Segmented).MaxCount(), 5000);
    EXPECT_EQ(TweenEngines::EnumerateEngines().size(), 4u);
    for (auto* engine : TweenEngines::EnumerateEngines()) {
        EXPECT_EQ(engine->RunningCount(), 0);
    }
}

TEST_F(EngineTest, FullSlotTableDropsTheTweenWithItsError) {
    auto* host = Engine::SceneObject::Create("host");
    auto& engine = dynamic_cast<TweenEngines::EngineBase&>(TweenEngines::GetEngine(UpdateType::Update));
    // Only one engine per update type may be registered, so the default one has to go before the
    // small one can take its place. The last check of this test shows the error raised otherwise.
    TweenEngines::Unregister(engine);
    auto& small = TweenEngines::CreateEngine<TweenEngines::UpdateEngine>(*host, 2);
    EXPECT_EQ(&TweenEngines::GetEngine(UpdateType::Update), &small);

    TweenHandle a = Noting("a"), b = Noting("b"), c = Noting("c");
    a.Push(UpdateType::Update);
    b.Push(UpdateType::Update);
    c.Push(UpdateType::Update);
    // Slots are given out from 0 upwards, which fills both places and leaves none for the third
    // tween.
    EXPECT_EQ(small.SlotOf(a.Value()), 0);
    EXPECT_EQ(small.SlotOf(b.Value()), 1);
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              std::vector<std::string>{"TWEENING: Tweening engine \"Update\" exceeded its capacity!"});
    EXPECT_EQ(small.RunningCount(), 2);
    EXPECT_FALSE(c.IsAlive()); // dropped: nothing owns it
    // These entries come from the pushes themselves. The rejected tween has none, so it was never
    // advanced.
    EXPECT_EQ(Joined(), "a@0 b@0");

    EXPECT_THROW(TweenEngines::CreateEngine<TweenEngines::UpdateEngine>(*host, 1), Engine::DuplicateKeyError);
}

TEST_F(EngineTest, FreedSlotIsHandedOutFirst) {
    TweenHandle a = Noting("a", 0.1f), b = Noting("b");
    a.Push(UpdateType::Update);
    b.Push(UpdateType::Update);
    Frames(2, 0.1f); // a finishes, then leaves
    EXPECT_FALSE(a.IsAlive());
    TweenHandle c = Noting("c");
    c.Push(UpdateType::Update);
    // The new tween takes slot 0, which the finished one gave up, instead of the untouched slot 2.
    EXPECT_EQ(UpdateEngine().SlotOf(c.Value()), 0);
    EXPECT_EQ(UpdateEngine().SlotOf(b.Value()), 1);
}

TEST_F(EngineTest, NewestTweensAdvanceFirst) {
    TweenHandle a = Noting("a"), b = Noting("b");
    a.Push(UpdateType::Update);
    b.Push(UpdateType::Update);
    // Empties the log, so that the entries written at time 0 by the pushes do not mix with those
    // of the frame below.
    Joined();
    Frames(1, 0.1f);
    EXPECT_EQ(Joined(), "b@0.1 a@0.1");
}

TEST_F(EngineTest, PausedTweenKeepsItsSlotAndResumesWithTheNextStep) {
    TweenHandle a = Noting("a", 1);
    a.Push(UpdateType::Update);
    a.SetPauseIfAlive(true);
    Joined();
    Frames(30, 0.1f);
    EXPECT_EQ(Joined(), "");
    EXPECT_EQ(UpdateEngine().RunningCount(), 1);
    a.SetPauseIfAlive(false);
    Frames(1, 0.1f);
    // Thirty frames of 0.1 passed during the pause, yet the tween stands at 0.1 and not at 3.1:
    // paused time is not made up.
    EXPECT_EQ(Joined(), "a@0.1");
}

TEST_F(EngineTest, StoppedTweenLeavesWithoutCallbacks) {
    TweenHandle a = Noting("a");
    Record(a);
    a.Push(UpdateType::Update);
    Joined();
    // Stopping only marks the tween as far as the slot engine is concerned. The engine drops it on
    // the next frame, and neither the update nor the completion callback runs.
    a.StopIfAlive();
    Frames(1, 0.1f);
    EXPECT_EQ(Joined(), "");
    EXPECT_FALSE(a.IsAlive());
    EXPECT_EQ(UpdateEngine().RunningCount(), 0);
}

TEST_F(EngineTest, EachEngineRunsAtItsPointOfTheLoop) {
    TweenHandle fixed = Noting("fixed"), late = Noting("late"), frame = Noting("frame");
    fixed.Push(UpdateType::FixedUpdate);
    late.Push(UpdateType::LateUpdate);
    frame.Push(UpdateType::Update);
    Joined();
    // A frame of 0.05 holds two whole physics steps of 0.02, and the remaining 0.01 is carried
    // over. The tweens were pushed in a different order from the expected one, so the order below
    // comes from the loop.
    Frames(1, 0.05f); // two physics steps of 0.02
    EXPECT_EQ(Joined(), "fixed@0.02 fixed@0.04 frame@0.05 late@0.05");
}

TEST_F(EngineTest, StopAllTweensStopsEveryEngine) {
    TweenHandle a = Noting("a"), b = Noting("b"), c = Noting("c");
    for (auto* h : {&a, &b, &c}) {
        h->AddOnComplete([](ITween&) { Log().push_back("C"); });
    }
    a.Push(UpdateType::Update);
    b.Push(UpdateType::LateUpdate);
    c.Push(UpdateType::Segmented);
    Joined();
    // With true passed, the completion callbacks run, unlike after a plain stop of a single
    // handle.
    TweenEngines::StopAllTweens(true);
    EXPECT_EQ(Joined(), "C C C");
    EXPECT_FALSE(c.IsAlive()); // the segmented engine lets go at once
    // The slot engines release stopped tweens only when they next run, so these two need one more
    // frame.
    Frames(1, 0.1f);
    EXPECT_FALSE(a.IsAlive());
    EXPECT_FALSE(b.IsAlive());
}

TEST_F(EngineTest, ThrowingTweenIsStoppedAndTheOthersRunOn) {
    TweenHandle older = Noting("older");
    TweenHandle bad = Tween::Create(10);
    bool armed = false;
    // The flag is captured by reference and stays off during the push, because a push already
    // calls this listener once.
    bad.AddOnUpdate([&armed](ITween&) {
        if (armed) {
            throw std::runtime_error("listener failed");
        }
    });
    older.Push(UpdateType::Update);
    bad.Push(UpdateType::Update);
    armed = true;
    Joined();
    // The newer tween runs first, so it throws before the older one has had its turn. The older
    // one must still advance in that same frame, and in the second frame the bad one must be gone.
    Frames(2, 0.1f);
    EXPECT_EQ(Joined(), "older@0.1 older@0.2");
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
    EXPECT_FALSE(bad.IsAlive());
}

TEST_F(EngineTest, SegmentedEngineTakesTurns) {
    auto& seg = Segmented();
    EXPECT_EQ(seg.SegmentSize(), 50);
    // The tweens must count from their arrival. If the segment measured from the start of the
    // game, the first turn would add 0.2 instead of 0.1.
    Frames(1, 0.1f); // game time 0.1 when the tweens arrive
    TweenHandle one = Noting("one"), two = Noting("two");
    one.Push(UpdateType::Segmented);
    two.Push(UpdateType::Segmented);
    EXPECT_EQ(seg.SegmentCount(), 1);
    EXPECT_EQ(seg.RunningCount(), 2);
    // On arrival the tweens are advanced in push order, while a segment's turn walks from the
    // newest to the oldest.
    EXPECT_EQ(Joined(), "one@0 two@0");
    Frames(1, 0.1f);
    EXPECT_EQ(Joined(), "two@0.1 one@0.1");
}

TEST_F(EngineTest, SegmentedEngineUsesScaledTimeEvenWhenTweensIgnoreIt) {
    TweenHandle a = Noting("a");
    a.SetIgnoreTimescale(true);
    a.Push(UpdateType::Segmented);
    Joined();
    Engine::Time::SetScale(0.5f);
    // A frame of 0.2 at half speed is 0.1 of game time. The segmented engine applies that even to
    // a tween that asks to ignore the scale.
    Frames(1, 0.2f);
    EXPECT_EQ(Joined(), "a@0.1");
}

TEST_F(EngineTest, SegmentedCapacityAllowsOneSegmentBeyondTheLimit) {
    auto& seg = Segmented();
    std::vector<TweenHandle> handles;
    // With 50 tweens per segment, the limit of 5000 corresponds to 100 segments. One more is
    // accepted, so 101 * 50 = 5050 tweens fit and the next one is refused.
    for (int i = 0; i < 5050; ++i) {
        handles.push_back(Tween::Create(10));
        handles.back().Push(UpdateType::Segmented);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(seg.SegmentCount(), 101);
    EXPECT_EQ(seg.RunningCount(), 5050);
    EXPECT_EQ(seg.MaxCount(), 5000);
    TweenHandle extra = Tween::Create(10);
    extra.Push(UpdateType::Segmented);
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              std::vector<std::string>{"TWEENING: SegmentedEngine: segements capacity exceeded!"});
    EXPECT_FALSE(extra.IsAlive());
}

TEST_F(EngineTest, EmptiedSegmentIsRemovedOnItsTurn) {
    auto& seg = Segmented();
    std::vector<TweenHandle> handles;
    // One more than a segment holds, which gives a full first segment and a second one with a
    // single tween.
    for (int i = 0; i < 51; ++i) {
        handles.push_back(Tween::Create(10));
        handles.back().Push(UpdateType::Segmented);
    }
    ASSERT_EQ(seg.SegmentCount(), 2);
    for (int i = 0; i < 50; ++i) {
        // Only the first segment is emptied. The tween in the second must survive its removal.
        handles[static_cast<std::size_t>(i)].StopIfAlive();
    }
    Frames(1, 0.1f); // the first segment's turn: it empties and goes
    EXPECT_EQ(seg.SegmentCount(), 1);
    // The index stays at 0 because the second segment moved down into the freed place. Stepping on
    // would skip it.
    EXPECT_EQ(seg.CurrentSegmentIndex(), 0);
    EXPECT_EQ(seg.RunningCount(), 1);
}

TEST_F(EngineTest, StartUpLeavesNoEngineBehindInTheNextRuntime) {
    // The registry forgets engines whose object is gone.
    auto* host = FindRoot(runtime, "tween_engine");
    ASSERT_NE(host, nullptr);
    // Destroying the host takes its engine components with it, after which a search returns null
    // while a direct request throws.
    Engine::DestroyImmediate(host);
    EXPECT_EQ(TweenEngines::FindEngine(UpdateType::Update), nullptr);
    EXPECT_THROW(TweenEngines::GetEngine(UpdateType::Update), Engine::NotFoundError);
    TweenHandle h = Tween::Create(1);
    EXPECT_THROW(h.Push(UpdateType::Update), Engine::NotFoundError);
}

// Booting from content: the engines come from the "Tweening" settings before the first scene.
class EngineBootTest : public ::testing::Test {
protected:
    EngineBootTest() : runtime(Settings()) {}
    // Static, because the constructor calls it before the runtime member exists.
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_TEST_DATA_DIR "/Tweening";
        return s;
    }
    // Declared before the runtime, so it is constructed first and destroyed last and can catch
    // messages from the runtime's whole life.
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

TEST_F(EngineBootTest, BootMakesThePersistentEnginesFromTheSettings) {
    ASSERT_TRUE(runtime.Boot());
    ASSERT_NE(TweeningProjectSettings::Get(), nullptr);
    auto* host = FindRoot(runtime, "tween_engine");
    ASSERT_NE(host, nullptr);
    // The engines sit in the persistent scene, which is why a scene load further down leaves
    // running tweens alone.
    EXPECT_EQ(host->GetScene(), runtime.PersistentScene());
    EXPECT_NE(host->GetComponent<TweenEngines::UpdateEngine>(), nullptr);
    EXPECT_NE(host->GetComponent<TweenEngines::FixedUpdateEngine>(), nullptr);
    EXPECT_NE(host->GetComponent<TweenEngines::LateUpdateEngine>(), nullptr);
    EXPECT_NE(host->GetComponent<SegmentedEngine>(), nullptr);
    // These sizes come from the test settings and differ from the defaults of 500, 500, 200 and
    // 5000, so they prove that the settings were read.
    EXPECT_EQ(TweenEngines::GetEngine(UpdateType::Update).MaxCount(), 3);
    EXPECT_EQ(TweenEngines::GetEngine(UpdateType::FixedUpdate).MaxCount(), 4);
    EXPECT_EQ(TweenEngines::GetEngine(UpdateType::LateUpdate).MaxCount(), 5);
    EXPECT_EQ(TweenEngines::GetEngine(UpdateType::Segmented).MaxCount(), 12);
    EXPECT_EQ(Easing::easingFuncs().size(), 31u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    // Segments of two: three tweens make two segments that take turns.
    Log().clear();
    TweenHandle a = Noting("a"), b = Noting("b"), c = Noting("c");
    a.Push(UpdateType::Segmented);
    b.Push(UpdateType::Segmented);
    c.Push(UpdateType::Segmented);
    auto& seg = dynamic_cast<SegmentedEngine&>(TweenEngines::GetEngine(UpdateType::Segmented));
    EXPECT_EQ(seg.SegmentCount(), 2);
    EXPECT_EQ(seg.GetSegment(0).Count(), 2);
    EXPECT_EQ(seg.GetSegment(1).Count(), 1);
    Joined();
    for (int i = 0; i < 3; ++i) {
        runtime.Step(0.1f);
    }
    // Steps one and three serve the segment with a and b, step two the one with c. Each turn adds
    // the whole time since the segment's last turn, so b goes from 0.1 to 0.3 and c starts at 0.2:
    // waiting costs smoothness but no time.
    EXPECT_EQ(Joined(), "b@0.1 a@0.1 c@0.2 b@0.3 a@0.3");

    // Tweens survive a scene load on the persistent object.
    runtime.LoadScene("Scenes/Empty.json");
    runtime.Step(0.1f);
    // The turn order carries on across the load: the fourth step belongs to the segment with c,
    // and the load itself adds no time.
    EXPECT_EQ(Joined(), "c@0.4");
}

} // namespace
} // namespace TweeningTests

namespace TweeningTests {
namespace {

TEST(ShippedContentTest, TheGameBootsItsTweenEnginesAndRunsTweens) {
    Engine::LogCapture log;
    Engine::RuntimeSettings s;
    s.contentRoot = TV_CONTENT_DIR;
    Engine::Runtime runtime(s);
    ASSERT_TRUE(runtime.Boot());
    ASSERT_NE(TweeningProjectSettings::Get(), nullptr);
    // Compared with the loaded settings instead of a fixed number, so the shipped capacity can be
    // tuned without touching this test.
    EXPECT_EQ(TweenEngines::GetEngine(UpdateType::Update).MaxCount(),
              TweeningProjectSettings::Get()->UpdateCapacity());
    Driven d{0};
    TweenHandle handle = Tween::Create(0.5f);
    handle.AddModule(d.Module(1)).Push(UpdateType::LateUpdate);
    // Half a second at 60 steps per second is 30 steps. The cap of 40 leaves room for rounding and
    // release, and ends the loop if the tween never finishes.
    for (int i = 0; i < 40 && handle.IsAlive(); ++i) {
        runtime.Step(1.0f / 60.0f);
    }
    EXPECT_FLOAT_EQ(d.value, 1);
    EXPECT_FALSE(handle.IsAlive());
    // Content of areas this program does not link (their asset and component types) is not its concern.
    for (const std::string& error : log.Texts(Engine::LogType::Error)) {
        EXPECT_TRUE(error.find("unknown asset type") != std::string::npos ||
                    error.find("unknown type") != std::string::npos)
            << error;
    }
}

} // namespace
} // namespace TweeningTests

namespace TweeningTests {
namespace {

// Tweens finishing in the middle of the walk leave the others' order as it was, and a completion
// callback sees the engine's count without the tweens already gone.
TEST_F(EngineTest, FinishedTweensLeaveTheOthersInOrder) {
    TweenHandle a = Noting("a"), b = Noting("b", 0.1f), c = Noting("c"), d = Noting("d", 0.1f),
                e = Noting("e");
    std::vector<int> countsAtCompletion;
    // The count is taken inside the callback, because after the frame both finished tweens are
    // gone and their order of leaving could not be seen.
    d.AddOnComplete([&] { countsAtCompletion.push_back(UpdateEngine().RunningCount()); });
    b.AddOnComplete([&] { countsAtCompletion.push_back(UpdateEngine().RunningCount()); });
    for (TweenHandle* h : {&a, &b, &c, &d, &e}) {
        h->Push(UpdateType::Update);
    }
    Joined();
    Frames(1, 0.1f);
    // Both finished tweens still log their last advance, and a, which comes after b in the walk,
    // is neither skipped nor advanced twice.
    EXPECT_EQ(Joined(), "e@0.1 d@0.1 c@0.1 b@0.1 a@0.1");
    // d finishes before b is reached, and has left its slot when b's callback runs.
    EXPECT_EQ(countsAtCompletion, (std::vector<int>{5, 4}));
    EXPECT_EQ(UpdateEngine().RunningCount(), 3);
    Frames(1, 0.1f);
    // The survivors keep their newest-first order. Filling a gap with the last tween would have
    // changed it.
    EXPECT_EQ(Joined(), "e@0.2 c@0.2 a@0.2");
}

} // namespace
} // namespace TweeningTests
