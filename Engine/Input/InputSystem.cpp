#include "Engine/Input/InputSystem.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

ENGINE_REFLECT(TouchPhase) {
    type.Name("Engine.TouchPhase")
        .Value("Began", TouchPhase::Began)
        .Value("Moved", TouchPhase::Moved)
        .Value("Stationary", TouchPhase::Stationary)
        .Value("Ended", TouchPhase::Ended)
        .Value("Canceled", TouchPhase::Canceled);
}

InputSystem::InputSystem() {
    if (Runtime::TryCurrent()) {
        m_updatedFrame = Time::Frame();
    }
}

void InputSystem::Update() {
    if (!Runtime::TryCurrent()) {
        return;
    }
    const std::int64_t frame = Time::Frame();
    if (frame <= m_updatedFrame) {
        return;
    }
    m_updatedFrame = frame;
    m_frameEvents.clear();
    m_previousPointer = m_pointer;
    m_scroll = {0, 0};
    m_pointerDown.reset();
    m_pointerUp.reset();
    m_keyDown.reset();
    m_keyUp.reset();
    std::erase_if(m_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    auto queue = std::move(m_queue);
    m_queue.clear();
    for (const InputEvent& e : queue) {
        Apply(e);
    }
}

Touch* InputSystem::FindTouch(int finger) {
    for (Touch& t : m_touches) {
        if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            return &t;
        }
    }
    return nullptr;
}

void InputSystem::Apply(const InputEvent& e) {
    auto ignored = [&](int finger) {
        return std::find(m_ignoredFingers.begin(), m_ignoredFingers.end(), finger) != m_ignoredFingers.end();
    };
    switch (e.kind) {
    case InputEventKind::PointerDown:
        m_pointer = e.position;
        if (e.id >= 0 && e.id < PointerButtons) {
            m_pointerDown.set(static_cast<std::size_t>(e.id));
            m_pointerHeld.set(static_cast<std::size_t>(e.id));
        }
        break;
    case InputEventKind::PointerMove:
        m_pointer = e.position;
        break;
    case InputEventKind::PointerUp:
        m_pointer = e.position;
        if (e.id >= 0 && e.id < PointerButtons) {
            m_pointerUp.set(static_cast<std::size_t>(e.id));
            m_pointerHeld.reset(static_cast<std::size_t>(e.id));
        }
        break;
    case InputEventKind::TouchBegin: {
        if (FindTouch(e.id) || ignored(e.id)) {
            return; // a finger cannot land twice
        }
        const bool anyDown = std::any_of(m_touches.begin(), m_touches.end(), [](const Touch& t) {
            return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        });
        if (!m_multiTouch && anyDown) {
            m_ignoredFingers.push_back(e.id);
            return;
        }
        m_touches.push_back({e.id, e.position, {0, 0}, e.position, TouchPhase::Began});
        if (!anyDown) {
            m_primaryFinger = e.id;
            m_pointer = e.position;
            m_pointerDown.set(0);
            m_pointerHeld.set(0);
        }
        break;
    }
    case InputEventKind::TouchMove: {
        Touch* t = FindTouch(e.id);
        if (!t) {
            return;
        }
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        if (t->phase != TouchPhase::Began) {
            t->phase = TouchPhase::Moved;
        }
        if (IsPrimaryFinger(e.id)) {
            m_pointer = e.position;
        }
        break;
    }
    case InputEventKind::TouchEnd:
    case InputEventKind::TouchCancel: {
        if (ignored(e.id)) {
            std::erase(m_ignoredFingers, e.id);
            return;
        }
        Touch* t = FindTouch(e.id);
        if (!t) {
            return;
        }
        Vector2 at = e.kind == InputEventKind::TouchEnd ? e.position : t->position;
        t->deltaPosition += at - t->position;
        t->position = at;
        t->phase = e.kind == InputEventKind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
        if (IsPrimaryFinger(e.id)) {
            m_primaryFinger = -1;
            m_pointer = at;
            m_pointerUp.set(0);
            m_pointerHeld.reset(0);
        }
        InputEvent copy = e;
        copy.position = at;
        m_frameEvents.push_back(copy);
        return;
    }
    case InputEventKind::KeyDown:
        if (e.key != KeyCode::None && e.key < KeyCode::Count) {
            m_keyDown.set(Index(e.key));
            m_keyHeld.set(Index(e.key));
        }
        break;
    case InputEventKind::KeyUp:
        if (e.key != KeyCode::None && e.key < KeyCode::Count) {
            m_keyUp.set(Index(e.key));
            m_keyHeld.reset(Index(e.key));
        }
        break;
    case InputEventKind::Scroll:
        m_pointer = e.position;
        m_scroll += e.scroll;
        break;
    }
    m_frameEvents.push_back(e);
}

void InputSystem::ResetState() {
    m_queue.clear();
    m_touches.clear();
    m_ignoredFingers.clear();
    m_primaryFinger = -1;
    m_pointerHeld.reset();
    m_keyHeld.reset();
}

} // namespace Engine
