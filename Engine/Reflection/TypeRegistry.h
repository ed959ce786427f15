#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Reflection/TypeInfo.h"

namespace Engine {

// The one reflection mechanism: content loading, cloning, binding discovery, saves and tools all read it.
// Types are registered once (usually from a static registrar in their source file) and finalised on
// first use, when base-class fields and settings are merged in.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Queues a registration; runs at once when the registry is already in use.
    static void Enqueue(std::function<void(TypeRegistry&)> registration);

    const TypeInfo* Find(std::type_index type);
    template <typename T>
    const TypeInfo* Find() {
        return Find(typeid(T));
    }
    // By full name ("Namespace.Name"), optionally checking the module. Only registered types are found.
    const TypeInfo* FindByName(std::string_view fullName, std::string_view module = {});
    // Registered info for T, or a minimal unregistered record named after the C++ type.
    const TypeInfo& Get(std::type_index type);
    template <typename T>
    const TypeInfo& Get() {
        return Get(typeid(T));
    }

    // Every registered type assignable to base, in registration order.
    std::vector<const TypeInfo*> DerivedFrom(const TypeInfo& base);
    const std::vector<const TypeInfo*>& All();

    // Used by TypeBuilder.
    TypeInfo& Declare(std::type_index type);
    void Finalize(TypeInfo& info);

    // The printable name of a C++ type that was never registered.
    static std::string DemangledName(std::type_index type);

private:
    TypeRegistry() = default;
    void Drain();

    std::recursive_mutex m_mutex;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> m_byType;
    std::unordered_map<std::string, TypeInfo*> m_byName;
    std::vector<const TypeInfo*> m_ordered;
    bool m_draining = false;
};

template <typename T>
const TypeInfo& TypeOf() {
    return TypeRegistry::Instance().Get<T>();
}

template <typename T>
bool TypeInfo::IsAssignableTo() const {
    return IsAssignableTo(TypeOf<T>());
}

} // namespace Engine
