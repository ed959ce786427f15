#pragma once

#include <string>
#include <typeindex>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeInfo.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelMember.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/MemberReflection.h"

namespace Tavrin::MVVM::Runtime {

// The type a reference field expects: its C++ value type and, for engine-object values (Ref<U>),
// the registered U, so that a member of a derived object type passes.
struct TargetType {
    std::type_index type;
    const Engine::TypeInfo* objectType = nullptr;
    std::string name;

    template <typename T>
    static TargetType Of() {
        const Engine::TypeInfo* object = Detail::RefTarget<T>::Get();
        return TargetType{typeid(T), object, object ? object->FullName() : MemberTypeLabel<T>::Get()};
    }
};

// Checks reference fields against their declared value type after a load.
class FieldsValidation {
public:
    using Validator = bool (*)(const DataModelMember* obj, const TargetType& targetType);

    // Clears the reference and logs when the referenced member fails the validator.
    template <typename RefT>
    static void Validate(RefT& objectRefernece, const TargetType& targetType, Validator validator) {
        const DataModelMember* member = objectRefernece.Get();
        if (member && !validator(member, targetType)) {
            LogInvalid(*member, targetType);
            objectRefernece.Reset();
        }
    }

    static bool IsPropertyValid(const DataModelMember* obj, const TargetType& targetType);
    static bool IsCollectionPropertyValid(const DataModelMember* obj, const TargetType& targetType);
    static bool IsEventValid(const DataModelMember* obj, const TargetType& targetType);
    static bool TypeAssignable(const DataModelMember* member, const TargetType& targetType);

private:
    static void LogInvalid(const DataModelMember& member, const TargetType& targetType);
};

} // namespace Tavrin::MVVM::Runtime
