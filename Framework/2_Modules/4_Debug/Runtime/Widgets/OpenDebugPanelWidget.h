#pragma once

#include "Engine/Core/Object.h"
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/DragableWidgetElement.h"

namespace Tavrin::Core::Runtime::Debugging {
class DebugPanel;
}

namespace Tavrin::Core::Runtime::Debugging::Widgets {

// The floating button that shows and hides the panel. It can be dragged; a release toggles the
// panel unless the widget was dragged since the press, and the first release after it was made
// toggles nothing.
class OpenDebugPanelWidget : public DragableWidgetElement {
public:
    // Headless there is no look from the sheets to size it; this is its size in pixels.
    static constexpr float Size = 120;

    explicit OpenDebugPanelWidget(DebugPanel& panel);

    DebugPanel* Panel() const { return _panel.Get(); }
    bool CanToggle() const { return _canToggle; }

    void OnMouseDown(const Engine::Document::PointerEvent& e) override;
    void OnMouseMove(const Engine::Document::PointerEvent& e) override;
    void OnMouseUp(const Engine::Document::PointerEvent& e) override;

private:
    Engine::Ref<DebugPanel> _panel;
    bool _canToggle = false;
    bool _dragged = false;
    Engine::Vector2 _pressedAt{0};
};

} // namespace Tavrin::Core::Runtime::Debugging::Widgets
