#pragma once

#include <string>

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Tavrin::Core::Runtime::Debugging::Binding {

// A static method named by where it lives, as the project settings store it.
struct SerializableMethodInfo {
    std::string assembly;
    std::string type;
    std::string method;

    // "assembly:type.method", the key methods are registered under.
    std::string Key() const { return assembly + ":" + type + "." + method; }
    friend bool operator==(const SerializableMethodInfo&, const SerializableMethodInfo&) = default;

    static void Reflect(Engine::TypeBuilder<SerializableMethodInfo>& type);
};

} // namespace Tavrin::Core::Runtime::Debugging::Binding
