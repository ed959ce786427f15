/*
 * Boots a whole runtime on the shipped content, loads the demo scene and plays it in steps of 0.05
 * seconds. SetUp finds the animated objects and their runners by name, and the test then follows
 * one life of the demo: playing since load, disabled half-way, enabled again and played to its
 * end. The expected numbers come from the scene asset, so changing the timing or targets there can
 * fail this test without any change to code.
 */
#include <string>

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunner.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenSequenceRunner.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Sequences/TweenSequence.h"
#include "TweeningTestSupport.h"

namespace TweeningTests {
namespace {

// The shipped demo: a sequence runner fades a panel in, then raises a box by 2; a tween object pulses
// the box's scale. Both play when their object is enabled and stop and reset when it is disabled.
class ShippedTweenDemoTest : public ::testing::Test {
protected:
    ShippedTweenDemoTest() : runtime(Settings()) {}
    // Static because it is called while the runtime member is still being constructed.
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_CONTENT_DIR;
        return s;
    }
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so the body may use the
        // pointers found here without checking them.
        ASSERT_TRUE(runtime.Boot());
        scene = runtime.LoadScene("Scenes/TweenDemo.json");
        ASSERT_TRUE(scene.IsValid());
        Engine::SceneObject* intro = nullptr;
        for (Engine::SceneObject* root : scene.RootObjects()) {
            if (root->Name() == "Intro") {
                intro = root;
            } else if (root->Name() == "Panel") {
                panel = root->GetComponent<Engine::CanvasGroup>();
            } else if (root->Name() == "Box") {
                box = &root->GetTransform();
            }
        }
        ASSERT_NE(intro, nullptr);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(box, nullptr);
        sequence = intro->GetComponent<TweenSequenceRunner>();
        pulse = intro->GetComponent<TweenRunner>();
        ASSERT_NE(sequence, nullptr);
        ASSERT_NE(pulse, nullptr);
    }
    void Seconds(float seconds) {
        // The added 0.5 rounds to the nearest whole step. For 0.25 seconds the quotient is about
        // 5, and 5.5 is cut to 5 steps even if the division lands slightly below 5.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) {
            runtime.Step(0.05f);
        }
    }

    // Members are built in this order, so the capture is already listening when the runtime is
    // constructed and booted, and it is destroyed after the runtime.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::Scene scene;
    Engine::CanvasGroup* panel = nullptr;
    Engine::Transform* box = nullptr;
    TweenSequenceRunner* sequence = nullptr;
    TweenRunner* pulse = nullptr;
};

TEST_F(ShippedTweenDemoTest, PlaysOnEnableAndStopsAndResetsOnDisable) {
    ASSERT_TRUE(sequence->GetHandle().IsAlive()) << "playing since the scene was enabled";
    auto& played = static_cast<TweenSequence&>(*sequence->GetHandle().Value());
    EXPECT_EQ(played.Mode(), SequenceMode::Sequential);
    EXPECT_EQ(played.Count(), 2);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0);
    EXPECT_TRUE(pulse->GetHandle().IsAlive());

    Seconds(0.25f);
    EXPECT_NEAR(panel->Alpha(), 0.5f, 0.06f);
    EXPECT_NEAR(box->LocalScale().x, 1.5f, 0.01f) << "the pulse at its peak";
    EXPECT_FLOAT_EQ(box->Position().y, 0) << "the rise waits for the fade";
    // This makes 0.75 seconds in all. The fade is over and the rise has begun but not ended, so
    // disabling below interrupts the second member of the sequence.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);
    EXPECT_GT(box->Position().y, 0);
    EXPECT_LT(box->Position().y, 2);
    EXPECT_FALSE(pulse->GetHandle().IsAlive()) << "two ping-pong runs are over";
    EXPECT_FLOAT_EQ(box->LocalScale().x, 1);

    // The pointer does not keep the tween alive. It is used only until the next step, after which
    // the handle reports that the tween is gone.
    ITween* stopped = sequence->GetHandle().Value();
    bool completed = false;
    stopped->Completed().Subscribe([&completed](ITween&) { completed = true; });
    sequence->Owner().SetActive(false);
    EXPECT_TRUE(stopped->Stopped());
    EXPECT_FALSE(completed) << "stopped without completion";
    EXPECT_FLOAT_EQ(panel->Alpha(), 0) << "back at progress 0";
    EXPECT_FLOAT_EQ(box->Position().y, 0);
    // Half a second of further steps must not move the box, which shows that the stopped sequence
    // is no longer driven.
    Seconds(0.5f);
    EXPECT_FALSE(sequence->GetHandle().IsAlive());
    EXPECT_FLOAT_EQ(box->Position().y, 0);

    // Enabling starts the sequence anew from its first member, and 2 seconds are enough for both
    // members to finish.
    sequence->Owner().SetActive(true);
    Seconds(2);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);
    EXPECT_FLOAT_EQ(box->Position().y, 2) << "played through to the end";
    EXPECT_FALSE(sequence->GetHandle().IsAlive());

    // Content of areas this program does not link is not its concern.
    for (const std::string& error : log.Texts(Engine::LogType::Error)) {
        // Only these two kinds of error are accepted. Any other error logged since the start of
        // the test fails it.
        EXPECT_TRUE(error.find("unknown asset type") != std::string::npos ||
                    error.find("unknown type") != std::string::npos)
            << error;
    }
}

} // namespace
} // namespace TweeningTests
