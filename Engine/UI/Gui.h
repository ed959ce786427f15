#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

// Looks of an immediate-mode element.
struct GuiStyle {
    /// Text size in pixels.
    float fontSize = 14;
    /// Colour of the text.
    Color textColor = Color::White();
    /// Colour behind the element; clear for none.
    Color background = Color::Clear();
    /// Placement of the text inside the rectangle.
    TextAnchor alignment = TextAnchor::MiddleLeft;
    /// Height of an element placed by the automatic layout.
    float lineHeight = 22;
};

enum class GuiElementKind { Label, Button, Box, Toggle };

// One element as drawn in a frame. Rectangles are pixels from the top-left corner of the screen.
struct GuiElement {
    GuiElementKind kind = GuiElementKind::Label;
    Rect rect;
    std::string text;
    GuiStyle style;
    bool value = false;
    bool enabled = true;
};

// Records the immediate-mode elements components draw from their gui callback. A button reports a
// click in the frame after a click inside it arrived (from the input queue or Click). The elements of
// the last finished frame stay readable until the next one finishes.
class GuiSystem : public EngineSystem {
public:
    void OnFrameBegin() override;
    void OnDraw() override;

    void Add(GuiElement e) { m_current.push_back(std::move(e)); }
    bool ConsumeClick(const Rect& rect);
    // A click at a point (top-left origin) for the next frame.
    void Click(Vector2 point) { m_queued.push_back(point); }
    // Clicks the centre of the last frame's first button with this text; false when there is none.
    bool ClickButton(const std::string& text);

    const std::vector<GuiElement>& LastFrame() const { return m_last; }
    const GuiElement* FindLast(GuiElementKind kind, const std::string& text) const;

    // The automatic layout's cursor.
    struct Area {
        Rect rect;
        float cursorX = 0;
        float cursorY = 0;
        bool horizontal = false;
    };
    std::vector<Area>& Areas() { return m_areas; }
    bool enabled = true;

private:
    std::vector<GuiElement> m_current;
    std::vector<GuiElement> m_last;
    std::vector<Vector2> m_queued;
    std::vector<Vector2> m_clicks;
    std::vector<Area> m_areas;
};

// Immediate-mode drawing for components' gui callbacks.
class Gui {
public:
    static void Label(const Rect& rect, const std::string& text, const GuiStyle& style = {});
    static void Box(const Rect& rect, const std::string& text = {}, const GuiStyle& style = {});
    static bool Button(const Rect& rect, const std::string& text, const GuiStyle& style = {});
    static bool Toggle(const Rect& rect, bool value, const std::string& text, const GuiStyle& style = {});
    // Later elements are inactive (drawn, never clicked) while false.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // Automatic layout: elements stack down an area (or along a row) one line high.
    static void BeginArea(const Rect& rect);
    static void EndArea();
    static void BeginHorizontal();
    static void EndHorizontal();
    static void LayoutLabel(const std::string& text, const GuiStyle& style = {});
    static bool LayoutButton(const std::string& text, const GuiStyle& style = {});
    static bool LayoutToggle(bool value, const std::string& text, const GuiStyle& style = {});

private:
    static Rect Next(const std::string& text, const GuiStyle& style);
};

} // namespace Engine
