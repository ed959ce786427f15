/*
 * Registers the two coordinate spaces by name for reflection.
 */
#include "Engine/Scene/Space.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

ENGINE_REFLECT(Space) {
    type.Name("Engine.Space").Value("World", Space::World).Value("Self", Space::Self);
}

} // namespace Engine
