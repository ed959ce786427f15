#pragma once

#include <memory>
#include <string>

#include "Framework/2_Modules/0_MVVM/Runtime/LocalProperty.h"
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/DragableWidgetElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/LabelAutoFit.h"

namespace Tavrin::Core::Runtime::Debugging {

// A draggable widget with the current frame rate; it follows the value while it is in a document.
class MinimalisticFPSWidget : public Widgets::DragableWidgetElement {
public:
    explicit MinimalisticFPSWidget(MVVM::Runtime::LocalProperty<int>& current);

    Widgets::LabelAutoFit& FpsLabel() { return *_fps; }

    // The rate as a decimal number, "---" while there is none.
    static std::string Text(int value, int current);

private:
    void Refresh();

    MVVM::Runtime::LocalProperty<int>& _current;
    std::shared_ptr<Widgets::LabelAutoFit> _fps;
};

} // namespace Tavrin::Core::Runtime::Debugging
