/*
 * Feeds pointer, touch and key events into the InputSystem and reads them back through the static
 * Input functions. Events are queued, and runtime.Step turns them into the state of one frame, so
 * each check needs a Step after the event. Down and up last a single frame, while held persists
 * until the release.
 */
#include "Engine/Input/InputSystem.h"
#include "Engine/TestSupport.h"

using namespace Engine;

namespace {

class InputTest : public EngineTests::RuntimeTest {
protected:
    // The base class owns the runtime and is built first, so it can be used in this initializer.
    InputSystem& input = runtime.System<InputSystem>();
};

TEST_F(InputTest, PointerDownHeldUpAcrossFrames) {
    input.PressPointer({10, 20});
    EXPECT_FALSE(Input::PointerDown()); // queued until the next frame
    runtime.Step(0.02f);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
    input.MovePointer({15, 20});
    runtime.Step(0.02f);
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    // The delta is measured against the last frame's position: 15 - 10 = 5 on X.
    EXPECT_EQ(input.PointerDelta(), Vector2(5, 0));
    input.ReleasePointer({15, 20});
    runtime.Step(0.02f);
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());
    runtime.Step(0.02f);
    EXPECT_FALSE(Input::PointerUp());
    // A click within one frame is both down and up in that frame.
    input.Click({1, 1});
    runtime.Step(0.02f);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());
    ASSERT_EQ(input.FrameEvents().size(), 2u);
    EXPECT_EQ(input.FrameEvents()[0].kind, InputEventKind::PointerDown);
}

TEST_F(InputTest, TouchPhasesAndDeltas) {
    // 3 is the finger's id, whereas GetTouch takes an index into the current touches, so this
    // finger is found at 0.
    input.BeginTouch(3, {100, 100});
    runtime.Step(0.02f);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::PointerDown()); // the first finger drives the pointer
    runtime.Step(0.02f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Both moves fall in one frame and merge: from (100, 100) to (120, 95) is a delta of (20, -5).
    input.MoveTouch(3, {110, 90});
    input.MoveTouch(3, {120, 95});
    runtime.Step(0.02f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, -5));
    EXPECT_EQ(Input::PointerPosition(), Vector2(120, 95));
    input.EndTouch(3, {120, 95});
    runtime.Step(0.02f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::PointerUp());
    // An ended touch stays listed for the frame that reports Ended and is removed by the next one.
    runtime.Step(0.02f);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MultiTouchSwitchIgnoresLaterFingers) {
    for (bool multi : {true, false}) {
        input.SetMultiTouchEnabled(multi);
        input.BeginTouch(0, {1, 1});
        input.BeginTouch(1, {2, 2});
        runtime.Step(0.02f);
        EXPECT_EQ(Input::TouchCount(), multi ? 2 : 1);
        // With multi-touch off, finger 1 was never taken in, so its move and end must leave the
        // count alone.
        input.MoveTouch(1, {5, 5});
        input.EndTouch(1, {5, 5});
        input.EndTouch(0, {1, 1});
        runtime.Step(0.02f);
        // The first step reports the touches as ended and the second removes them, so the next
        // round starts with none.
        runtime.Step(0.02f);
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(InputTest, KeysAndTheBackKey) {
    input.PressKey(KeyCode::Escape);
    runtime.Step(0.02f);
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_TRUE(Input::KeyHeld(KeyCode::Escape));
    runtime.Step(0.02f);
    EXPECT_FALSE(Input::BackKeyDown());
    EXPECT_TRUE(Input::KeyHeld(KeyCode::Escape));
    input.ReleaseKey(KeyCode::Escape);
    input.TapKey(KeyCode::A);
    // A release and a tap share this frame. The tapped key reads as down and up at once but not as
    // held.
    runtime.Step(0.02f);
    EXPECT_TRUE(Input::KeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::KeyDown(KeyCode::A));
    EXPECT_TRUE(Input::KeyUp(KeyCode::A));
    EXPECT_FALSE(Input::KeyHeld(KeyCode::A));
}

} // namespace
