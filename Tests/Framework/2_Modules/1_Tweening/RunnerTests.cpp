/*
 * Tests the components that build tweens from authored data, and the scope object that pushes a
 * tween when it ends. Scenes and assets are written as JSON, built by the fixtures and then driven
 * by Frames, which advances the engines by a number of steps of a given length. Most expectations
 * are positions: ProbeModule takes its start when it is added to a tween and moves by its offset
 * times the progress, so a position tells which tween ran, from where and how far. Runner events
 * are logged as words, and the tests check their order.
 */
#include <memory>
#include <string>

#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/TweenObject.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/TweenSequenceObject.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenConstructor.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunner.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenSequenceRunner.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweeningExtentions.h"
#include "RunnerTestSupport.h"

namespace TweeningTests {
namespace {

// A runner that moves "a" up by one over a second, and "a" and "b" themselves.
constexpr const char* InlineRunnerScene = R"([
    {"name": "runner", "components": [{"$type": "Tavrin.Tweening.Runtime.TweenRunner",
        "_tweenSource": "InlineTween",
        "_inlineTween": {"_baseData": {"duration": 1},
                         "_tweenModules": [{"$type": "TweeningTests.ProbeModule", "_offset": [0, 1, 0]}]},
        "_blackboard": {"transformTarget": "a"}}]},
    {"name": "a", "id": "a"},
    {"name": "b", "id": "b", "position": [5, 0, 0]}])";

// Builds the inline scene for each test and logs the runner's events. The roots come back in the
// order of the JSON: the runner, then a, then b.
class TweenRunnerTest : public RunnerTest {
protected:
    void SetUp() override {
        roots = Build(InlineRunnerScene);
        runner = roots[0]->GetComponent<TweenRunner>();
        a = &roots[1]->GetTransform();
        b = &roots[2]->GetTransform();
        for (auto* event :
             {&runner->TweenPlayed(), &runner->TweenStarted(), &runner->TweenUpdated(),
              &runner->TweenPauseChanged(), &runner->TweenCompleted(), &runner->TweenNewLoopStarted()}) {
            // The events share one type, so they are told apart by address. The word is captured
            // by value because the handler outlives this loop.
            const std::string word = event == &runner->TweenPlayed()         ? "play"
                                     : event == &runner->TweenStarted()      ? "start"
                                     : event == &runner->TweenUpdated()      ? "update"
                                     : event == &runner->TweenPauseChanged() ? "pause"
                                     : event == &runner->TweenCompleted()    ? "complete"
                                                                             : "loop";
            event->Subscribe(this, [word](ITween&) { Log().push_back(word); });
        }
    }
    std::vector<Engine::SceneObject*> roots;
    TweenRunner* runner = nullptr;
    Engine::Transform* a = nullptr;
    Engine::Transform* b = nullptr;
};

TEST_F(TweenRunnerTest, DefaultsOfAFreshRunner) {
    auto* fresh = Engine::SceneObject::Create("fresh")->AddComponent<TweenRunner>();
    EXPECT_TRUE(fresh->IsInitialized());
    EXPECT_EQ(fresh->GetUpdateType(), UpdateType::Update);
    EXPECT_EQ(fresh->OnEnableBehaviour(), AutoBehaviour::None);
    // Later tests rely on these defaults: disabling stops and rewinds, and running plays without
    // stopping the previous tween.
    EXPECT_EQ(fresh->OnDisableBehaviour(), AutoBehaviour::Stop | AutoBehaviour::Reset);
    EXPECT_EQ(fresh->OnRunBehaviour(), AutoBehaviour::Play);
    EXPECT_EQ(fresh->GetSourceType(), TweenRunner::TweenSourceType::TweenObject);
    EXPECT_FALSE(fresh->OverrideBaseData());
    EXPECT_FLOAT_EQ(fresh->OverridedBaseData().duration, 3);
    EXPECT_FLOAT_EQ(fresh->InlineBaseData().duration, 3);
    EXPECT_FALSE(fresh->GetHandle().IsAlive());
    EXPECT_EQ(Engine::TypeOf<TweenRunner>().ExecutionOrder(), -100);
    EXPECT_EQ(Engine::TypeOf<TweenSequenceRunner>().ExecutionOrder(), -100);
    fresh->ResetValues(); // never ran: its handle is empty
    ITween* tween = nullptr;
    EXPECT_FALSE(TweenRunnerBase::TryGetAliveTween(*fresh, tween));
    EXPECT_EQ(tween, nullptr);
}

