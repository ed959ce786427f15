/*
 * Registers the raycaster with reflection as a component without fields of its own that requires a
 * Canvas.
 */
#include "Engine/UI/GraphicRaycaster.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

void GraphicRaycaster::Reflect(TypeBuilder<GraphicRaycaster>& type) {
    type.Name("Engine.GraphicRaycaster").Module("Engine").Base<Component>().Requires<Canvas>();
}
ENGINE_REFLECT_MEMBER(GraphicRaycaster);

} // namespace Engine
