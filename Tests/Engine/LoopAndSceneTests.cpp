/*
 * Steps a runtime by hand with chosen frame lengths and checks the fixed-step loop, the clocks and
 * scene loading. Time moves in these tests through Step and Frames, so each expected count follows
 * from the frame lengths given. A component on a live object counts its callbacks for the loop
 * tests, while the scene fixture turns load and unload signals into strings whose order can be
 * compared.
 */
#include <limits>

#include <gmock/gmock.h>

#include "TestSupport.h"

using namespace Engine;

namespace {

class Counter : public Component {
public:
    // One update is expected per Step call, while physics steps can number zero or several in the
    // same frame.
    int physics = 0, updates = 0;
    std::vector<float> deltas;
    void OnPhysicsStep() override {
        ++physics;
        deltas.push_back(Time::Delta());
    }
    void OnUpdate() override { ++updates; }
};
ENGINE_REFLECT(Counter) {
    type.Name("Tests.Counter").Base<Component>();
}

using LoopTest = EngineTests::RuntimeTest;

// Expected steps are running totals, not steps per row. After the third row 0.01 is left over; the
// paused row adds 0.5 x 0 = 0, and the last adds 0.025 x 2 = 0.05, making 0.06, or three more
// steps of 0.02.
TEST_F(LoopTest, FixedStepsAccumulateFromScaledTime) {
    auto* c = SceneObject::Create("c")->AddComponent<Counter>();
    struct Row {
        float dt;
        float scale;
        int expectedSteps;
    };
    // Running totals: 0.01 -> 0 steps, +0.01 -> 1, +0.05 -> 3 (0.01 left), scale 0 -> none, x2 -> 0.06 -> +3
    const Row rows[] = {{0.01f, 1, 0}, {0.01f, 1, 1}, {0.05f, 1, 3}, {0.5f, 0, 3}, {0.025f, 2, 6}};
    for (const auto& r : rows) {
        Time::SetScale(r.scale);
        runtime.Step(r.dt);
        EXPECT_EQ(c->physics, r.expectedSteps) << "dt " << r.dt << " scale " << r.scale;
    }
    // Five rows give five updates, so the row with scale 0 still runs OnUpdate although it adds no
    // physics step.
    EXPECT_EQ(c->updates, 5);
    for (float d : c->deltas) {
        EXPECT_FLOAT_EQ(d, 0.02f) << "inside a physics step the delta is the fixed step";
    }
}

// The cap applies to the scaled clock alone: after one 10 s frame Now has moved by MaximumDelta,
// while UnscaledNow shows the full 10.
TEST_F(LoopTest, AHugeFrameIsCappedInsteadOfSpiralling) {
    auto* c = SceneObject::Create("c")->AddComponent<Counter>();
    runtime.Step(10.0f);
    EXPECT_LE(c->physics, runtime.TimeData().maxStepsPerFrame);
    EXPECT_NEAR(Time::Now(), Time::MaximumDelta(), 1e-6);
    EXPECT_NEAR(Time::UnscaledNow(), 10.0, 1e-6);
}

TEST_F(LoopTest, TimeReportsScaledAndUnscaledClocks) {
    // At half speed each 0.1 s frame counts as 0.05 scaled, so four frames give 0.2 scaled and 0.4
    // unscaled.
    Time::SetScale(0.5f);
    Frames(4, 0.1f);
    EXPECT_EQ(Time::Frame(), 4);
    EXPECT_NEAR(Time::Now(), 0.2, 1e-6);
    EXPECT_NEAR(Time::UnscaledNow(), 0.4, 1e-6);
    EXPECT_NEAR(Time::RealSinceStartup(), 0.4, 1e-6);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.1f);
}

TEST_F(LoopTest, AFixedStepThatCannotWorkIsRefusedNamingItAndTheStepStays) {
    Time::SetFixedDelta(0.01f);
    EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.01f);
    // NaN compares false with every number, so a range check written only as "reject if below or
    // above" would let it through.
    for (float step : {0.0f, -0.02f, 0.00001f, 2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(step);
        // A new capture for each value makes the expected count of one error apply to that value
        // alone.
        LogCapture capture;
        Time::SetFixedDelta(step);
        EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.01f);
        // This has to stop the test on failure, because front() on an empty list is undefined.
        ASSERT_EQ(capture.Count(LogType::Error), 1u);
        EXPECT_THAT(capture.Texts(LogType::Error).front(),
                    ::testing::AllOf(::testing::HasSubstr(fmt::format("not {0};", step)),
                                     ::testing::HasSubstr("it stays 0.01")));
    }
}

