#pragma once

#include "Engine/Core/Object.h"
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/WidgetElement.h"

namespace Tavrin::Core::Runtime::Debugging {
class DebugPanel;
}

namespace Tavrin::Core::Runtime::Debugging::Widgets {

// The floating button that shows and hides the panel.
class OpenDebugPanelWidget : public WidgetElement {
public:
    // Headless there is no look from the sheets to size it; this is its size in pixels.
    static constexpr float Size = 120;

    explicit OpenDebugPanelWidget(DebugPanel& panel);

    DebugPanel* Panel() const { return _panel.Get(); }

private:
    Engine::Ref<DebugPanel> _panel;
};

} // namespace Tavrin::Core::Runtime::Debugging::Widgets
