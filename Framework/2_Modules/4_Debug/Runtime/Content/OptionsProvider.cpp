/*
 * Adds a header button to the options tab that shows or hides a floating widget.
 * PopulateInternalContent needs the panel link set by CreateProvider, and ties the button to the
 * tab's select and deselect events. ToggleWidget moves the widget in and out of the panel's widget
 * layer, while this provider keeps owning both elements. OnDestroy undoes the subscriptions, since
 * their handlers capture this.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Content/OptionsProvider.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/ContentsHeader.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/StyleClasses.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/TabElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanel.h"
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/OpenDebugPanelWidget.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

void OptionsProvider::Reflect(Engine::TypeBuilder<OptionsProvider>& type) {
    type.Name("Tavrin.Core.Runtime.Debugging.OptionsProvider")
        .Module("Tavrin.Core.Runtime")
        .Base<ContentProvider>()
        .Implements<IInternalContentProvider>();
}
ENGINE_REFLECT_MEMBER(OptionsProvider);

void OptionsProvider::PopulateInternalContent() {
    DebugPanel* panel = LinkedDebugPanel();
    // An existing header button means the setup has been done, so a second call does not subscribe
    // again.
    if (!panel || _headerButton) {
        return;
    }
    _openPanelWidget = std::make_shared<Widgets::OpenDebugPanelWidget>(*panel);
    _headerButton = std::make_shared<Button>();
    _headerButton->SetName("OptionsHeader-OpenPanelWidget");
    _headerButton->AddToClassList(StyleClasses::headerButton);
    // The button sits in the panel's header, outside the main group, so it needs the extra style
    // sheet itself.
    TryAddAdditionalGroup(*_headerButton);
    _headerButton->clicked.Connect([this] { ToggleWidget(); });

    TabElement* tab = panel->FindTab(this);
    if (!tab) {
        return;
    }
    // Keyed by this, which lets OnDestroy remove exactly these handlers. The header is looked up
    // at each selection and may be absent.
    tab->onSelect.Subscribe(this, [this] {
        DebugPanel* p = LinkedDebugPanel();
        if (ContentsHeader* header = p ? p->GetContentsHeader() : nullptr) {
            header->RightContainer().Add(_headerButton);
        }
    });
    tab->onDeselect.Subscribe(this, [this] { _headerButton->RemoveFromHierarchy(); });
}

void OptionsProvider::OnDestroy() {
    ContentProvider::OnDestroy();
    // The base OnDestroy leaves the panel link in place, so the tab can still be found here.
    if (DebugPanel* panel = LinkedDebugPanel()) {
        if (TabElement* tab = panel->FindTab(this)) {
            tab->onSelect.Unsubscribe(this);
            tab->onDeselect.Unsubscribe(this);
        }
    }
    if (_headerButton) {
        // Another holder may keep the button alive longer than this provider, so its click handler
        // must go.
        _headerButton->clicked.Clear();
        _headerButton->RemoveFromHierarchy();
    }
    if (_openPanelWidget) {
        _openPanelWidget->RemoveFromHierarchy();
    }
}

void OptionsProvider::ToggleWidget() {
    DebugPanel* panel = LinkedDebugPanel();
    VisualElement* layer = panel ? panel->WidgetsContent() : nullptr;
    if (!layer) {
        return;
    }
    // Flipped only after the layer is known to exist, so a failed attempt leaves the flag matching
    // what is shown.
    _widgetShown = !_widgetShown;
    if (!_widgetShown) {
        _headerButton->RemoveFromClassList(StyleClasses::selected);
        _openPanelWidget->RemoveFromHierarchy();
        return;
    }
    _headerButton->AddToClassList(StyleClasses::selected);
    layer->Add(_openPanelWidget);
    // Placed once it has been laid out: 20 pixels from the top right corner.
    std::weak_ptr<VisualElement> widget = _openPanelWidget;
    CoroutineExt::WaitForFrame(panel, [widget] {
        auto w = widget.lock();
        // The widget may have been destroyed or hidden again before this runs; without a parent
        // there is no width to measure against.
        if (!w || !w->Parent()) {
            return;
        }
        // With a parent 800 wide and a widget 200 wide, left becomes 800 - 200 - 20 = 580.
        w->Style().SetLeft(Length::Pixels(w->Parent()->ResolvedWidth() - w->ResolvedWidth() - 20));
        w->Style().SetTop(Length::Pixels(20));
    });
}

} // namespace Tavrin::Core::Runtime::Debugging
