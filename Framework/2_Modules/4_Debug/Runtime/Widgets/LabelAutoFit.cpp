/*
 * Gets the font size in one step: the text is measured at size 1 and the element's width is
 * divided by the result, which relies on text width growing in proportion to font size.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/LabelAutoFit.h"

#include <algorithm>

#include "Engine/UI/Document/ElementFactory.h"

namespace Tavrin::Core::Runtime::Debugging::Widgets {

using namespace Engine::Document;

namespace {
const ElementFactoryRegistration<LabelAutoFit> registration("LabelAutoFit");
}

LabelAutoFit::LabelAutoFit() : LabelAutoFit(std::string{}) {}

LabelAutoFit::LabelAutoFit(std::string text) : Label(std::move(text)) {
    geometryChanged.Connect([this](const GeometryChangedEvent&) { UpdateFontSize(); });
}

void LabelAutoFit::UpdateFontSize() {
    const float width = ResolvedWidth();
    const float height = ResolvedHeight();
    const float atUnit = MeasureTextWidth(Text(), 1);
    // Empty text would divide by zero, and a height below 1 would put the clamp's upper bound
    // under its lower one, which std::clamp does not allow.
    if (atUnit <= 0 || width <= 0 || height < 1) {
        return;
    }
    // With a width of 200, a height of 30 and a unit width of 5, the quotient 40 is cut to 30.
    SetFontSize(std::clamp(width / atUnit, 1.0f, height));
}

} // namespace Tavrin::Core::Runtime::Debugging::Widgets
