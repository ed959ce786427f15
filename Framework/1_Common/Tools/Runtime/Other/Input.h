#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Scene/Component.h"

namespace Tavrin::Common::Runtime {

// Pointer state in screen fractions and pixels, with swipe tests. The state is kept by the
// persistent "input" object, made on first use in the running runtime and updated once per frame.
class Input {
public:
    // Updates the pointer state once per frame.
    class Engine : public ::Engine::Component {
    public:
        void OnUpdate() override;
    };

    /// Movement (in screen fractions) a swipe must exceed when no threshold is given.
    static inline float swipeThreshold = 0.01f;

    static ::Engine::Vector2 pointerPosition();
    static ::Engine::Vector2 lastPointerPosition();
    static ::Engine::Vector2 pointerDelta();
    static ::Engine::Vector2 pointerScreenPosition();
    static ::Engine::Vector2 lastPointerScreenPosition();
    static ::Engine::Vector2 pointerScreenDelta();
    static ::Engine::Vector2 pointerSwipeDelta();
    static ::Engine::Vector2 pointerSwipeScreenDelta();
    static ::Engine::Vector2 pointerOffsetFromCenter();
    static bool pointerPressedLastFrame();

    // The primary pointer went down this frame, is down, went up this frame.
    static bool PointerPressed();
    static bool PointerPressing();
    static bool PointerUp();
    static bool GetKeyDown(::Engine::KeyCode key);
    static bool GetKey(::Engine::KeyCode key);
    static bool GetKeyUp(::Engine::KeyCode key);

    static ::Engine::Vector2 ScreenPointToViewport(::Engine::Vector2 point);
    static ::Engine::Vector2 ViewportPointToScreen(::Engine::Vector2 point);

    // Only while the pointer was down last frame and is down now: the pointer's movement along the
    // axis exceeds the threshold limited to 0..1.
    static bool Swipe(::Engine::Vector3 axis, float threshold);
    static bool HorizontalSwipe(float threshold);
    static bool HorizontalSwipe() { return HorizontalSwipe(swipeThreshold); }
    static bool VerticalSwipe(float threshold);
    static bool VerticalSwipe() { return VerticalSwipe(swipeThreshold); }
    static bool UpSwipe(float threshold);
    static bool UpSwipe() { return UpSwipe(swipeThreshold); }
    static bool BottomSwipe(float threshold);
    static bool BottomSwipe() { return BottomSwipe(swipeThreshold); }
    static bool RightSwipe(float threshold);
    static bool RightSwipe() { return RightSwipe(swipeThreshold); }
    static bool LeftSwipe(float threshold);
    static bool LeftSwipe() { return LeftSwipe(swipeThreshold); }

    // The "input" object of the running runtime, made when missing.
    static Engine& Instance();

    static constexpr const char* ObjectName = "input";
};

} // namespace Tavrin::Common::Runtime
