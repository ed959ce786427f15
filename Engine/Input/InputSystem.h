#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/KeyCode.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0};
    // Movement since the last frame.
    Vector2 deltaPosition{0};
    Vector2 startPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

enum class InputEventKind {
    PointerDown,
    PointerMove,
    PointerUp,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    KeyDown,
    KeyUp,
    Scroll
};

// One raw input happening. Positions are screen pixels from the bottom-left corner.
struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    // Pointer button (0 primary) or finger id.
    int id = 0;
    Vector2 position{0};
    KeyCode key = KeyCode::None;
    Vector2 scroll{0};
};

// The one way input enters a run: tests, the autoplay driver and a window backend push events, which
// become this frame's state when the next frame begins. Reads within a frame see a stable state.
class InputSystem : public EngineSystem {
public:
    static constexpr int PointerButtons = 3;

    InputSystem();

    void Push(const InputEvent& e) { m_queue.push_back(e); }
    void PressPointer(Vector2 position, int button = 0) {
        Push({InputEventKind::PointerDown, button, position});
    }
    void MovePointer(Vector2 position) { Push({InputEventKind::PointerMove, 0, position}); }
    void ReleasePointer(Vector2 position, int button = 0) {
        Push({InputEventKind::PointerUp, button, position});
    }
    // Press and release at one point within the next frame.
    void Click(Vector2 position, int button = 0) {
        PressPointer(position, button);
        ReleasePointer(position, button);
    }
    void BeginTouch(int finger, Vector2 position) { Push({InputEventKind::TouchBegin, finger, position}); }
    void MoveTouch(int finger, Vector2 position) { Push({InputEventKind::TouchMove, finger, position}); }
    void EndTouch(int finger, Vector2 position) { Push({InputEventKind::TouchEnd, finger, position}); }
    void CancelTouch(int finger) { Push({InputEventKind::TouchCancel, finger, {}}); }
    void PressKey(KeyCode key) { Push({InputEventKind::KeyDown, 0, {}, key}); }
    void ReleaseKey(KeyCode key) { Push({InputEventKind::KeyUp, 0, {}, key}); }
    void TapKey(KeyCode key) {
        PressKey(key);
        ReleaseKey(key);
    }
    void Scroll(Vector2 position, Vector2 delta) {
        Push({InputEventKind::Scroll, 0, position, KeyCode::None, delta});
    }
    std::size_t PendingCount() const { return m_queue.size(); }

    // Applies the queue once per frame, from the first frame after the system was made; the frame-begin
    // hook calls it, and so may any reader that runs earlier in the same frame.
    void Update();
    void OnFrameBegin() override { Update(); }

    // This frame's events in arrival order (touches of ignored fingers left out).
    const std::vector<InputEvent>& FrameEvents() const { return m_frameEvents; }

    const std::vector<Touch>& Touches() const { return m_touches; }
    int TouchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& GetTouch(int index) const { return m_touches.at(static_cast<std::size_t>(index)); }
    // With multi-touch off, fingers that land while another is down are ignored.
    bool MultiTouchEnabled() const { return m_multiTouch; }
    void SetMultiTouchEnabled(bool on) { m_multiTouch = on; }

    // The pointer: the mouse, or the first finger while one is down.
    Vector2 PointerPosition() const { return m_pointer; }
    Vector2 PointerDelta() const { return m_pointer - m_previousPointer; }
    bool PointerDown(int button = 0) const { return Bit(m_pointerDown, button); }
    bool PointerHeld(int button = 0) const { return Bit(m_pointerHeld, button); }
    bool PointerUp(int button = 0) const { return Bit(m_pointerUp, button); }
    Vector2 ScrollDelta() const { return m_scroll; }

    bool KeyDown(KeyCode k) const { return m_keyDown.test(Index(k)); }
    bool KeyHeld(KeyCode k) const { return m_keyHeld.test(Index(k)); }
    bool KeyUp(KeyCode k) const { return m_keyUp.test(Index(k)); }
    bool AnyKeyDown() const { return m_keyDown.any() || m_pointerDown.any(); }
    bool BackKeyDown() const { return KeyDown(KeyCode::Escape); }

    // Forgets every held key, finger and button (focus loss).
    void ResetState();

private:
    using Keys = std::bitset<static_cast<std::size_t>(KeyCode::Count)>;
    static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
    static bool Bit(const std::bitset<PointerButtons>& b, int button) {
        return button >= 0 && button < PointerButtons && b.test(static_cast<std::size_t>(button));
    }
    void Apply(const InputEvent& e);
    Touch* FindTouch(int finger);
    bool IsPrimaryFinger(int finger) const { return m_primaryFinger == finger; }

    std::vector<InputEvent> m_queue;
    std::vector<InputEvent> m_frameEvents;
    std::int64_t m_updatedFrame = -1;

    std::vector<Touch> m_touches;
    std::vector<int> m_ignoredFingers;
    int m_primaryFinger = -1;
    bool m_multiTouch = true;

    Vector2 m_pointer{0};
    Vector2 m_previousPointer{0};
    Vector2 m_scroll{0};
    std::bitset<PointerButtons> m_pointerDown, m_pointerHeld, m_pointerUp;
    Keys m_keyDown, m_keyHeld, m_keyUp;
};

// The running runtime's input.
class Input {
public:
    static InputSystem& System() { return Runtime::Current().System<InputSystem>(); }
    static int TouchCount() { return Read().TouchCount(); }
    static const Touch& GetTouch(int i) { return Read().GetTouch(i); }
    static Vector2 PointerPosition() { return Read().PointerPosition(); }
    static bool PointerDown(int button = 0) { return Read().PointerDown(button); }
    static bool PointerHeld(int button = 0) { return Read().PointerHeld(button); }
    static bool PointerUp(int button = 0) { return Read().PointerUp(button); }
    static bool KeyDown(KeyCode k) { return Read().KeyDown(k); }
    static bool KeyHeld(KeyCode k) { return Read().KeyHeld(k); }
    static bool KeyUp(KeyCode k) { return Read().KeyUp(k); }
    static bool BackKeyDown() { return Read().BackKeyDown(); }
    static bool MultiTouchEnabled() { return System().MultiTouchEnabled(); }
    static void SetMultiTouchEnabled(bool on) { System().SetMultiTouchEnabled(on); }

private:
    static InputSystem& Read() {
        InputSystem& s = System();
        s.Update();
        return s;
    }
};

} // namespace Engine
