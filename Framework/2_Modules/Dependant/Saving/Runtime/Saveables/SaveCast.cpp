/*
 * Builds the message for a saved value of the wrong type from readable type names and throws it as
 * an InvalidCastError.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SaveCast.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Tavrin::Saving::Runtime {

namespace {
// An empty std::any reports typeid(void) as its type, hence the "null".
std::string Label(std::type_index type) {
    return type == typeid(void) ? std::string("null") : Engine::TypeRegistry::DemangledName(type);
}
} // namespace

void ThrowInvalidCast(std::type_index from, std::type_index to) {
    throw Engine::InvalidCastError(
        fmt::format("Unable to cast object of type '{0}' to type '{1}'.", Label(from), Label(to)));
}

} // namespace Tavrin::Saving::Runtime
