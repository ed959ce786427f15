#include "Framework/2_Modules/4_Debug/Runtime/Widgets/OpenDebugPanelWidget.h"

#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanel.h"

namespace Tavrin::Core::Runtime::Debugging::Widgets {

using namespace Engine::Document;

OpenDebugPanelWidget::OpenDebugPanelWidget(DebugPanel& panel) : _panel(&panel) {
    SetName("OpenDebugPanelWidget");
    Style().SetWidth(Length::Pixels(Size));
    Style().SetHeight(Length::Pixels(Size));
}

void OpenDebugPanelWidget::OnMouseDown(const PointerEvent& e) {
    DragableWidgetElement::OnMouseDown(e);
    _dragged = false;
    _pressedAt = e.position;
}

void OpenDebugPanelWidget::OnMouseMove(const PointerEvent& e) {
    // A move that goes nowhere is no drag.
    if (IsCaptured() && e.position != _pressedAt) {
        _dragged = true;
    }
    DragableWidgetElement::OnMouseMove(e);
}

void OpenDebugPanelWidget::OnMouseUp(const PointerEvent& e) {
    const bool wasCaptured = IsCaptured();
    DragableWidgetElement::OnMouseUp(e);
    if (!wasCaptured) {
        return;
    }
    if (_canToggle && !_dragged) {
        if (DebugPanel* p = _panel.Get()) {
            p->ToggleDrawing();
        }
    }
    _canToggle = true;
}

} // namespace Tavrin::Core::Runtime::Debugging::Widgets
