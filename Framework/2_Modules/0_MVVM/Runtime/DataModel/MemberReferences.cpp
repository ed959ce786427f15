/*
 * Re-targets references from one model's members to their counterparts in another, usually a
 * clone. Bind reads the member each reference holds, looks up its GUID hash in this model and
 * writes the match back through the same interface. The reference classes differ in what they
 * accept and whether an empty one is skipped or an error.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/MemberReferences.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"

namespace Tavrin::MVVM::Runtime {

void DefualtReference::Set(IDataModelMember* member) {
    _reference->SetReference(member);
}
IDataModelMember* DefualtReference::Get() const {
    return _reference->Reference();
}

// Mode and property are read once here, so a later change of the provider's mode is not seen.
ValueProviderReference::ValueProviderReference(const IValueProvider& provider)
    : _property(provider.InPropertyMode() ? provider.Property() : nullptr),
      _inPropertyMode(provider.InPropertyMode()) {}

void ValueProviderReference::Set(IDataModelMember* member) {
    if (!_inPropertyMode || !_property) {
        return;
    }
    // The check comes before the write, so a member of the wrong kind leaves the property's
    // reference unchanged. Null passes through.
    if (member && !dynamic_cast<DataModelProperty<void>*>(member)) {
        throw Engine::InvalidCastError("Specified cast is not valid.");
    }
    _property->SetReference(member);
}

IDataModelMember* ValueProviderReference::Get() const {
    // Outside property mode this null goes with AllowNull() being true, and Bind skips the entry.
    // In property mode a null makes Bind throw.
    return _inPropertyMode && _property ? _property->Reference() : nullptr;
}

namespace {
[[noreturn]] void ThrowInvalid() {
    throw Engine::Error("Invalid data model member reference exception");
}
} // namespace

bool InvalidReference::AllowNull() const {
    ThrowInvalid();
}
void InvalidReference::Set(IDataModelMember*) {
    ThrowInvalid();
}
IDataModelMember* InvalidReference::Get() const {
    ThrowInvalid();
}

void DataModel::Bind(const MemberReferences& targetMembers) {
    for (const auto& reference : targetMembers) {
        if (!reference) {
            throw Engine::Error("Member refernece can't be null");
        }
        IDataModelMember* current = reference->Get();
        if (!current) {
            if (!reference->AllowNull()) {
                throw Engine::Error("Member reference can't be null");
            }
            continue;
        }
        IDataModelMember* found = nullptr;
        if (!MembersCache().TryGetMember(current->GUIDHash(), found)) {
            throw Engine::Error(
                fmt::format("Member with guid {0} not presented in {1}", current->GUID(), ToString()));
        }
        // The match has the same hash as the old member, so running Bind again on the same model
        // finds it again and changes nothing.
        reference->Set(found);
    }
}

DataModel* DataModel::CloneAndBind(const MemberReferences& targetMembers) const {
    DataModel* clone = Clone();
    clone->Bind(targetMembers);
    return clone;
}

} // namespace Tavrin::MVVM::Runtime
