#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/Types/Runtime/GUIDField.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/MemberReferences.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelMember.h"

namespace Tavrin::MVVM::Runtime {

// A data asset grouping observable members in authoring order. Members are found by the hash of
// their GUID; clones share the model's GUID and their members share the members' GUIDs.
class DataModel : public Engine::Asset {
public:
    // The saved state of one member.
    struct MemberSave {
        std::string guid;
        std::any data;
    };

    // The index from GUID hash to member. When two members' GUIDs hash alike only the earlier one
    // can be found; both are reported as colliding.
    class MembersAccessCache {
    public:
        MembersAccessCache() = default;
        explicit MembersAccessCache(DataModel* model) : _model(model), _isValid(true) {}

        void Cache();
        bool TryGetMember(std::string_view guid, IDataModelMember*& member);
        bool TryGetMember(std::int32_t guidHash, IDataModelMember*& member);
        bool HasHashCollision(const IDataModelMember* member) const {
            return _hashCollisions.count(member) > 0;
        }
        int HashCollisionsCount() const { return static_cast<int>(_hashCollisions.size()); }

        bool IsValid() const { return _isValid; }
        /// The index is rebuilt at the next lookup.
        bool IsDirty = true;

    private:
        std::unordered_map<std::int32_t, Engine::Ref<DataModelMember>> _membersGUIDHashes;
        DataModel* _model = nullptr;
        std::unordered_set<const IDataModelMember*> _hashCollisions;
        bool _isValid = false;
    };

    // The working map of the saved-state operations: GUID text to state, in insertion order.
    class SerializedData {
    public:
        std::vector<MemberSave> ToSave() const;
        // Keeps the first record of a GUID; later ones with the same GUID mark it as duplicated.
        void FromSave(const std::vector<MemberSave>& saveData);

        void Clear();
        // False when the GUID is already present.
        bool TryAdd(const std::string& guid, std::any data);
        const std::any* Find(const std::string& guid) const;
        bool IsDuplicated(const std::string& guid) const { return _duplicates.count(guid) > 0; }
        std::size_t Size() const { return _entries.size(); }

    private:
        std::vector<std::pair<std::string, std::any>> _entries;
        std::unordered_map<std::string, std::size_t> _index;
        std::unordered_set<std::string> _duplicates;
    };

    class const_iterator {
    public:
        using value_type = IDataModelMember*;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;
        using reference = IDataModelMember*;
        using pointer = void;

        const_iterator() = default;
        explicit const_iterator(std::vector<Engine::Ref<DataModelMember>>::const_iterator it) : m_it(it) {}
        // A missing entry (deleted member) reads as null.
        IDataModelMember* operator*() const { return m_it->Get(); }
        const_iterator& operator++() {
            ++m_it;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++m_it;
            return before;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        std::vector<Engine::Ref<DataModelMember>>::const_iterator m_it;
    };

    DataModel();

    const std::string& GUID() const { return _guid.Value(); }
    // Makes the text the model's user-defined identifier; the generated GUID stays stored.
    void SetGUID(std::string guid) { _guid.SetUserDefinedID(std::move(guid)); }
    const Core::Runtime::GUIDField& GUIDValue() const { return _guid; }

    bool Cloned() const { return static_cast<bool>(_clonedFrom); }
    // Whether this model is the given one or descends from it by cloning.
    bool ClonedFrom(const DataModel* model) const;
    DataModel* ClonedFromModel() const { return _clonedFrom.Get(); }

    MembersAccessCache& MembersCache();
    void SetMembersCache(MembersAccessCache cache) { _membersCache = std::move(cache); }

    const_iterator begin() const { return const_iterator(_members.begin()); }
    const_iterator end() const { return const_iterator(_members.end()); }
    const std::vector<Engine::Ref<DataModelMember>>& Members() const { return _members; }
    // Appends a member (null for a missing entry) and points it at this model.
    void AddMember(DataModelMember* member);

    // True when every given member has a member with the same GUID hash here.
    template <typename Range>
    bool ContainsMembersWithGUIDs(const Range& members) {
        for (const IDataModelMember* member : members) {
            IDataModelMember* found = nullptr;
            if (!member || !MembersCache().TryGetMember(member->GUIDHash(), found)) {
                return false;
            }
        }
        return true;
    }

    // A copy of this model and of each of its members, registered as new assets; the copy keeps
    // every GUID and remembers this model as its origin.
    DataModel* Clone() const;
    // Points every reference at this model's member with the same GUID; references before a failing
    // one stay re-targeted.
    void Bind(const MemberReferences& targetMembers);
    DataModel* CloneAndBind(const MemberReferences& targetMembers) const;
    // Removes a clone made by Clone and its members from the run's assets.
    void FreeClone();

    // The saved members' states, in member order.
    std::vector<MemberSave> GetState();
    // Restores every saved member from its record, or to its default state when it has no valid
    // record (a mistyped or repeated record is logged and ignored).
    void SetState(const std::vector<MemberSave>& state);
    // The same, but what could not be used goes to problems instead of the log, one line each: a
    // mistyped or repeated record, and a member without a record while records no member claims
    // are present (a damaged GUID, not a member added since).
    void SetState(const std::vector<MemberSave>& state, std::vector<std::string>& problems);
    void SetDefaultState();
    std::string SerializeAsJSON(bool prettyPrint);
    // Reads a JSON array of {"guid", "data"} records and restores from it; a document that is not
    // such an array fails with a format error and changes nothing.
    void DeserializedAsJSON(std::string_view json);

    static void Reflect(Engine::TypeBuilder<DataModel>& type);

private:
    std::vector<MemberSave> CollectState(std::vector<const DataModelMember*>* owners);
    void RestoreState(const std::vector<MemberSave>& state, std::vector<std::string>* problems);

    Core::Runtime::GUIDField _guid;
    std::vector<Engine::Ref<DataModelMember>> _members;
    Engine::Ref<DataModel> _clonedFrom;
    MembersAccessCache _membersCache;
    SerializedData _dataPackedForSerialization;
};

} // namespace Tavrin::MVVM::Runtime
