/*
 * Collects clicks at the start of a frame, lets gui callbacks test them while they record their
 * elements, and publishes the recorded list when the frame is drawn. The static Gui calls share
 * one GuiSystem, which holds the clicks, the enabled flag and a stack of layout areas. Explicit
 * calls take a rectangle; the Layout variants first get one from Next, which advances the cursor
 * of the topmost area. The path relies on OnFrameBegin running before the callbacks and OnDraw
 * after them.
 */
#include "Engine/UI/Gui.h"

#include <algorithm>

#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Platform.h"

namespace Engine {

namespace {
GuiSystem& System() {
    return Runtime::Current().System<GuiSystem>();
}
} // namespace

void GuiSystem::OnFrameBegin() {
    m_clicks = std::move(m_queued);
    // A moved-from vector has unspecified contents, so it is cleared before new clicks are queued.
    m_queued.clear();
    InputSystem& input = Runtime::Current().System<InputSystem>();
    input.Update();
    const float height = static_cast<float>(Platform::ScreenSize().y);
    for (const InputEvent& e : input.FrameEvents()) {
        if ((e.kind == InputEventKind::PointerUp && e.id == 0) || e.kind == InputEventKind::TouchEnd) {
            // Flips y from a bottom to a top origin: on a 600 pixel high screen, y 580 becomes 20.
            m_clicks.push_back({e.position.x, height - e.position.y});
        }
    }
}

// Drops clicks that no element consumed, so a click lives for one frame. Areas left open and a
// disabled state do not leak into the next frame either.
void GuiSystem::OnDraw() {
    m_last = std::move(m_current);
    m_current.clear();
    m_clicks.clear();
    m_areas.clear();
    enabled = true;
}

// Erasing the click lets it trigger one element only: where elements overlap or share an edge
// (edges count as inside), the one drawn first gets it.
bool GuiSystem::ConsumeClick(const Rect& rect) {
    for (auto it = m_clicks.begin(); it != m_clicks.end(); ++it) {
        if (it->x >= rect.x && it->x <= rect.xMax() && it->y >= rect.y && it->y <= rect.yMax()) {
            m_clicks.erase(it);
            return true;
        }
    }
    return false;
}

bool GuiSystem::ClickButton(const std::string& text) {
    const GuiElement* e = FindLast(GuiElementKind::Button, text);
    if (!e) {
        e = FindLast(GuiElementKind::Toggle, text);
    }
    if (!e) {
        return false;
    }
    // Only queued here; elements see it after the next OnFrameBegin.
    Click(e->rect.center());
    return true;
}

// Returns the first match in the last finished frame. The pointer refers into m_last, so it must
// not be kept past the next OnDraw.
const GuiElement* GuiSystem::FindLast(GuiElementKind kind, const std::string& text) const {
    for (const GuiElement& e : m_last) {
        if (e.kind == kind && e.text == text) {
            return &e;
        }
    }
    return nullptr;
}

void Gui::Label(const Rect& rect, const std::string& text, const GuiStyle& style) {
    System().Add({GuiElementKind::Label, rect, text, style, false, System().enabled});
}

void Gui::Box(const Rect& rect, const std::string& text, const GuiStyle& style) {
    System().Add({GuiElementKind::Box, rect, text, style, false, System().enabled});
}

bool Gui::Button(const Rect& rect, const std::string& text, const GuiStyle& style) {
    GuiSystem& s = System();
    // While disabled, the short circuit leaves the click for a later element.
    const bool clicked = s.enabled && s.ConsumeClick(rect);
    s.Add({GuiElementKind::Button, rect, text, style, clicked, s.enabled});
    return clicked;
}

bool Gui::Toggle(const Rect& rect, bool value, const std::string& text, const GuiStyle& style) {
    GuiSystem& s = System();
    if (s.enabled && s.ConsumeClick(rect)) {
        // The caller owns the state and must pass the returned value back in the next frame.
        value = !value;
    }
    s.Add({GuiElementKind::Toggle, rect, text, style, value, s.enabled});
    return value;
}

void Gui::SetEnabled(bool enabled) {
    System().enabled = enabled;
}
bool Gui::Enabled() {
    return System().enabled;
}

void Gui::BeginArea(const Rect& rect) {
    System().Areas().push_back({rect, rect.x, rect.y, false});
}

void Gui::EndArea() {
    auto& areas = System().Areas();
    if (!areas.empty()) {
        areas.pop_back();
    }
}

void Gui::BeginHorizontal() {
    auto& areas = System().Areas();
    if (areas.empty()) {
        Vector2Int s = Platform::ScreenSize();
        areas.push_back({{0, 0, static_cast<float>(s.x), static_cast<float>(s.y)}, 0, 0, false});
    }
    // A copy, because push_back may reallocate the stack. The row spans from the parent's cursor
    // to its right and bottom edges.
    GuiSystem::Area row = areas.back();
    row.horizontal = true;
    row.rect = {row.cursorX, row.cursorY, row.rect.xMax() - row.cursorX, row.rect.yMax() - row.cursorY};
    areas.push_back(row);
}

void Gui::EndHorizontal() {
    auto& areas = System().Areas();
    // A row needs its parent below it on the stack; an unmatched call does nothing.
    if (areas.size() < 2 || !areas.back().horizontal) {
        return;
    }
    const GuiSystem::Area row = areas.back();
    areas.pop_back();
    // The row took one line of its parent.
    areas.back().cursorY = row.rect.y + std::max(row.cursorY - row.rect.y, 22.0f);
}

Rect Gui::Next(const std::string& text, const GuiStyle& style) {
    auto& areas = System().Areas();
    if (areas.empty()) {
        Vector2Int s = Platform::ScreenSize();
        areas.push_back({{0, 0, static_cast<float>(s.x), static_cast<float>(s.y)}, 0, 0, false});
    }
    GuiSystem::Area& a = areas.back();
    Rect r;
    if (a.horizontal) {
        // Estimates width from the byte count: "Play" at size 14 gives 4 * 14 * 0.5 + 8 = 36,
        // while empty text gets the minimum 24.
        const float width = std::max(static_cast<float>(text.size()) * style.fontSize * 0.5f + 8, 24.0f);
        r = {a.cursorX, a.rect.y, width, style.lineHeight};
        a.cursorX += width + 4;
        // Keeps the bottom of the tallest element, from which EndHorizontal derives the row's
        // height.
        a.cursorY = std::max(a.cursorY, a.rect.y + style.lineHeight);
    } else {
        r = {a.rect.x, a.cursorY, a.rect.width, style.lineHeight};
        a.cursorY += style.lineHeight + 2;
    }
    return r;
}

void Gui::LayoutLabel(const std::string& text, const GuiStyle& style) {
    Label(Next(text, style), text, style);
}
bool Gui::LayoutButton(const std::string& text, const GuiStyle& style) {
    return Button(Next(text, style), text, style);
}
bool Gui::LayoutToggle(bool value, const std::string& text, const GuiStyle& style) {
    return Toggle(Next(text, style), value, text, style);
}

} // namespace Engine