TEST_F(TweenRunnerTest, RunPlaysAndForwardsTheTweensEvents) {
    runner->Run();
    // Joined() also empties the log, so each expectation lists just the events since the one
    // before.
    EXPECT_EQ(Joined(), "start update play") << "the first update runs inside the push";
    EXPECT_TRUE(runner->GetHandle().IsAlive());
    ITween* tween = nullptr;
    EXPECT_TRUE(TweenRunnerBase::TryGetAliveTween(*runner, tween));
    EXPECT_EQ(tween, runner->GetHandle().Value());
    runner->SetPause(true);
    runner->SetPause(false);
    EXPECT_EQ(Joined(), "pause pause");
    // Four frames of 0.25 s fill the duration of 1 s, so completion follows the fourth update.
    Frames(4, 0.25f);
    EXPECT_EQ(Joined(), "update update update update complete");
    EXPECT_FLOAT_EQ(a->Position().y, 1);
    Frames(1);
    EXPECT_FALSE(runner->GetHandle().IsAlive());
}

TEST_F(TweenRunnerTest, NewLoopsAreForwarded) {
    BaseTweenData looping = runner->InlineBaseData();
    looping.loopType = LoopType::Repeat;
    // Two loops of 1 s take the eight frames below.
    looping.maxLoopsCount = 2;
    runner->SetInlineBaseData(looping);
    runner->Run();
    // Drops the words logged by the push, so that the expected text begins with the first frame.
    Log().clear();
    Frames(8, 0.25f);
    // Eight updates for eight frames. In the fourth frame "loop" comes before the update, whereas
    // "complete" comes after the last one.
    EXPECT_EQ(Joined(), "update update update loop update update update update update complete");
}

TEST_F(TweenRunnerTest, ABlackboardChangeReachesOnlyLaterTweens) {
    runner->Run();
    // A copy of the handle, which stays with the first tween when the runner moves on to the
    // second.
    TweenHandle first = runner->GetTweenHandle();
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(a->Position().y, 0.5f);

    // The blackboard is read when a tween is built, so the module already running keeps its own
    // target.
    runner->GetBlackboard().transformTarget = b;
    runner->Run();
    Frames(2, 0.25f);
    // The first tween was not stopped, as Run only plays by default; its third and fourth quarter
    // bring a from 0.5 to 1. Meanwhile b has done two quarters from its own start, and its x stays
    // 5 because the offset has no x part.
    EXPECT_FLOAT_EQ(a->Position().y, 1) << "the running tween keeps moving a";
    EXPECT_FLOAT_EQ(b->Position().y, 0.5f) << "the new tween moves b";
    EXPECT_FLOAT_EQ(b->Position().x, 5);
    EXPECT_FALSE(runner->GetHandle().Value() == first.Value()) << "the handle follows the newer tween";
}

TEST_F(TweenRunnerTest, DisablingStopsSilentlyAndResets) {
    runner->Run();
    Frames(2, 0.25f);
    Log().clear();
    roots[0]->SetActive(false);
    EXPECT_EQ(Joined(), "") << "no completion";
    // Read before the next frame, while the handle still reaches the stopped tween. After one more
    // frame it is no longer alive.
    EXPECT_TRUE(runner->GetHandle().Value()->Stopped());
    // Progress 0 makes ProbeModule write its captured start, which takes a from 0.5 back to 0.
    EXPECT_FLOAT_EQ(a->Position().y, 0) << "back at progress 0";
    roots[0]->SetActive(true);
    Frames(1);
    EXPECT_FALSE(runner->GetHandle().IsAlive()) << "enabling plays nothing by default";
    EXPECT_EQ(Joined(), "");
}

TEST_F(TweenRunnerTest, AutoBehavioursOnEnableAndRun) {
    runner->SetOnRunBehaviour(AutoBehaviour::Stop | AutoBehaviour::Play);
    runner->Run();
    // Copied before the second Run, which replaces the tween behind the runner's handle.
    TweenHandle first = runner->GetTweenHandle();
    runner->Run();
    EXPECT_TRUE(first.Value()->Stopped()) << "Stop on run ends the previous tween";
    EXPECT_FALSE(runner->GetHandle().Value()->Stopped());

    runner->SetOnEnableBehaviour(AutoBehaviour::Play);
    // Disabling still has its default of Stop | Reset, so a tween that is not stopped after
    // enabling must be a new one.
    roots[0]->SetActive(false);
    roots[0]->SetActive(true);
    EXPECT_FALSE(runner->GetHandle().Value()->Stopped()) << "playing again on enable";
}

