/*
 * Turns the engine's raw pointer into per-frame positions, movements and swipe tests. A component
 * on an object that survives scene loads fills a shared state in its update; the getters and swipe
 * tests read that state, while the press and key queries ask the engine directly. All of these go
 * through Instance() first, so the first query starts the tracking. The coordinate conversions
 * need just the screen size.
 */
#include "Framework/1_Common/Tools/Runtime/Other/Input.h"

#include <algorithm>

#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Tavrin::Common::Runtime {

ENGINE_REFLECT(Input::Engine) {
    type.Name("Tavrin.Common.Runtime.Input.Engine")
        .Module("Tavrin.Common.Runtime")
        .Base<::Engine::Component>();
}

namespace {

struct PointerState {
    ::Engine::Vector2 pointerPosition{0};
    ::Engine::Vector2 lastPointerPosition{0};
    ::Engine::Vector2 pointerDelta{0};
    ::Engine::Vector2 pointerScreenPosition{0};
    ::Engine::Vector2 lastPointerScreenPosition{0};
    ::Engine::Vector2 pointerScreenDelta{0};
    ::Engine::Vector2 pointerSwipeDelta{0};
    ::Engine::Vector2 pointerSwipeScreenDelta{0};
    ::Engine::Vector2 pointerOffsetFromCenter{0};
    bool pointerPressedLastFrame = false;
    ::Engine::Vector2 swipeSample{0};
    ::Engine::Vector2 swipeScreenSample{0};
};

PointerState s_state;
::Engine::Ref<Input::Engine> s_instance;

// Instance() comes first because it may clear the state. Until the component's first update after
// that, the getters return zeros and false.
const PointerState& State() {
    Input::Instance();
    return s_state;
}

::Engine::Vector2 ScreenSize() {
    const ::Engine::Vector2Int size = ::Engine::Platform::ScreenSize();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

} // namespace

Input::Engine& Input::Instance() {
    Engine* engine = s_instance.Get();
    // An object already marked for destruction counts as lost, so the state is not left to a
    // component that is about to vanish.
    if (!engine || engine->IsDestroyPending()) {
        // A new runtime (or a lost object) starts from a clean state.
        s_state = PointerState{};
        auto* object = ::Engine::SceneObject::Create(ObjectName);
        object->KeepAcrossLoads();
        // Inside this class Engine names the nested component; the engine's namespace needs the
        // leading colons.
        engine = object->AddComponent<Engine>();
        s_instance.Reset(engine);
    }
    return *engine;
}

void Input::Engine::OnUpdate() {
    PointerState& s = s_state;
    const ::Engine::Vector2 pixels = ::Engine::Input::PointerPosition();
    s.pointerScreenPosition = pixels;
    // Divided per axis: pixel 960 on a screen 1920 wide gives 0.5.
    s.pointerPosition = pixels / ScreenSize();
    s.pointerDelta = s.pointerPosition - s.lastPointerPosition;
    s.pointerScreenDelta = pixels - s.lastPointerScreenPosition;

    // The press is tested first, so its frame takes a new sample and leaves the swipe deltas
    // alone. Held frames then measure from the previous sample: a press at 0.40, held at 0.45 and
    // then 0.47, gives 0.05 and then 0.02. The release sets both deltas to zero.
    if (::Engine::Input::PointerDown(0)) {
        s.swipeSample = s.pointerPosition;
        s.swipeScreenSample = pixels;
    } else if (::Engine::Input::PointerHeld(0)) {
        s.pointerSwipeDelta = s.pointerPosition - s.swipeSample;
        s.pointerSwipeScreenDelta = pixels - s.swipeScreenSample;
        s.swipeSample = s.pointerPosition;
        s.swipeScreenSample = pixels;
    } else if (::Engine::Input::PointerUp(0)) {
        s.pointerSwipeDelta = ::Engine::Vector2(0);
        s.pointerSwipeScreenDelta = ::Engine::Vector2(0);
    }

    // Saved after the deltas are taken; saved earlier, the movement would come out as zero.
    s.lastPointerPosition = s.pointerPosition;
    s.lastPointerScreenPosition = pixels;
    // Maps 0..1 to -1..1 with the centre at 0: 0.75 becomes 0.5.
    s.pointerOffsetFromCenter = 2.0f * s.lastPointerPosition - 1.0f;
    s.pointerPressedLastFrame = ::Engine::Input::PointerHeld(0);
}

::Engine::Vector2 Input::pointerPosition() {
    return State().pointerPosition;
}
::Engine::Vector2 Input::lastPointerPosition() {
    return State().lastPointerPosition;
}
::Engine::Vector2 Input::pointerDelta() {
    return State().pointerDelta;
}
::Engine::Vector2 Input::pointerScreenPosition() {
    return State().pointerScreenPosition;
}
::Engine::Vector2 Input::lastPointerScreenPosition() {
    return State().lastPointerScreenPosition;
}
::Engine::Vector2 Input::pointerScreenDelta() {
    return State().pointerScreenDelta;
}
::Engine::Vector2 Input::pointerSwipeDelta() {
    return State().pointerSwipeDelta;
}
::Engine::Vector2 Input::pointerSwipeScreenDelta() {
    return State().pointerSwipeScreenDelta;
}
::Engine::Vector2 Input::pointerOffsetFromCenter() {
    return State().pointerOffsetFromCenter;
}
bool Input::pointerPressedLastFrame() {
    return State().pointerPressedLastFrame;
}

bool Input::PointerPressed() {
    Instance();
    return ::Engine::Input::PointerDown(0);
}
bool Input::PointerPressing() {
    Instance();
    return ::Engine::Input::PointerHeld(0);
}
bool Input::PointerUp() {
    Instance();
    return ::Engine::Input::PointerUp(0);
}
bool Input::GetKeyDown(::Engine::KeyCode key) {
    Instance();
    return ::Engine::Input::KeyDown(key);
}
bool Input::GetKey(::Engine::KeyCode key) {
    Instance();
    return ::Engine::Input::KeyHeld(key);
}
bool Input::GetKeyUp(::Engine::KeyCode key) {
    Instance();
    return ::Engine::Input::KeyUp(key);
}

::Engine::Vector2 Input::ScreenPointToViewport(::Engine::Vector2 point) {
    // Not clamped: a point off the screen gives a fraction below 0 or above 1.
    return point / ScreenSize();
}
::Engine::Vector2 Input::ViewportPointToScreen(::Engine::Vector2 point) {
    return point * ScreenSize();
}

namespace {
// Every swipe test limits its threshold the same way, so a negative one cannot flip a direction.
float LimitedThreshold(float threshold) {
    return std::clamp(threshold, 0.0f, 1.0f);
}
} // namespace

bool Input::Swipe(::Engine::Vector3 axis, float threshold) {
    const PointerState& s = State();
    if (!s.pointerPressedLastFrame || !::Engine::Input::PointerHeld(0)) {
        return false;
    }
    // Each axis component scales the movement on its own: {1, 0, 0} with a movement of (0.03, 0.2)
    // leaves 0.03. The movement is that of one frame, not of the whole gesture. The comparison is
    // strict, so no movement is no swipe even at threshold 0.
    const ::Engine::Vector3 along(axis.x * s.pointerDelta.x, axis.y * s.pointerDelta.y, 0);
    return glm::length(along) > LimitedThreshold(threshold);
}
bool Input::HorizontalSwipe(float threshold) {
    return Swipe({1, 0, 0}, threshold);
}
bool Input::VerticalSwipe(float threshold) {
    return Swipe({0, 1, 0}, threshold);
}
bool Input::UpSwipe(float threshold) {
    return VerticalSwipe(threshold) && State().pointerDelta.y > LimitedThreshold(threshold);
}
bool Input::BottomSwipe(float threshold) {
    // VerticalSwipe has already ruled out small movements of either sign, so being below the
    // positive limit leaves the negative ones: at 0.01, -0.03 passes and 0.03 fails. LeftSwipe
    // works the same way.
    return VerticalSwipe(threshold) && State().pointerDelta.y < LimitedThreshold(threshold);
}
bool Input::RightSwipe(float threshold) {
    return HorizontalSwipe(threshold) && State().pointerDelta.x > LimitedThreshold(threshold);
}
bool Input::LeftSwipe(float threshold) {
    return HorizontalSwipe(threshold) && State().pointerDelta.x < LimitedThreshold(threshold);
}

} // namespace Tavrin::Common::Runtime
