/*
 * Holds the checks that decide whether a loaded reference may keep its member. Each validator
 * tests the member's kind first and then shares TypeAssignable for the value type; Validate calls
 * the chosen one, and on failure logs before it clears the reference.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/FieldsValidation.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IDataModelCollectionProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelEvent.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelProperty.h"

namespace Tavrin::MVVM::Runtime {

bool FieldsValidation::TypeAssignable(const DataModelMember* member, const TargetType& targetType) {
    if (!member) {
        return false;
    }
    // Equal C++ types settle most value cases: a float member does not fit an int target, as no
    // numeric conversion is considered.
    if (member->GetGenericType() == targetType.type) {
        return true;
    }
    const Engine::TypeInfo* own = member->GenericObjectType();
    // Object values may also be of a derived class. With B derived from A, a member of Ref<B> fits
    // a target of Ref<A>, but not the reverse.
    return own && targetType.objectType && own->IsAssignableTo(*targetType.objectType);
}

bool FieldsValidation::IsPropertyValid(const DataModelMember* obj, const TargetType& targetType) {
    return obj && dynamic_cast<const DataModelProperty<void>*>(obj) && TypeAssignable(obj, targetType);
}

bool FieldsValidation::IsCollectionPropertyValid(const DataModelMember* obj, const TargetType& targetType) {
    // The collection interface is required, so a single-value member is refused even if its value
    // type equals the element type.
    return obj && dynamic_cast<const IDataModelCollectionProperty<void>*>(obj) &&
           TypeAssignable(obj, targetType);
}

bool FieldsValidation::IsEventValid(const DataModelMember* obj, const TargetType& targetType) {
    return obj && dynamic_cast<const DataModelEvent<void>*>(obj) && TypeAssignable(obj, targetType);
}

void FieldsValidation::LogInvalid(const DataModelMember& member, const TargetType& targetType) {
    Engine::Log::Error(
        fmt::format("DataModelFieldValidator: invalid type reference, actual type was {0}, and "
                    "target type is {1}",
                    member.Type().FullName(), targetType.name));
}

} // namespace Tavrin::MVVM::Runtime
