/*
 * Copies a model together with its members and later removes such a copy. Cloning runs the
 * reflected field copy on the model first, then on each member, hands every new asset to the asset
 * database and works on through raw pointers. Freeing takes the members out first and the model
 * last.
 */
#include <memory>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/Serializer.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"

namespace Tavrin::MVVM::Runtime {

namespace {
// An engine copy of an asset's serialized fields, as a new asset of the same type.
template <typename T>
std::unique_ptr<T> CopyAsset(const T& source) {
    const Engine::TypeInfo& type = source.Type();
    std::unique_ptr<Engine::Reflectable> made = type.Create();
    if (!made) {
        throw Engine::NotSupportedError(fmt::format("{0} cannot be created", type.FullName()));
    }
    Engine::CloneContext ctx;
    Engine::Detail::CopyFieldsOf(type, type.FromReflectable(made.get()),
                                 type.FromReflectable(const_cast<T*>(&source)), ctx);
    std::unique_ptr<T> copy(dynamic_cast<T*>(made.release()));
    copy->SetName(source.Name() + "(Clone)");
    return copy;
}
} // namespace

DataModel* DataModel::Clone() const {
    Engine::AssetDatabase& assets = Engine::Runtime::Current().Assets();
    std::unique_ptr<DataModel> owned = CopyAsset(*this);
    DataModel* clone = owned.get();
    // The reflected copy covers _members too, so without this the clone would list the source's
    // members ahead of its own copies.
    clone->_members.clear();
    clone->_clonedFrom.Reset(const_cast<DataModel*>(this));
    clone->_membersCache = MembersAccessCache();
    assets.Add(std::move(owned));
    for (const auto& slot : _members) {
        const DataModelMember* member = slot.Get();
        if (!member) {
            // The empty slot keeps each member at the same position as in the source.
            clone->_members.emplace_back();
            continue;
        }
        std::unique_ptr<DataModelMember> copy = CopyAsset(*member);
        DataModelMember* raw = copy.get();
        assets.Add(std::move(copy));
        clone->AddMember(raw);
    }
    return clone;
}

void DataModel::FreeClone() {
    if (!Cloned()) {
        return;
    }
    Engine::AssetDatabase& assets = Engine::Runtime::Current().Assets();
    // The loop walks a copy because the model's own list is emptied before the first removal.
    auto members = _members;
    _members.clear();
    for (auto& m : members) {
        if (DataModelMember* member = m.Get()) {
            assets.Remove(member);
        }
    }
    // Nothing in this object is touched after this call.
    assets.Remove(this);
}

} // namespace Tavrin::MVVM::Runtime
