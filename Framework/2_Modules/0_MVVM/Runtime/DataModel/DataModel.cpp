/*
 * Holds the model's member list, its clone ancestry and the hash index used to find members. The
 * index is built lazily: adding a member only marks it dirty, and the next lookup rebuilds it from
 * the list. Lookups by GUID text are reduced to lookups by hash.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"

#include "Engine/Core/Log.h"

namespace Tavrin::MVVM::Runtime {

DataModel::DataModel() : _guid(Core::Runtime::GUIDField::Default()) {}

// Only these two fields are reflected, so the origin link and the member index have to be set
// separately on a clone.
void DataModel::Reflect(Engine::TypeBuilder<DataModel>& type) {
    type.Name("Tavrin.MVVM.Runtime.DataModel")
        .Module("Tavrin.MVVM.Runtime")
        .Base<Engine::Asset>()
        .Field("_guid", &DataModel::_guid)
        .Field("_members", &DataModel::_members);
}
ENGINE_REFLECT_MEMBER(DataModel);

// If A was cloned to B and B to C, C walks over B to A and answers true for both. A null model
// gives false.
bool DataModel::ClonedFrom(const DataModel* model) const {
    if (model == this) {
        return true;
    }
    for (const DataModel* link = _clonedFrom.Get(); link; link = link->_clonedFrom.Get()) {
        if (link == model) {
            return true;
        }
    }
    return false;
}

// A default-constructed cache has no model and counts as invalid, so it is replaced here by one
// tied to this model.
DataModel::MembersAccessCache& DataModel::MembersCache() {
    if (!_membersCache.IsValid()) {
        _membersCache = MembersAccessCache(this);
    }
    return _membersCache;
}

void DataModel::AddMember(DataModelMember* member) {
    _members.emplace_back(member);
    if (member) {
        member->SetModel(this);
    }
    _membersCache.IsDirty = true;
}

void DataModel::MembersAccessCache::Cache() {
    _membersGUIDHashes.clear();
    _hashCollisions.clear();
    if (_model) {
        for (const auto& slot : _model->_members) {
            DataModelMember* member = slot.Get();
            if (!member) {
                continue;
            }
            const std::int32_t key = member->GUIDHash();
            auto [it, added] = _membersGUIDHashes.try_emplace(key, member);
            if (added) {
                continue;
            }
            // If three members share one hash, the first stays in the map and all three end up in
            // this set, so the collision count is 3 and not 2. The collision queries do not
            // rebuild the index and show the state of its last build.
            _hashCollisions.insert(member);
            if (DataModelMember* stored = it->second.Get()) {
                _hashCollisions.insert(stored);
            }
            Engine::Log::Error(fmt::format("Multiple members with HASH {0} (GUID: {1} )in model {2}", key,
                                           member->GUID(), _model->ToString()));
        }
    }
    IsDirty = false;
}

bool DataModel::MembersAccessCache::TryGetMember(std::string_view guid, IDataModelMember*& member) {
    return TryGetMember(Core::Runtime::GUIDField::StringToHash(guid), member);
}

bool DataModel::MembersAccessCache::TryGetMember(std::int32_t guidHash, IDataModelMember*& member) {
    if (IsDirty) {
        Cache();
    }
    member = nullptr;
    auto it = _membersGUIDHashes.find(guidHash);
    if (it == _membersGUIDHashes.end()) {
        return false;
    }
    // An indexed member that has since gone reads as null and counts as not found.
    member = it->second.Get();
    return member != nullptr;
}

} // namespace Tavrin::MVVM::Runtime
