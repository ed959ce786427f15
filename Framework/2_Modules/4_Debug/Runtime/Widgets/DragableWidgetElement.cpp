/*
 * Lets a widget follow the pointer while it is pressed. The press records where inside the widget
 * it was grabbed, moves turn the pointer position into left and top offsets, and the release ends
 * the capture. _isCaptured ties the three together: moves and releases without a press before them
 * do nothing.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/DragableWidgetElement.h"

#include "Engine/Platform/Platform.h"

namespace Tavrin::Core::Runtime::Debugging::Widgets {

using namespace Engine::Document;

DragableWidgetElement::DragableWidgetElement()
    : _additionalRaycastZone(std::make_shared<VisualElement>("RayZone")) {
    _additionalRaycastZone->Style().SetPosition(Position::Absolute);
    _additionalRaycastZone->Style().SetVisibility(Visibility::Hidden);
    _additionalRaycastZone->Style().SetDisplay(DisplayStyle::None);
    HierarchyAdd(_additionalRaycastZone);
    // The handlers call virtual methods, so a subclass's override is what runs.
    mouseDown.Connect([this](const PointerEvent& e) { OnMouseDown(e); });
    mouseMove.Connect([this](const PointerEvent& e) { OnMouseMove(e); });
    mouseUp.Connect([this](const PointerEvent& e) { OnMouseUp(e); });
}

void DragableWidgetElement::OnMouseDown(const PointerEvent& e) {
    BringToFront();
    CaptureMouse();
    _isCaptured = true;
    // Keeping the grab point stops the widget's corner from jumping to the pointer on the first
    // move.
    _offset = e.position - Engine::Vector2{WorldBound().x, WorldBound().y};
    ShowCatchArea(true);
}

void DragableWidgetElement::OnMouseMove(const PointerEvent& e) {
    if (!_isCaptured) {
        return;
    }
    const Engine::Vector2 parentOrigin =
        Parent() ? Engine::Vector2{Parent()->WorldBound().x, Parent()->WorldBound().y} : Engine::Vector2{0};
    // Left and top are relative to the parent, so its origin is taken off. Grabbed at (110, 60)
    // with its corner at (100, 50), the offset is (10, 10); a pointer at (200, 90) and a parent at
    // (20, 0) give (170, 80).
    const Engine::Vector2 at = e.position - _offset - parentOrigin;
    Style().SetLeft(Length::Pixels(at.x));
    Style().SetTop(Length::Pixels(at.y));
}

void DragableWidgetElement::OnMouseUp(const PointerEvent&) {
    if (!_isCaptured) {
        return;
    }
    _isCaptured = false;
    ReleaseMouse();
    ShowCatchArea(false);
}

void DragableWidgetElement::ShowCatchArea(bool show) {
    InlineStyle& s = _additionalRaycastZone->Style();
    if (!show) {
        s.SetVisibility(Visibility::Hidden);
        s.SetDisplay(DisplayStyle::None);
        return;
    }
    // Twice the screen, one screen up and to the left of the widget: it covers the screen wherever
    // the widget is.
    const Engine::Vector2Int screen = Engine::Platform::ScreenSize();
    s.SetLeft(Length::Pixels(-static_cast<float>(screen.x)));
    s.SetTop(Length::Pixels(-static_cast<float>(screen.y)));
    s.SetWidth(Length::Pixels(2.0f * static_cast<float>(screen.x)));
    s.SetHeight(Length::Pixels(2.0f * static_cast<float>(screen.y)));
    // Removes the inline None set on hiding; visibility alone would not bring the zone back into
    // layout.
    s.SetDisplay(std::nullopt);
    s.SetVisibility(Visibility::Visible);
}

} // namespace Tavrin::Core::Runtime::Debugging::Widgets
