#pragma once

#include <memory>

#include "Framework/2_Modules/4_Debug/Runtime/Content/ContentProvider.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/IInternalContentProvider.h"

namespace Tavrin::Core::Runtime::Debugging {

namespace Widgets {
class OpenDebugPanelWidget;
}

// The "Options" tab: besides its content it owns the header button, shown while its tab is
// selected, that shows or hides the floating open-panel widget.
class OptionsProvider : public ContentProvider, public IInternalContentProvider {
public:
    static void Reflect(Engine::TypeBuilder<OptionsProvider>& type);

    int GetTabPriority() const override { return 100; }
    std::string GetTabName() const override { return "Options"; }
    void PopulateInternalContent() override;
    void OnDestroy() override;

    Widgets::OpenDebugPanelWidget* OpenPanelWidget() const { return _openPanelWidget.get(); }
    Engine::Document::Button* HeaderButton() const { return _headerButton.get(); }

private:
    void ToggleWidget();

    std::shared_ptr<Widgets::OpenDebugPanelWidget> _openPanelWidget;
    std::shared_ptr<Engine::Document::Button> _headerButton;
    bool _widgetShown = false;
};

} // namespace Tavrin::Core::Runtime::Debugging
