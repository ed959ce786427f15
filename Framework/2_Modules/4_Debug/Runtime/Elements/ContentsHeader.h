#pragma once

#include <memory>

#include "Engine/UI/Document/VisualElement.h"

namespace Tavrin::Core::Runtime::Debugging {

// The panel's header bar, laid out as a row: a left and a right zone. Providers put their header
// buttons into the right one.
class ContentsHeader : public Engine::Document::VisualElement {
public:
    ContentsHeader();

    Engine::Document::VisualElement& LeftContainer() { return *_left; }
    Engine::Document::VisualElement& RightContainer() { return *_right; }

private:
    std::shared_ptr<Engine::Document::VisualElement> _left;
    std::shared_ptr<Engine::Document::VisualElement> _right;
};

} // namespace Tavrin::Core::Runtime::Debugging
