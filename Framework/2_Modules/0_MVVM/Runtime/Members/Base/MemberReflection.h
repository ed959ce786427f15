#pragma once

#include <cstdint>
#include <string>
#include <typeindex>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/ValueTraits.h"

namespace Tavrin::MVVM::Runtime {

// The name a value type takes inside the registered names of the generic member bases
// ("Tavrin.MVVM.Runtime.DataModelProperty<Int32>"). Specialise it for a new value type, or the
// C++ name is used.
template <typename T>
struct MemberTypeLabel {
    static std::string Get() { return Engine::TypeRegistry::DemangledName(std::type_index(typeid(T))); }
};

#define TV_MVVM_MEMBER_TYPE_LABEL(T, label)                                                                  \
    template <>                                                                                              \
    struct MemberTypeLabel<T> {                                                                              \
        static std::string Get() { return label; }                                                           \
    }

TV_MVVM_MEMBER_TYPE_LABEL(bool, "Boolean");
TV_MVVM_MEMBER_TYPE_LABEL(std::int32_t, "Int32");
TV_MVVM_MEMBER_TYPE_LABEL(std::int64_t, "Int64");
TV_MVVM_MEMBER_TYPE_LABEL(float, "Single");
TV_MVVM_MEMBER_TYPE_LABEL(double, "Double");
TV_MVVM_MEMBER_TYPE_LABEL(std::string, "String");
TV_MVVM_MEMBER_TYPE_LABEL(NullableString, "NullableString");

// Queues the registration of a generic member base once per program, however many member classes
// derive from it: Base is the instantiation, described by its static Reflect.
template <typename Base>
void ReflectGenericBaseOnce() {
    [[maybe_unused]] static const bool queued = (Engine::TypeBuilder<Base>::Enqueue(&Base::Reflect), true);
}

// Registers a concrete member class deriving from a generic base, together with that base.
#define TV_MVVM_REFLECT_MEMBER_CLASS(Class, GenericBase, FullName)                                           \
    ENGINE_REFLECT(Class) {                                                                                  \
        ::Tavrin::MVVM::Runtime::ReflectGenericBaseOnce<GenericBase>();                                      \
        type.Name(FullName).Module("Tavrin.MVVM.Runtime").Base<GenericBase>();                               \
    }

} // namespace Tavrin::MVVM::Runtime
