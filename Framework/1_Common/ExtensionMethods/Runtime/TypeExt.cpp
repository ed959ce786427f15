/*
 * Searches a type's base chain for a target type or an instantiation of a target template.
 * Templates are matched by name, comparing the text before the first '<' with the target's full
 * name.
 */
#include "Framework/1_Common/ExtensionMethods/Runtime/TypeExt.h"

#include <string_view>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Tavrin::Core::Runtime {

namespace {
// Returns a view into fullName, so the string must outlive the result. A name without '<' comes
// back whole.
std::string_view GenericDefinition(const std::string& fullName) {
    const auto open = fullName.find('<');
    return open == std::string::npos ? std::string_view(fullName)
                                     : std::string_view(fullName).substr(0, open);
}
} // namespace

bool TypeExt::IsSubclassOfRawGeneric(const Engine::TypeInfo& type, const Engine::TypeInfo& target,
                                     const Engine::TypeInfo** found) {
    // The walk stops before the root, so a target of Engine::Object itself is not matched.
    const Engine::TypeInfo* root = &Engine::TypeOf<Engine::Object>();
    for (const Engine::TypeInfo* t = &type; t && t != root; t = t->Base()) {
        if (t == &target || GenericDefinition(t->FullName()) == target.FullName()) {
            if (found) {
                *found = t;
            }
            return true;
        }
    }
    if (found) {
        *found = nullptr;
    }
    return false;
}

} // namespace Tavrin::Core::Runtime
