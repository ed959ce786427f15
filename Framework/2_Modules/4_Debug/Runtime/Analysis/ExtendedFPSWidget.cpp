/*
 * Lays out four rate labels, the current one above a split line and the others in titled rows, and
 * keeps them in step with properties owned elsewhere. Listen ties Refresh to all four properties
 * while the widget is attached to a panel.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Analysis/ExtendedFPSWidget.h"

#include "Framework/2_Modules/4_Debug/Runtime/Analysis/MinimalisticFPSWidget.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/StyleClasses.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

// Keeps references, not copies, so the four properties must outlive the widget.
ExtendedFPSWidget::ExtendedFPSWidget(MVVM::Runtime::LocalProperty<int>& current,
                                     MVVM::Runtime::LocalProperty<int>& min,
                                     MVVM::Runtime::LocalProperty<int>& max,
                                     MVVM::Runtime::LocalProperty<int>& average)
    : _currentValue(current), _minValue(min), _maxValue(max), _averageValue(average),
      _fps(std::make_shared<Widgets::LabelAutoFit>()), _min(std::make_shared<Widgets::LabelAutoFit>()),
      _max(std::make_shared<Widgets::LabelAutoFit>()), _avg(std::make_shared<Widgets::LabelAutoFit>()) {
    SetName("ExtendedFPSWidget");
    Style().SetLeft(Length::Pixels(20));
    Style().SetTop(Length::Pixels(20));
    _fps->SetName("FPS");
    Add(_fps);
    auto split = std::make_shared<VisualElement>();
    split->AddToClassList(StyleClasses::verticallSplitLine);
    Add(split);
    auto additional = std::make_shared<VisualElement>("AdditionalContent");
    // Holds pointers to the members, so the loop names and adds the very labels that Refresh
    // writes to. The names below are matched by index: row 0 is "min: " with MinFPS.
    const std::pair<const char*, std::shared_ptr<Widgets::LabelAutoFit>*> rows[] = {
        {"min: ", &_min}, {"max: ", &_max}, {"avg: ", &_avg}};
    const char* names[] = {"MinFPS", "MaxFPS", "AvgFPS"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto row = std::make_shared<VisualElement>("ExtendedContent");
        row->Style().SetDirection(FlexDirection::Row);
        auto title = std::make_shared<Label>(rows[i].first);
        title->SetName("ExtendedTitle");
        row->Add(title);
        (*rows[i].second)->SetName(names[i]);
        row->Add(*rows[i].second);
        additional->Add(row);
    }
    Add(additional);
    attachedToPanel.Connect([this] {
        Listen(true);
        // Changes made while detached were not heard, so the texts are renewed on attaching.
        Refresh();
    });
    detachedFromPanel.Connect([this] { Listen(false); });
    Refresh();
}

void ExtendedFPSWidget::Listen(bool listen) {
    for (auto* value : {&_currentValue, &_minValue, &_maxValue, &_averageValue}) {
        if (listen) {
            // The widget itself is the subscription key, which lets the other branch remove it
            // without a stored token.
            value->VoidValueChanged().Subscribe(this, [this] { Refresh(); });
        } else {
            value->VoidValueChanged().Unsubscribe(this);
        }
    }
}

// The current rate decides for all four labels: with current at -1 and the minimum at INT_MAX, the
// minimum reads "---" and not 2147483647.
void ExtendedFPSWidget::Refresh() {
    const int current = _currentValue.Value();
    _fps->SetText(MinimalisticFPSWidget::Text(current, current));
    _min->SetText(MinimalisticFPSWidget::Text(_minValue.Value(), current));
    _max->SetText(MinimalisticFPSWidget::Text(_maxValue.Value(), current));
    _avg->SetText(MinimalisticFPSWidget::Text(_averageValue.Value(), current));
}

} // namespace Tavrin::Core::Runtime::Debugging
