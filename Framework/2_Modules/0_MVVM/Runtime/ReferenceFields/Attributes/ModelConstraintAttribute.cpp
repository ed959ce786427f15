/*
 * Resolves the name held by an attribute to a data model on a given holder object. Getters
 * registered by class and name live in one process-wide map, and GetModel consults it together
 * with the holder's reflected fields. The search climbs from the holder's exact class to its
 * bases, so the most derived match wins.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Attributes/ModelConstraintAttribute.h"

#include <map>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeInfo.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"

namespace Tavrin::MVVM::Runtime {

namespace {
using Getters =
    std::map<std::pair<std::type_index, std::string>, std::function<DataModel*(const Engine::Object&)>>;

// The map is built on first use, so a registration that runs during static initialisation still
// finds it constructed.
Getters& AllGetters() {
    static Getters getters;
    return getters;
}
} // namespace

void ModelConstraintAttribute::AddGetter(std::type_index type, const std::string& name, Getter getter) {
    // Registering the same class and name again replaces the earlier getter.
    AllGetters()[{type, name}] = std::move(getter);
}

DataModel* ModelConstraintAttribute::GetModel(const ModelConstraintAttribute& attr,
                                              const Engine::Object& targetObject) {
    const std::string& name = attr._dataModelPath;
    const Getters& getters = AllGetters();
    const Engine::TypeInfo& exact = targetObject.Type();
    // Field addresses are taken from the holder as its exact type.
    void* holder = exact.FromReflectable(const_cast<Engine::Object*>(&targetObject));
    // The holder's own class first, then each base class in turn.
    for (const Engine::TypeInfo* type = &exact; type; type = type->Base()) {
        // Within one class a getter beats a field of the same name, yet a field on a derived class
        // beats a getter on its base, because the derived level is finished first.
        if (auto it = getters.find({type->CppType(), name}); it != getters.end()) {
            return it->second(targetObject);
        }
        // The exact type's field list is scanned again at each level and filtered by declaring
        // class, which gives fields the same derived-first order as getters.
        for (const Engine::FieldInfo& field : exact.Fields()) {
            if (field.declaringType != type || field.name != name || !holder) {
                continue;
            }
            if (!field.getObject) {
                throw Engine::InvalidCastError(
                    fmt::format("The field {0} {1} does not hold a data model", field.typeName, field.name));
            }
            Engine::Object* value = field.getObject(field.Address(holder));
            auto* model = dynamic_cast<DataModel*>(value);
            // A null field value is returned as a null model; just a non-null object of another
            // class is an error.
            if (value && !model) {
                throw Engine::InvalidCastError(
                    fmt::format("Unable to cast object of type '{0}' to type '{1}'.",
                                value->Type().FullName(), "DataModel"));
            }
            return model;
        }
    }
    throw Engine::NotSupportedError(" is not supported for ModelConstraintAttribute");
}

} // namespace Tavrin::MVVM::Runtime
