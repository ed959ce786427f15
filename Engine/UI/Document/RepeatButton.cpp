/*
 * Fires an action repeatedly while the button is held: a press starts the clock and hands the
 * button to DocumentSystem, Tick adds frame time and fires when the next due time is reached, and
 * a release stops it.
 */
#include "Engine/UI/Document/RepeatButton.h"

#include "Engine/UI/Document/DocumentSystem.h"

namespace Engine::Document {

RepeatButton::RepeatButton(std::function<void()> action, std::int64_t delayMs, std::int64_t intervalMs) {
    SetAction(std::move(action), delayMs, intervalMs);
}

void RepeatButton::SetAction(std::function<void()> action, std::int64_t delayMs, std::int64_t intervalMs) {
    m_action = std::move(action);
    m_delayMs = delayMs < 0 ? 0 : delayMs;
    m_intervalMs = intervalMs < 0 ? 0 : intervalMs;
}

void RepeatButton::HandlePointerDown(const PointerEvent&) {
    if (m_held) {
        return;
    }
    m_held = true;
    m_heldMs = 0;
    m_nextMs = static_cast<double>(m_delayMs);
    // The button must be owned by a shared_ptr for shared_from_this to work.
    DocumentSystem::Get().TrackHeld(std::static_pointer_cast<RepeatButton>(shared_from_this()));
}

void RepeatButton::HandlePointerReleased() {
    m_held = false;
}

void RepeatButton::Tick(double deltaMs) {
    if (!m_held) {
        return;
    }
    m_heldMs += deltaMs;
    // The small tolerance keeps rounding in the summed frame times from delaying a fire by a
    // frame.
    if (m_heldMs + 1e-6 < m_nextMs) {
        return;
    }
    // A zero interval fires every frame rather than catching up in a loop.
    m_nextMs = m_intervalMs > 0 ? m_nextMs + static_cast<double>(m_intervalMs) : m_heldMs;
    // Fires missed in a long frame are dropped: with interval 100, a fire due at 600 but reached
    // at 850 moves the next one to 950, not 700.
    if (m_nextMs <= m_heldMs && m_intervalMs > 0) {
        m_nextMs = m_heldMs + static_cast<double>(m_intervalMs);
    }
    // A disabled button skips the action, but its schedule has already moved on.
    if (m_action && EnabledInHierarchy()) {
        m_action();
    }
}

} // namespace Engine::Document