class Persistent : public Component {};
ENGINE_REFLECT(Persistent) {
    type.Name("Tests.Persistent").Base<Component>();
}

class SceneTest : public EngineTests::RuntimeTest {
protected:
    SceneTest() {
        loaded =
            runtime.sceneLoaded.Connect([this](Scene s, SceneLoadMode) { events.push_back("+" + s.Name()); });
        // The handle is tested while the signal is being delivered, so "-gone" means that the
        // scene was already invalid when listeners heard of it.
        unloaded = runtime.sceneUnloaded.Connect(
            [this](Scene s) { events.push_back(s.IsValid() ? "-valid?" : "-gone"); });
    }
    std::vector<std::string> events;
    std::uint64_t loaded, unloaded;
};

TEST_F(SceneTest, SingleLoadReplacesScenesAndKeepsPersistentObjects) {
    Scene a = runtime.LoadScene("Scenes/Lifecycle.json");
    auto* keeper = SceneObject::Create("keeper");
    keeper->AddComponent<Persistent>();
    // Without this call the object would belong to a scene that the later Single load removes. The
    // call moves it to the persistent scene.
    keeper->KeepAcrossLoads();
    Scene b = runtime.LoadScene("Scenes/Second", SceneLoadMode::Additive);
    ASSERT_TRUE(b.IsValid());
    // The two are a and b; the persistent scene, which holds the keeper by now, is not listed.
    EXPECT_EQ(runtime.LoadedScenes().size(), 2u);
    EXPECT_EQ(runtime.ActiveScene(), a) << "an additive load leaves the active scene alone";
    // Making b active first means the Single load must replace the active scene too, not just a
    // background one.
    EXPECT_TRUE(runtime.SetActiveScene(b));
    Scene c = runtime.LoadScene("Scenes/Second.json", SceneLoadMode::Single);
    EXPECT_FALSE(a.IsValid());
    EXPECT_FALSE(b.IsValid());
    EXPECT_EQ(runtime.LoadedScenes(), std::vector<Scene>{c});
    EXPECT_EQ(runtime.ActiveScene(), c);
    EXPECT_EQ(c.Name(), "Second");
    EXPECT_NE(keeper->GetComponent<Persistent>(), nullptr);
    EXPECT_EQ(keeper->GetScene(), runtime.PersistentScene());
    // Both old scenes go before the new one is announced. "Second" appears twice because it is
    // loaded twice, once with and once without its extension.
    EXPECT_EQ(events, (std::vector<std::string>{"+Lifecycle", "+Second", "-gone", "-gone", "+Second"}));
}

TEST_F(SceneTest, AsyncLoadFinishesOnALaterFrameAndUnloadIsAsynchronous) {
    auto op = runtime.LoadSceneAsync("Scenes/Second.json", SceneLoadMode::Additive);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(runtime.LoadedScenes().empty());
    runtime.Step(0.02f);
    ASSERT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    Scene s = runtime.FindSceneByName("Second");
    ASSERT_TRUE(s.IsValid());
    auto unload = runtime.UnloadSceneAsync(s);
    // The request alone leaves the handle valid; the scene goes during the next Step.
    EXPECT_TRUE(s.IsValid());
    runtime.Step(0.02f);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(s.IsValid());
}

TEST_F(SceneTest, ActivationCanBeHeldBack) {
    auto op = runtime.LoadSceneAsync("Scenes/Second.json");
    op->allowActivation = false;
    Frames(3);
    EXPECT_FALSE(op->IsDone());
    // Progress waits at 0.9 while activation is held back, and one more frame after the release
    // finishes the load.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    op->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(op->IsDone());
}

TEST_F(SceneTest, UnknownPathsFailCleanlyAndNeverHang) {
    EXPECT_FALSE(runtime.LoadScene("Scenes/Nope.json").IsValid());
    auto op = runtime.LoadSceneAsync("Scenes/Nope.json");
    bool completed = false;
    // The callback is attached before the frame that ends the operation. It stores Failed(), so
    // completed becomes true only if the callback ran and the load was reported as failed.
    op->OnCompleted([&](AsyncOperation& o) { completed = o.Failed(); });
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    // One error comes from the direct load and one from the asynchronous load.
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(LogType::Error, "Scenes/Nope.json"));
}

} // namespace