TEST_F(TweenRunnerTest, ARunnerDestroyedWhileItsTweenPlays) {
    // Without this change the default would stop and rewind the tween, and there would be nothing
    // left to play on.
    runner->SetOnDisableBehaviour(AutoBehaviour::None);
    runner->Run();
    TweenHandle handle = runner->GetTweenHandle();
    // Neither runner nor roots[0] may be used after this. a belongs to another object and stays
    // valid.
    Engine::DestroyImmediate(roots[0]);
    Log().clear();
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(a->Position().y, 1) << "the tween plays on";
    EXPECT_EQ(Joined(), "") << "nothing reaches the destroyed runner";
}

TEST_F(TweenRunnerTest, ExtensionsBuildIntoTheCallersHandle) {
    std::unique_ptr<ITweenHandle> handle;
    // Set to a different engine on purpose: the count below shows that the extension does not use
    // the runner's update type.
    runner->SetUpdateType(UpdateType::LateUpdate);
    const int before = UpdateEngine().RunningCount();
    TweeningExtentions::ConstructTweenAndPush(*runner, handle);
    EXPECT_EQ(UpdateEngine().RunningCount(), before + 1) << "always the per-frame engine";
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(a->Position().y, 0.5f);
    // Kept as a raw pointer and read again before another frame runs, because the engine may
    // release a stopped tween then.
    ITween* previous = handle->Value();

    // Not completing the previous one stops it silently where it is.
    TweeningExtentions::ConstructTween(*runner, handle, false);
    EXPECT_TRUE(previous->Stopped());
    // Being stopped at 0.5 matters for what follows, as the next tween takes its start from here.
    EXPECT_FLOAT_EQ(a->Position().y, 0.5f);
    EXPECT_FALSE(handle->Value()->Pushed());

    // Completing at once: the end value now, the tween's own completion, none of the runner's.
    Log().clear();
    bool completed = false;
    std::unique_ptr<ITweenHandle> fade;
    TweeningExtentions::ConstructTween(*runner, fade);
    // Has to be added before the tween completes, since the handler is there to observe that
    // completion.
    fade->AddOnCompleteIfAlive([&completed](ITween&) { completed = true; });
    fade->Push(UpdateType::Update);
    // Completes without a single frame. The start was 0.5 and the offset is 1, hence 1.5 below;
    // the next tween starts there and ends at 2.5.
    fade->CompleteIfAlive();
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(a->Position().y, 1.5f);
    std::unique_ptr<ITweenHandle> direct;
    TweeningExtentions::ConstructTweenAndComplete(*runner, direct);
    EXPECT_TRUE(direct->Value()->Stopped());
    EXPECT_FLOAT_EQ(a->Position().y, 2.5f);
    // Run wires a tween to the runner's events, but tweens built by the extensions report only to
    // handlers added on their own handle.
    EXPECT_EQ(Joined(), "") << "the runner's event lists are not subscribed";
}

TEST_F(TweenRunnerTest, SourcesWithoutATweenObject) {
    auto* fresh = Engine::SceneObject::Create("fresh")->AddComponent<TweenRunner>();
    // No object and no base data of its own: said so, and nothing plays.
    fresh->Run();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "TWEENING: TweenRunner \"fresh\" has no tween object"));
    EXPECT_FALSE(fresh->GetHandle().IsAlive());
    std::unique_ptr<ITweenHandle> handle;
    TweeningExtentions::ConstructTweenAndPush(*fresh, handle);
    // The handle itself exists even though nothing was built, so callers can ask IsAlive without a
    // null check.
    EXPECT_FALSE(handle->IsAlive());

    BaseTweenData own = BaseTweenData::Default();
    own.duration = 2;
    // With its own base data the runner no longer needs an object: it builds a tween of 2 s that
    // has no modules.
    fresh->SetOverrideBaseData(true);
    fresh->SetOverridedBaseData(own);
    fresh->Run();
    auto* tween = static_cast<Tween*>(fresh->GetHandle().Value());
    ASSERT_NE(tween, nullptr);
    EXPECT_FLOAT_EQ(tween->Duration(), 2);
    EXPECT_EQ(tween->ModuleCount(), 0);
}

