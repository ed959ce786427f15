#pragma once

#include "Engine/UI/Document/VisualElement.h"

namespace Tavrin::Core::Runtime::Debugging::Widgets {

// A floating element of the panel's widget layer; it stays on screen while the panel is hidden and
// is placed by its left and top offsets.
class WidgetElement : public Engine::Document::VisualElement {
public:
    WidgetElement() { Style().SetPosition(Engine::Document::Position::Absolute); }
};

} // namespace Tavrin::Core::Runtime::Debugging::Widgets
