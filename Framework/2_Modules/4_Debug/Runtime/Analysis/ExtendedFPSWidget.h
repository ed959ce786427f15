#pragma once

#include <memory>

#include "Framework/2_Modules/0_MVVM/Runtime/LocalProperty.h"
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/DragableWidgetElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/LabelAutoFit.h"

namespace Tavrin::Core::Runtime::Debugging {

// A draggable widget with the current, minimum, maximum and average frame rate; all four read
// "---" while there is no current rate.
class ExtendedFPSWidget : public Widgets::DragableWidgetElement {
public:
    ExtendedFPSWidget(MVVM::Runtime::LocalProperty<int>& current, MVVM::Runtime::LocalProperty<int>& min,
                      MVVM::Runtime::LocalProperty<int>& max, MVVM::Runtime::LocalProperty<int>& average);

    Widgets::LabelAutoFit& FpsLabel() { return *_fps; }
    Widgets::LabelAutoFit& MinLabel() { return *_min; }
    Widgets::LabelAutoFit& MaxLabel() { return *_max; }
    Widgets::LabelAutoFit& AvgLabel() { return *_avg; }

private:
    void Refresh();
    void Listen(bool listen);

    MVVM::Runtime::LocalProperty<int>&_currentValue, &_minValue, &_maxValue, &_averageValue;
    std::shared_ptr<Widgets::LabelAutoFit> _fps, _min, _max, _avg;
};

} // namespace Tavrin::Core::Runtime::Debugging