TEST_F(TweenRunnerTest, ATweenObjectSource) {
    ASSERT_TRUE(LoadAssets(R"({"assets": [{"$type": "Tavrin.Tweening.Runtime.TweenObject", "guid": "t1",
        "name": "Up", "_inlineTween": {"_baseData": {"duration": 0.5},
        "_tweenModules": [{"$type": "TweeningTests.ProbeModule", "_offset": [0, 4, 0]}]}}]})"));
    auto* object = runtime.Assets().Find<TweenObject>("t1");
    ASSERT_NE(object, nullptr);
    runner->SetSourceType(TweenRunner::TweenSourceType::TweenObject);
    runner->SetTweenObject(object);
    TweenRunnerBase::ForceInit(*runner);
    TweenRunnerBase::ForceRun(*runner);
    // Two frames of 0.25 s fill the object's 0.5 s, so the full offset of 4 is reached.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(a->Position().y, 4);

    // Overriding the base data keeps the object's modules.
    BaseTweenData slow = BaseTweenData::Default();
    slow.duration = 2;
    // The next run starts at 4 and lasts 2 s. Two frames are a quarter of that, and 4 + 4 * 0.25 =
    // 5; with the object's own 0.5 s it would already be at 8.
    runner->SetOverrideBaseData(true);
    runner->SetOverridedBaseData(slow);
    runner->Run();
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(a->Position().y, 5);
}

TEST_F(TweenRunnerTest, ASourceOutsideTheEnumerationIsRejected) {
    // The cast makes a value without an enumerator. Building must throw for it instead of falling
    // back to some source, and the sequence runner, which has its own enumeration, is held to the
    // same rule.
    runner->SetSourceType(static_cast<TweenRunner::TweenSourceType>(7));
    EXPECT_THROW(runner->ConstructTween(), Engine::OutOfRangeError);
    auto* sequence = Engine::SceneObject::Create("s")->AddComponent<TweenSequenceRunner>();
    sequence->SetSourceType(static_cast<TweenSequenceRunner::TweenSourceType>(7));
    EXPECT_THROW(sequence->ConstructTween(), Engine::OutOfRangeError);
}

// The framework's own module kinds, authored in the runner.
TEST_F(RunnerTest, APositionModuleFollowsTheBlackboardOfEachBuild) {
    auto roots = Build(R"([
        {"name": "runner", "components": [{"$type": "Tavrin.Tweening.Runtime.TweenRunner",
            "_tweenSource": "InlineTween",
            "_inlineTween": {"_baseData": {"duration": 1},
                "_tweenModules": [{"$type": "Tavrin.Tweening.Runtime.PositionModule", "_vector": [0, 3, 0]}]},
            "_blackboard": {"transformTarget": "a"}}]},
        {"name": "a", "id": "a"}, {"name": "b", "id": "b"}])");
    auto* runner = roots[0]->GetComponent<TweenRunner>();
    Engine::Transform& a = roots[1]->GetTransform();
    Engine::Transform& b = roots[2]->GetTransform();
    runner->Run();
    Frames(2, 0.25f);
    // Half of the second gives half of 3. The object starts at the origin, so this holds whether
    // the vector is read as a target or as an offset.
    EXPECT_FLOAT_EQ(a.Position().y, 1.5f);
    runner->GetBlackboard().transformTarget = &b;
    runner->Run();
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(a.Position().y, 3) << "the running tween keeps moving a";
    EXPECT_FLOAT_EQ(b.Position().y, 1.5f) << "the next one moves b";
    EXPECT_FLOAT_EQ(a.Position().y, 3);
}

