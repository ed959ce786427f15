#include "Framework/2_Modules/4_Debug/Runtime/Elements/ContentsHeader.h"

#include "Engine/UI/Document/ElementFactory.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

namespace {
const ElementFactoryRegistration<ContentsHeader> registration("ContentsHeader");
}

ContentsHeader::ContentsHeader()
    : _left(std::make_shared<VisualElement>("LeftZone")),
      _right(std::make_shared<VisualElement>("RightZone")) {
    Style().SetDirection(FlexDirection::Row);
    // The left zone takes the free width, so the right zone's buttons line up at the right edge.
    _left->Style().SetDirection(FlexDirection::Row);
    _left->Style().SetFlexGrow(1);
    _right->Style().SetDirection(FlexDirection::Row);
    HierarchyAdd(_left);
    HierarchyAdd(_right);
}

} // namespace Tavrin::Core::Runtime::Debugging
