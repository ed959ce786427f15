/*
 * Turns a click on a fixed-size square into a toggle of the panel's drawing.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/OpenDebugPanelWidget.h"

#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanel.h"

namespace Tavrin::Core::Runtime::Debugging::Widgets {

using namespace Engine::Document;

OpenDebugPanelWidget::OpenDebugPanelWidget(DebugPanel& panel) : _panel(&panel) {
    SetName("OpenDebugPanelWidget");
    Style().SetWidth(Length::Pixels(Size));
    Style().SetHeight(Length::Pixels(Size));
    clicked.Connect([this] {
        // The panel can be destroyed before the button; the Ref then gives null and the click does
        // nothing.
        if (DebugPanel* p = _panel.Get()) {
            p->ToggleDrawing();
        }
    });
}

} // namespace Tavrin::Core::Runtime::Debugging::Widgets
