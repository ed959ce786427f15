/*
 * Feeds raw pointer and key events into the engine's input system, steps the runtime one frame and
 * reads the result through the static Input facade. Each raw event must be followed by Frame()
 * before the facade is read, and the pointer checks build on the positions of the frames before. A
 * screen of 200 by 100 pixels keeps the conversion between pixels and viewport easy to follow.
 */
#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Input/InputSystem.h"
#include "Framework/1_Common/Tools/Runtime/Other/Input.h"

using Engine::Vector2;
using Tavrin::Common::Runtime::Input;

namespace {

class InputTest : public ::testing::Test {
protected:
    InputTest() : runtime(Engine::RuntimeSettings{}) {
        // The sizes differ per axis, so a mix-up of width and height would change the expected
        // values.
        Engine::Platform::SetScreenSize({200, 100});
        // Asked for before the first frame, so the input object is already there when the tests
        // begin to step.
        Input::Instance();
    }
    // The screen size is set on the static Platform and would otherwise carry over into later
    // tests.
    ~InputTest() override { Engine::Platform::Reset(); }
    Engine::InputSystem& Raw() { return runtime.System<Engine::InputSystem>(); }
    void Frame() { runtime.Step(0.02f); }
    static void ExpectVec(Vector2 actual, Vector2 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    }
    // Declared before runtime, so it is built first and destroyed after it.
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

TEST_F(InputTest, PointerStateAndSwipesFrameByFrame) {
    Raw().MovePointer({50, 25});
    Frame();
    // 50 / 200 and 25 / 100 both give 0.25. The offset is measured from the centre in half
    // screens: (0.25 - 0.5) * 2 = -0.5.
    ExpectVec(Input::pointerPosition(), {0.25f, 0.25f}, "position");
    ExpectVec(Input::pointerOffsetFromCenter(), {-0.5f, -0.5f}, "offset");
    EXPECT_FALSE(Input::pointerPressedLastFrame());

    Raw().PressPointer({100, 50});
    Frame();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerPressing());
    // The pointer went from (50, 25) to (100, 50), which is 50 / 200 and 25 / 100 of the screen.
    // The swipe stays zero in this frame although the pointer moved.
    ExpectVec(Input::pointerDelta(), {0.25f, 0.25f}, "delta");
    ExpectVec(Input::pointerScreenDelta(), {50, 25}, "screen delta");
    ExpectVec(Input::pointerSwipeDelta(), {0, 0}, "a press only takes the sample");

    Raw().MovePointer({120, 48});
    Frame();
    EXPECT_FALSE(Input::PointerPressed());
    // 20 / 200 = 0.1 to the right and -2 / 100 = -0.02 downwards, now measured from the press
    // position.
    ExpectVec(Input::pointerSwipeDelta(), {0.1f, -0.02f}, "swipe");
    ExpectVec(Input::pointerSwipeScreenDelta(), {20, -2}, "swipe in pixels");
    ExpectVec(Input::lastPointerScreenPosition(), {120, 48}, "last pixels");
    // All cases read the same swipe of (0.1, -0.02). Its vertical part passes the default
    // threshold but not 0.05, and the z axis fails even at threshold 0 because the swipe has no
    // part along it.
    const struct {
        const char* what;
        bool actual;
        bool expected;
    } cases[] = {
        {"horizontal", Input::HorizontalSwipe(), true},
        {"right", Input::RightSwipe(), true},
        {"left", Input::LeftSwipe(), false},
        {"vertical", Input::VerticalSwipe(), true},
        {"vertical over 0.05", Input::VerticalSwipe(0.05f), false},
        {"bottom", Input::BottomSwipe(), true},
        {"up", Input::UpSwipe(), false},
        {"threshold limited to 1", Input::Swipe({100, 0, 0}, 5), true},
        {"along no axis", Input::Swipe({0, 0, 1}, 0), false},
        // A negative threshold is limited to 0 in the direction tests too.
        {"down is no up swipe under a negative threshold", Input::UpSwipe(-0.5f), false},
        {"down is a bottom swipe under a negative threshold", Input::BottomSwipe(-0.5f), true},
        {"right under a negative threshold", Input::RightSwipe(-0.5f), true},
        {"right is no left swipe under a negative threshold", Input::LeftSwipe(-0.5f), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }

    Raw().ReleasePointer({150, 48});
    Frame();
    EXPECT_TRUE(Input::PointerUp());
    // The pointer delta still follows the move of 30 pixels, 30 / 200 = 0.15, while the swipe is
    // already cleared in the release frame.
    ExpectVec(Input::pointerDelta(), {0.15f, 0}, "delta on release");
    EXPECT_FALSE(Input::HorizontalSwipe()) << "no swipe once the pointer is up";
    ExpectVec(Input::pointerSwipeDelta(), {0, 0}, "swipe cleared on release");
    EXPECT_FALSE(Input::pointerPressedLastFrame());
}

TEST_F(InputTest, KeysConversionsAndThePersistentObject) {
    Raw().PressKey(Engine::KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Engine::KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(Engine::KeyCode::Space));
    Raw().ReleaseKey(Engine::KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Engine::KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(Engine::KeyCode::Space));

    ExpectVec(Input::ScreenPointToViewport({50, 50}), {0.25f, 0.5f}, "to viewport");
    ExpectVec(Input::ViewportPointToScreen({0.5f, 1}), {100, 100}, "to screen");

    auto& engine = Input::Instance();
    EXPECT_EQ(engine.Owner().Name(), "input");
    EXPECT_EQ(engine.Owner().GetScene(), runtime.PersistentScene());
    EXPECT_EQ(&Input::Instance(), &engine) << "one per run";
    // Counts roots over all scenes, so a second object of the same name would be noticed even if
    // Instance() kept returning the first.
    int found = 0;
    for (auto* root : runtime.AllRoots()) {
        found += root->Name() == "input" ? 1 : 0;
    }
    EXPECT_EQ(found, 1);
}

} // namespace
