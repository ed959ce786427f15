#pragma once

#include <cstdint>
#include <functional>

#include "Engine/UI/Document/TextElement.h"

namespace Engine::Document {

// A button that fires while held: once after the delay, then every interval (milliseconds of
// unscaled frame time), at most once per frame.
class RepeatButton : public TextElement {
public:
    RepeatButton() = default;
    RepeatButton(std::function<void()> action, std::int64_t delayMs, std::int64_t intervalMs);

    void SetAction(std::function<void()> action, std::int64_t delayMs, std::int64_t intervalMs);
    std::int64_t DelayMs() const { return m_delayMs; }
    std::int64_t IntervalMs() const { return m_intervalMs; }
    bool IsHeld() const { return m_held; }

protected:
    void HandlePointerDown(const PointerEvent& e) override;
    void HandlePointerReleased() override;

private:
    friend class DocumentSystem;
    // Advances the hold by one frame.
    void Tick(double deltaMs);

    std::function<void()> m_action;
    std::int64_t m_delayMs = 0;
    std::int64_t m_intervalMs = 0;
    bool m_held = false;
    double m_heldMs = 0;
    double m_nextMs = 0;
};

} // namespace Engine::Document
