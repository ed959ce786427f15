/*
 * Shows one rate label and subscribes to the property only while attached to a panel, refreshing
 * on attach to catch up on missed changes. The property must outlive the widget.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Analysis/MinimalisticFPSWidget.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

MinimalisticFPSWidget::MinimalisticFPSWidget(MVVM::Runtime::LocalProperty<int>& current)
    : _current(current), _fps(std::make_shared<Widgets::LabelAutoFit>()) {
    SetName("MinimalisticFPSWidget");
    _fps->SetName("FPS");
    Add(_fps);
    Style().SetLeft(Length::Pixels(20));
    Style().SetTop(Length::Pixels(20));
    attachedToPanel.Connect([this] {
        _current.VoidValueChanged().Subscribe(this, [this] { Refresh(); });
        Refresh();
    });
    detachedFromPanel.Connect([this] { _current.VoidValueChanged().Unsubscribe(this); });
    Refresh();
}

// The current rate, not the value, decides on the dashes: Text(60, -1) gives "---", Text(0, 30)
// gives "0".
std::string MinimalisticFPSWidget::Text(int value, int current) {
    return current < 0 ? "---" : std::to_string(value);
}

void MinimalisticFPSWidget::Refresh() {
    _fps->SetText(Text(_current.Value(), _current.Value()));
}

} // namespace Tavrin::Core::Runtime::Debugging
