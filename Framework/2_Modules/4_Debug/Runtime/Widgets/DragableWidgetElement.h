#pragma once

#include <memory>

#include "Framework/2_Modules/4_Debug/Runtime/Widgets/WidgetElement.h"

namespace Tavrin::Core::Runtime::Debugging::Widgets {

// A widget the player can drag around the screen: a press captures the pointer and shows a catch
// area much larger than the screen, so that the drag keeps getting events wherever it goes.
class DragableWidgetElement : public WidgetElement {
public:
    DragableWidgetElement();

    bool IsCaptured() const { return _isCaptured; }
    Engine::Document::VisualElement& AdditionalRaycastZone() { return *_additionalRaycastZone; }

    virtual void OnMouseDown(const Engine::Document::PointerEvent& e);
    virtual void OnMouseMove(const Engine::Document::PointerEvent& e);
    virtual void OnMouseUp(const Engine::Document::PointerEvent& e);

private:
    void ShowCatchArea(bool show);

    bool _isCaptured = false;
    Engine::Vector2 _offset{0};
    std::shared_ptr<Engine::Document::VisualElement> _additionalRaycastZone;
};

} // namespace Tavrin::Core::Runtime::Debugging::Widgets
