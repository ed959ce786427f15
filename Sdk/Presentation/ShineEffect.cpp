/*
 * Registers the shine component under its module and base class, adding no fields, so the location
 * is not reflected.
 */
#include "Sdk/Presentation/ShineEffect.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Sdk::Presentation {

void ShineEffect::Reflect(Engine::TypeBuilder<ShineEffect>& type) {
    type.Name("Sdk.Presentation.ShineEffect").Module("Sdk.Presentation").Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(ShineEffect);

} // namespace Sdk::Presentation
