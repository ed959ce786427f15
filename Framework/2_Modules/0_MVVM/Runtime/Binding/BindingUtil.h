#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/IDataModelBindable.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/MemberReferences.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/DataModelMemberReference.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"

namespace Tavrin::MVVM::Runtime {

// Collects the references a bindable exposes: fields registered with the binding marker (found
// through the engine's type registry), then the bindable's own list.
class BindingUtil {
public:
    static constexpr const char* BindMemberTag = "BindMember";

    // Registers a field and marks it for binding. F is a member reference, a value provider, or a
    // vector of either.
    template <typename C, typename F>
    static void BindMember(Engine::TypeBuilder<C>& type, std::string name, F C::*member) {
        type.Field(std::move(name), member).Tag(BindMemberTag);
        RegisterFieldKind<F>();
    }

    static MemberReferences GetAllReferences(IDataModelBindable& bindable);
    // The marked fields of an object by its registered type, in field order.
    static void AppendReflectionReferences(const Engine::TypeInfo& type, void* object, MemberReferences& out);

    static std::unique_ptr<IMemberReference> GetReference(DataModelMemberReference* value);
    static std::unique_ptr<IMemberReference> GetReference(IValueProvider* value);

private:
    using Collector = std::function<void(void* field, MemberReferences& out)>;
    static std::unordered_map<std::type_index, Collector>& Kinds();

    template <typename F>
    static void RegisterFieldKind() {
        Kinds()[typeid(F)] = [](void* field, MemberReferences& out) {
            Collect(*static_cast<F*>(field), out);
        };
    }
    template <typename F>
    static void Collect(F& value, MemberReferences& out) {
        if constexpr (std::is_base_of_v<DataModelMemberReference, F>) {
            out.push_back(GetReference(&value));
        } else if constexpr (std::is_base_of_v<IValueProvider, F>) {
            out.push_back(GetReference(&value));
        } else if constexpr (Engine::Detail::IsVector<F>::value) {
            for (auto& element : value) {
                Collect(element, out);
            }
        } else {
            out.push_back(std::make_unique<InvalidReference>());
        }
    }
};

} // namespace Tavrin::MVVM::Runtime
