/*
 * Hides and shows elements through the "hidden" class, either by setting a wanted state or by
 * flipping the one they have.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Elements/StyleClasses.h"

#include "Engine/UI/Document/VisualElement.h"

namespace Tavrin::Core::Runtime::Debugging {

void StyleClasses::SetHidden(Engine::Document::VisualElement& element, bool isHidden) {
    element.EnableInClassList(hidden, isHidden);
}

void StyleClasses::ToggleHidden(Engine::Document::VisualElement& element) {
    element.ToggleInClassList(hidden);
}

} // namespace Tavrin::Core::Runtime::Debugging
