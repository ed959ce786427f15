/*
 * Keeps, for each record type, the list of values its fields take when a file lacks them, and
 * writes those values into a record through its registered fields. Declarations are collected
 * first, keyed by C++ type; Apply later walks one type's list and hands each value to SetField,
 * which checks it before copying. A bad entry throws midway, and fields set before it keep their
 * new values.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/AdaptableClass.h"

#include <unordered_map>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/Serializer.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystemCore.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SaveCast.h"

namespace Tavrin::Saving::Runtime {

namespace {
// A function-local static, because TAVRIN_ADAPTED_VALUES declares during static initialization,
// when a namespace-level map in this file might not be constructed yet.
std::unordered_map<std::type_index, std::vector<AdaptedMember>>& Declarations() {
    static std::unordered_map<std::type_index, std::vector<AdaptedMember>> map;
    return map;
}

// Copies an untyped value into a registered field of exactly its type.
void SetField(const Engine::TypeInfo& type, void* record, const std::string& name, const std::any& value) {
    const Engine::FieldInfo* field = type.FindField(name);
    if (!field) {
        throw Engine::NotFoundError(fmt::format("{0} has no field {1}", type.FullName(), name));
    }
    // No conversion takes place: an adapted value given as the int 5 is refused for a float field,
    // which needs 5.0f. An empty value is reported as void.
    if (!value.has_value() || std::type_index(value.type()) != field->type) {
        ThrowInvalidCast(value.has_value() ? std::type_index(value.type()) : std::type_index(typeid(void)),
                         field->type);
    }
    const Engine::Nrbf::Codec* codec = SaveSystem::Core::Formatter().Names().Find(field->type);
    if (!codec || !codec->inConstAny) {
        throw Engine::NotSupportedError(
            fmt::format("The field {0} of {1} cannot take an adapted value", name, type.FullName()));
    }
    Engine::CloneContext ctx;
    field->copy(field->Address(record), codec->inConstAny(value), ctx);
}
} // namespace

const std::vector<AdaptedMember>* AdaptedValues::Of(std::type_index type) {
    auto& map = Declarations();
    auto it = map.find(type);
    return it == map.end() ? nullptr : &it->second;
}

void AdaptedValues::Declare(std::type_index type, AdaptedMember member) {
    Declarations()[type].push_back(std::move(member));
}

void AdaptedValues::Apply(std::type_index cppType, void* record) {
    const auto* members = Of(cppType);
    if (!members) {
        return;
    }
    const Engine::TypeInfo& type = Engine::TypeRegistry::Instance().Get(cppType);
    // Order matters, since a provider reads the record as it stands: one that uses coins sees 100
    // only if the field entry setting coins to 100 was declared before it.
    for (const AdaptedMember& member : *members) {
        if (member.hasAdaptedValue) {
            SetField(type, record, member.name, member.adaptedValue);
            continue;
        }
        if (member.kind == AdaptedMember::Kind::Other || !member.provide) {
            throw Engine::InvalidOperationError("Wrong member type");
        }
        SetField(type, record, member.targetFieldName, member.provide(record));
    }
}

// Called from a base class constructor, typeid would name that base, so the derived record's
// declarations would not be applied.
void AdaptableClass::SetDefaultValue() {
    // The declarations are made for the most-derived record type.
    AdaptedValues::Apply(typeid(*this), dynamic_cast<void*>(this));
}

} // namespace Tavrin::Saving::Runtime
