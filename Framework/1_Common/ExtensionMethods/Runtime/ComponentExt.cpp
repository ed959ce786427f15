/*
 * Copies one component's registered fields onto another through the reflection data, and builds a
 * world matrix from a transform.
 */
#include "Framework/1_Common/ExtensionMethods/Runtime/ComponentExt.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/Serializer.h"

namespace Tavrin::Core::Runtime {

void ComponentExt::CopyComponentSettings(const Engine::Component& source, Engine::Component& target) {
    // The source's runtime type rules: a target of a derived type is accepted, and only the fields
    // the source's type knows are copied.
    const Engine::TypeInfo& type = source.Type();
    // Must come before the copy, which treats both objects as this type.
    if (!target.Type().IsAssignableTo(type)) {
        throw Engine::ArgumentError(fmt::format("Cannot copy the settings of a {0} onto a {1}",
                                                type.FullName(), target.Type().FullName()));
    }
    Engine::CloneContext ctx;
    Engine::Detail::CopyFieldsOf(type, type.FromReflectable(&target),
                                 type.FromReflectable(const_cast<Engine::Component*>(&source)), ctx);
}

Engine::Matrix4 ComponentExt::GetTRSMatrix(const Engine::Transform& transform) {
    const Engine::Matrix4 t = glm::translate(Engine::Matrix4(1.0f), transform.Position());
    const Engine::Matrix4 r = glm::mat4_cast(transform.Rotation());
    const Engine::Matrix4 s = glm::scale(Engine::Matrix4(1.0f), transform.LossyScale());
    // Read from the right: scale first, then rotation, then translation.
    return t * r * s;
}

} // namespace Tavrin::Core::Runtime
