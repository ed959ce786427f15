#pragma once

#include "Engine/UI/Document/TextElement.h"

namespace Tavrin::Core::Runtime::Debugging::Widgets {

// A label whose font size follows its width: after each geometry change the text is fitted to the
// element's width, between 1 and the element's height. Documents make it by the name "LabelAutoFit".
class LabelAutoFit : public Engine::Document::Label {
public:
    LabelAutoFit();
    explicit LabelAutoFit(std::string text);

    void UpdateFontSize();
};

} // namespace Tavrin::Core::Runtime::Debugging::Widgets