TEST_F(RunnerTest, CompletingAFadeSetsItsValueAtOnce) {
    // One object carries the group, the runner and the id that the blackboard names, so the runner
    // fades its own object.
    auto roots = Build(R"([
        {"name": "fade", "id": "fade", "components": [{"$type": "Engine.CanvasGroup", "alpha": 1},
            {"$type": "Tavrin.Tweening.Runtime.TweenRunner", "_tweenSource": "InlineTween",
             "_inlineTween": {"_baseData": {"duration": 0.3},
                "_tweenModules": [{"$type": "Tavrin.Tweening.Runtime.ColorModule", "_targetType": "CanvasGroup",
                                   "_color": [1, 1, 1, 0]}]},
             "_blackboard": {"canvasGroupTarget": "fade"}}]}])");
    auto* runner = roots[0]->GetComponent<TweenRunner>();
    auto* group = roots[0]->GetComponent<Engine::CanvasGroup>();
    bool runnerCompleted = false;
    // Subscribed to show the opposite of the usual case: completing through the extension must not
    // reach this handler.
    runner->TweenCompleted().Subscribe(this, [&runnerCompleted](ITween&) { runnerCompleted = true; });
    std::unique_ptr<ITweenHandle> handle;
    TweeningExtentions::ConstructTweenAndComplete(*runner, handle);
    // The fourth component of _color, 0, becomes the group's alpha without a frame having run.
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_TRUE(handle->Value()->Stopped()) << "its own completion ran";
    EXPECT_FALSE(runnerCompleted);
    Frames(1);
    EXPECT_FALSE(handle->IsAlive());
}

// Loads the tween assets before any scene is built, because Build resolves asset references by
// their guid while reading. "up" moves its target, "long" has no modules and just takes time, and
// "off" is excluded from sequences.
class TweenSequenceRunnerTest : public RunnerTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAssets(R"({"assets": [
            {"$type": "Tavrin.Tweening.Runtime.TweenObject", "guid": "up", "name": "Up",
             "_inlineTween": {"_baseData": {"duration": 1},
                              "_tweenModules": [{"$type": "TweeningTests.ProbeModule", "_offset": [0, 1, 0]}]}},
            {"$type": "Tavrin.Tweening.Runtime.TweenObject", "guid": "long", "name": "Long",
             "_inlineTween": {"_baseData": {"duration": 2}}},
            {"$type": "Tavrin.Tweening.Runtime.TweenObject", "guid": "off", "name": "Off",
             "_inlineTween": {"_enabledInSequence": false, "_baseData": {"duration": 9}}},
            {"$type": "Tavrin.Tweening.Runtime.TweenSequenceObject", "guid": "seq", "name": "Seq",
             "_inlineTweens": [{"_enabledInSequence": true, "_baseData": {"duration": 1}},
                              {"_enabledInSequence": true, "_baseData": {"duration": 1}}]}]})"));
    }
    // Splices the given members in after a comma, so fields must hold at least one member and no
    // trailing comma, or the text is not valid JSON. As a side effect, target is set to the "a" of
    // the scene built last.
    TweenSequenceRunner* Runner(const std::string& fields) {
        auto roots = Build(
            R"([{"name": "runner", "components": [{"$type": "Tavrin.Tweening.Runtime.TweenSequenceRunner",
            "_blackboard": {"transformTarget": "a"}, )" +
            fields + R"(}]}, {"name": "a", "id": "a"}])");
        target = &roots[1]->GetTransform();
        return roots[0]->GetComponent<TweenSequenceRunner>();
    }
    Engine::Transform* target = nullptr;
};

TEST_F(TweenSequenceRunnerTest, TweenObjectsPlayInParallelByDefault) {
    // The four entries cover a usable object, a missing one, a disabled one and a longer one.
    auto* runner = Runner(R"("_tweenObjects": ["up", null, "off", "long"])");
    EXPECT_EQ(runner->GetSequenceMode(), SequenceMode::Parallel);
    std::vector<std::string> events;
    runner->TweenCompleted().Subscribe(this, [&events](ITween&) { events.push_back("complete"); });
    runner->Run();
    auto& sequence = static_cast<TweenSequence&>(*runner->GetHandle().Value());
    EXPECT_EQ(sequence.Count(), 2) << "missing and disabled objects are left out";
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(target->Position().y, 1);
    // "up" has ended after 1 s but "long" needs 2 s, and a parallel sequence completes with its
    // longest member.
    EXPECT_TRUE(events.empty());
    Frames(4, 0.25f);
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
}

TEST_F(TweenSequenceRunnerTest, ASequenceObjectBringsItsMode) {
    auto* runner = Runner(R"("_tweenSourceType": "SequenceObject", "_tweenSequenceObject": "seq")");
    // ConstructTween builds without pushing, which is why Pushed is false below.
    auto handle = runner->ConstructTween();
    auto& sequence = static_cast<TweenSequence&>(*handle->Value());
    // The runner's own default is Parallel, so this mode can only have come from the sequence
    // object.
    EXPECT_EQ(sequence.Mode(), SequenceMode::Sequential);
    EXPECT_EQ(sequence.Count(), 2);
    EXPECT_FALSE(sequence.Pushed());
}

