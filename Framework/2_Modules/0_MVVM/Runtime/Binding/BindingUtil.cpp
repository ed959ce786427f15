/*
 * Turns what a bindable exposes into one list of member references that a binder can hand to its
 * model. Marked fields are looked up by type in the table from Kinds, whose collectors BindMember
 * registers, and the bindable's own list follows them. Null pointers and unregistered field types
 * become InvalidReference entries instead of being dropped.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/BindingUtil.h"

#include "Engine/Scene/Component.h"

namespace Tavrin::MVVM::Runtime {

std::unordered_map<std::type_index, BindingUtil::Collector>& BindingUtil::Kinds() {
    // Built on first use, so types can register their fields in any order, even during static
    // initialization.
    static std::unordered_map<std::type_index, Collector> kinds;
    return kinds;
}

std::unique_ptr<IMemberReference> BindingUtil::GetReference(DataModelMemberReference* value) {
    if (!value) {
        return std::make_unique<InvalidReference>();
    }
    return std::make_unique<DefualtReference>(*value);
}

std::unique_ptr<IMemberReference> BindingUtil::GetReference(IValueProvider* value) {
    if (!value) {
        return std::make_unique<InvalidReference>();
    }
    return std::make_unique<ValueProviderReference>(*value);
}

void BindingUtil::AppendReflectionReferences(const Engine::TypeInfo& type, void* object,
                                             MemberReferences& out) {
    for (const Engine::FieldInfo& field : type.Fields()) {
        if (!field.HasTag(BindMemberTag)) {
            continue;
        }
        auto it = Kinds().find(field.type);
        if (it == Kinds().end()) {
            out.push_back(std::make_unique<InvalidReference>());
            continue;
        }
        it->second(field.Address(object), out);
    }
}

MemberReferences BindingUtil::GetAllReferences(IDataModelBindable& bindable) {
    MemberReferences out;
    if (bindable.UseReflectionsBinding()) {
        // Reflection needs a component's registered type; a bindable that is no component
        // contributes only its own list.
        if (auto* component = dynamic_cast<Engine::Component*>(&bindable)) {
            const Engine::TypeInfo& type = component->ComponentType();
            AppendReflectionReferences(type, type.FromReflectable(component), out);
        }
    }
    for (auto& r : bindable.GetUsedMembers()) {
        // The references are uniquely owned, so they are moved out of the temporary list.
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace Tavrin::MVVM::Runtime
