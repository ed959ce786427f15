/*
 * Saves the members' states as GUID-keyed records and restores them, either as in-memory values or
 * as JSON text. Both directions pass through one working map held by the model, which is refilled
 * at the start of each save or restore. JSON input is first turned into the same records that
 * SetState takes, so the choice between a record and the default state is made in one place,
 * RestoreState.
 */
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"

namespace Tavrin::MVVM::Runtime {

namespace {
// A record whose JSON data did not fit its member; no member accepts it.
struct UnreadableState {};
} // namespace

std::vector<DataModel::MemberSave> DataModel::SerializedData::ToSave() const {
    std::vector<MemberSave> out;
    out.reserve(_entries.size());
    for (const auto& [guid, data] : _entries) {
        out.push_back({guid, data});
    }
    return out;
}

// For records A, B, A the entries are A and B, and A is also marked as duplicated. Size() is then
// 2, since it counts distinct GUIDs and not records.
void DataModel::SerializedData::FromSave(const std::vector<MemberSave>& saveData) {
    Clear();
    for (const auto& record : saveData) {
        if (!TryAdd(record.guid, record.data)) {
            _duplicates.insert(record.guid);
        }
    }
}

void DataModel::SerializedData::Clear() {
    _entries.clear();
    _index.clear();
    _duplicates.clear();
}

bool DataModel::SerializedData::TryAdd(const std::string& guid, std::any data) {
    // The index stores the position the entry is about to get, 0 for the first GUID and 1 for the
    // second. This stays right only while entries are appended at the end and never removed
    // singly. A GUID already present keeps its old position and data.
    auto [it, added] = _index.try_emplace(guid, _entries.size());
    if (!added) {
        return false;
    }
    _entries.emplace_back(guid, std::move(data));
    return true;
}

// The pointer leads into _entries, so it is good only until the map is next added to or cleared.
const std::any* DataModel::SerializedData::Find(const std::string& guid) const {
    auto it = _index.find(guid);
    return it == _index.end() ? nullptr : &_entries[it->second].second;
}

// Missing members and those that opt out through SaveState() are passed over. When two members
// share a GUID, the earlier one's state is kept.
std::vector<DataModel::MemberSave> DataModel::CollectState(std::vector<const DataModelMember*>* owners) {
    _dataPackedForSerialization.Clear();
    for (const auto& slot : _members) {
        const DataModelMember* member = slot.Get();
        if (!member || !member->SaveState()) {
            continue;
        }
        if (!_dataPackedForSerialization.TryAdd(member->GUID(), member->State())) {
            Engine::Log::Error(
                fmt::format("Duplicate guid for member {0} with guid {1}. Its state won't be serialized",
                            member->ToString(), member->GUID()));
            continue;
        }
        // Filled only after the record was added, so owners[i] is the member behind record i.
        // SerializeAsJSON relies on this pairing.
        if (owners) {
            owners->push_back(member);
        }
    }
    return _dataPackedForSerialization.ToSave();
}

std::vector<DataModel::MemberSave> DataModel::GetState() {
    return CollectState(nullptr);
}

void DataModel::SetState(const std::vector<MemberSave>& state) {
    RestoreState(state, nullptr);
}

void DataModel::SetState(const std::vector<MemberSave>& state, std::vector<std::string>& problems) {
    RestoreState(state, &problems);
}

// Every member that takes part gets exactly one SetState call, with its record's data or its
// default. With a null problems list, bad records go to the log and members without a record are
// not reported at all.
void DataModel::RestoreState(const std::vector<MemberSave>& state, std::vector<std::string>* problems) {
    _dataPackedForSerialization.FromSave(state);
    auto report = [&](std::string text) {
        if (problems) {
            problems->push_back(std::move(text));
        } else {
            Engine::Log::Error(text);
        }
    };
    std::unordered_set<std::string> claimed;
    std::string unmatched;
    // Members are looked up one at a time and their data copied out, so a listener that touches
    // the working map cannot invalidate this loop.
    for (std::size_t i = 0; i < _members.size(); ++i) {
        DataModelMember* member = _members[i].Get();
        if (!member || !member->SaveState()) {
            continue;
        }
        const std::string guid = member->GUID();
        std::any data;
        bool useDefault = true;
        if (_dataPackedForSerialization.IsDuplicated(guid)) {
            // A repeated GUID still counts as claimed, so the check after the loop does not take
            // it for a record without a member.
            claimed.insert(guid);
            report(fmt::format("Saved state holds more than one record with guid {1} for member "
                               "{0}; it takes its default state",
                               member->ToString(), guid));
        } else if (const std::any* record = _dataPackedForSerialization.Find(guid)) {
            claimed.insert(guid);
            if (member->AcceptsState(*record)) {
                data = *record;
                useDefault = false;
            } else {
                report(fmt::format("Saved state of member {0} with guid {1} does not fit its "
                                   "type; it takes its default state",
                                   member->ToString(), guid));
            }
        } else {
            // Builds "a", then "a, b".
            unmatched += unmatched.empty() ? guid : ", " + guid;
        }
        if (useDefault) {
            data = member->DefaultState();
        }
        member->SetState(data);
    }
    // Claimed GUIDs are compared with the distinct GUIDs in the save. With members X and Y and
    // records X and Z, one of two is claimed, so Y is reported. With a record for X alone, one of
    // one is claimed and Y quietly takes its default, as a newly added member would.
    if (problems && !unmatched.empty() && claimed.size() < _dataPackedForSerialization.Size()) {
        problems->push_back(fmt::format("Saved state of {0} has no record for guid {1} but records no member "
                                        "claims; those members take their default state",
                                        ToString(), unmatched));
    }
}

void DataModel::SetDefaultState() {
    // With no records, every saved member falls through to its default, and nothing is logged.
    SetState({});
}

std::string DataModel::SerializeAsJSON(bool prettyPrint) {
    std::vector<const DataModelMember*> owners;
    const std::vector<MemberSave> records = CollectState(&owners);
    // Keys in record order, "guid" before "data".
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < records.size(); ++i) {
        nlohmann::ordered_json record = nlohmann::ordered_json::object();
        record["guid"] = records[i].guid;
        // The member does the conversion, because only it knows the type inside the std::any.
        record["data"] = nlohmann::ordered_json(owners[i]->StateToJson(records[i].data));
        out.push_back(std::move(record));
    }
    // An indent of -1 puts everything on one line. The replace handler substitutes invalid UTF-8
    // in strings, where the default handler would throw.
    return out.dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void DataModel::DeserializedAsJSON(std::string_view json) {
    // With exceptions turned off, bad text yields a discarded value, which is then reported as the
    // engine's own error type.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded()) {
        throw Engine::FormatError(fmt::format("The saved state of model {0} is not valid JSON", ToString()));
    }
    if (!document.is_array()) {
        throw Engine::FormatError(
            fmt::format("The saved state of model {0} must be a JSON array of records", ToString()));
    }
    std::vector<MemberSave> records;
    records.reserve(document.size());
    for (std::size_t i = 0; i < document.size(); ++i) {
        const nlohmann::json& entry = document[i];
        if (!entry.is_object() || !entry.contains("guid") || !entry["guid"].is_string()) {
            Engine::Log::Error(
                fmt::format("Record {0} of the saved state of model {1} has no \"guid\" text; it is ignored",
                            i, ToString()));
            continue;
        }
        MemberSave record{entry["guid"].get<std::string>(), {}};
        const DataModelMember* owner = nullptr;
        // Takes the first saved member with this GUID, the same one whose state CollectState keeps
        // when GUIDs repeat.
        for (const auto& slot : _members) {
            const DataModelMember* member = slot.Get();
            if (member && member->SaveState() && member->GUID() == record.guid) {
                owner = member;
                break;
            }
        }
        if (owner) {
            const auto data = entry.find("data");
            try {
                // A record without "data" is passed on as JSON null, and the member decides
                // whether it can read that.
                record.data = owner->StateFromJson(data == entry.end() ? nlohmann::json() : *data);
            } catch (const Engine::InvalidCastError&) {
                // The record is kept with a marker, so RestoreState finds it, sees it rejected and
                // logs it. Dropping it would give the member its default without any message.
                record.data = UnreadableState{};
            }
        }
        records.push_back(std::move(record));
    }
    // Members are first changed here, so the format errors thrown above leave them as they were.
    SetState(records);
}

} // namespace Tavrin::MVVM::Runtime