TEST_F(TweenSequenceRunnerTest, InlineTweensAndTheEmptySequence) {
    auto* runner = Runner(R"("_tweenSourceType": "InlineTween", "_sequenceMode": "Sequential",
        "_inlineTweens": [{"_enabledInSequence": true, "_baseData": {"duration": 1},
                           "_tweenModules": [{"$type": "TweeningTests.ProbeModule", "_offset": [0, 1, 0]}]},
                          {"_enabledInSequence": true, "_baseData": {"duration": 1},
                           "_tweenModules": [{"$type": "TweeningTests.ProbeModule", "_offset": [0, 1, 0]}]}])");
    runner->Run();
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(target->Position().y, 1);
    Frames(2, 0.25f);
    // Both modules took their start at y = 0. The second half of the sequence therefore jumps back
    // from 1 and stands at 0 + 1 * 0.5 after two frames.
    EXPECT_FLOAT_EQ(target->Position().y, 0.5f) << "the second took its start when the sequence was built";

    // Its one entry is disabled, which leaves the sequence empty.
    auto* none =
        Runner(R"("_tweenSourceType": "InlineTween", "_inlineTweens": [{"_enabledInSequence": false}])");
    try {
        none->Run();
        // Reached only if Run returns normally. The try block is used because the message is
        // checked as well as the type.
        ADD_FAILURE() << "an empty sequence was pushed";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "TweenSequence cannot start without tweens!");
    }
}

TEST_F(TweenSequenceRunnerTest, DisablingStopsAndResetsTheSequence) {
    auto* runner = Runner(R"("_tweenObjects": ["up"])");
    runner->Run();
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(target->Position().y, 0.5f);
    runner->Owner().SetActive(false);
    // Checked before another frame, while the stopped sequence can still be reached through the
    // handle.
    EXPECT_TRUE(runner->GetHandle().Value()->Stopped());
    // The reset passes through the sequence to its member, whose module writes its start again.
    EXPECT_FLOAT_EQ(target->Position().y, 0);
}

class TweenConstructorTest : public TweenTest {};

// Covers the constructor's overloads: duration, duration with delay, base data, and an existing
// handle. Each one fills the handle given to it, and the push follows in the destructor.
TEST_F(TweenConstructorTest, PushesWhenTheScopeEnds) {
    Driven d;
    TweenHandle tween;
    {
        // The scope needs a name. An unnamed temporary would be destroyed at the end of this
        // statement and push the tween before its module is added.
        TweenConstructor scope(1.0f, tween, UpdateType::LateUpdate);
        tween.AddModule(d.Module(2));
        EXPECT_FALSE(tween.Value()->Pushed());
    }
    EXPECT_TRUE(tween.Value()->Pushed());
    EXPECT_EQ(TweenEngines::GetEngine(UpdateType::LateUpdate).RunningCount(), 1);
    Frames(2, 0.25f);
    // Half of the second has passed, so the value is half of 2.
    EXPECT_FLOAT_EQ(d.value, 1);

    TweenHandle delayed;
    { TweenConstructor scope(1.0f, 0.5f, delayed); }
    EXPECT_FLOAT_EQ(static_cast<Tween*>(delayed.Value())->Delay(), 0.5f);
    TweenHandle fromData;
    { TweenConstructor scope(BaseTweenData::Default(), fromData); }
    EXPECT_FLOAT_EQ(static_cast<Tween*>(fromData.Value())->Duration(), 3);
    // Counts delayed and fromData, which went to the Update engine by default. A tween still
    // waiting for its delay counts as running, and the first tween is not included because it runs
    // on LateUpdate.
    EXPECT_EQ(UpdateEngine().RunningCount(), 2);

    // Wrapping a tween already pushed: the second push is reported, the scope still ends.
    TweenHandle out;
    {
        TweenConstructor scope(UpdateType::Update, fromData, out);
        // The scope passes on the wrapped handle instead of creating a new tween.
        EXPECT_TRUE(out == fromData);
    }
    // The second push happens in the destructor and shows up as a log entry. An exception leaving
    // a destructor would by default end the program.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Tween already pushed."));
}

} // namespace
} // namespace TweeningTests
