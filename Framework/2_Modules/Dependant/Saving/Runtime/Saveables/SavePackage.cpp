/*
 * Packs the sub-saves into one dictionary under their IDs and hands each its value back on
 * reading. Stored asks the save system which sub-saves it accepted, so Register should come before
 * reading or writing. Deserialize notes in _fellBack the sub-saves it found no value for, and
 * SetLoadState, which Load calls after it, marks those as not loaded.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SavePackage.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"

namespace Tavrin::Saving::Runtime {

void SavePackage::Reflect(Engine::TypeBuilder<SavePackage>& type) {
    type.Name("Tavrin.Saving.Runtime.SavePackage")
        .Module("Tavrin.Saving.Runtime")
        .Base<AdaptableSave>()
        .Field("_subSaves", &SavePackage::_subSaves);
}
ENGINE_REFLECT_MEMBER(SavePackage);

// Without a save system, every non-null sub-save counts as stored.
bool SavePackage::Stored(const SaveableBase* sub) const {
    // A sub-save refused for a taken ID is kept out of the file, so it never takes another
    // save's data nor makes the whole package fail.
    return sub && (!SaveSystem() || SaveSystem()->IsRegistered(*sub));
}

bool SavePackage::Register(Runtime::SaveSystem& saveSystem) {
    bool all = AdaptableSave::Register(saveSystem);
    for (SaveableBase* sub : _subSaves) {
        if (sub) {
            // Register stands left of && so that it still runs once an earlier one has failed.
            all = sub->Register(saveSystem) && all;
        }
    }
    return all;
}

void SavePackage::SetLoadState(bool state) {
    AdaptableSave::SetLoadState(state);
    for (SaveableBase* sub : _subSaves) {
        if (sub) {
            sub->SetLoadState(state && !FellBack(sub));
        }
    }
}

bool SavePackage::FellBack(const SaveableBase* sub) const {
    return std::find(_fellBack.begin(), _fellBack.end(), sub) != _fellBack.end();
}

void SavePackage::LoadDefault() {
    // Forgets an earlier read, whose list would otherwise still affect SetLoadState.
    _fellBack.clear();
    for (SaveableBase* sub : _subSaves) {
        if (sub) {
            sub->LoadDefault();
        }
    }
}

std::vector<SavePackage::Entry> SavePackage::Serialize() {
    _runtimeData.Clear();
    for (SaveableBase* sub : _subSaves) {
        if (Stored(sub)) {
            // Two stored sub-saves with the same ID end in a duplicate-key error.
            _runtimeData.Add(sub->ID(), sub->SerializeWithoutType());
        }
    }
    return _runtimeData.ToSave();
}

void SavePackage::Deserialize(std::vector<Entry> entries) {
    _runtimeData.FromSave(entries);
    _file = std::move(entries);
    _fellBack.clear();
    std::size_t claimed = 0;
    std::string missing;
    for (SaveableBase* sub : _subSaves) {
        if (!sub) {
            continue;
        }
        // An entry with an empty value still gives a non-null pointer, so its sub-save counts as
        // found and reads that empty value. A refused sub-save takes the other branch even if the
        // file has its ID.
        const std::any* value = Stored(sub) ? _runtimeData.Find(sub->ID()) : nullptr;
        if (value) {
            ++claimed;
            sub->DeserializeWithoutType(*value);
        } else {
            missing += missing.empty() ? sub->ID() : ", " + sub->ID();
            sub->LoadDefault();
            _fellBack.push_back(sub);
        }
    }
    // As with models: an entry nobody claims beside a missing one is a damaged ID.
    if (!missing.empty() && claimed < _runtimeData.Count()) {
        // With entries p and q and sub-saves p and r, claimed is 1 of 2 and r is missing, so this
        // is reported.
        ReportUnreadPart(fmt::format("no entry for the sub-save {0} but entries no sub-save claims; it takes "
                                     "its defaults",
                                     missing));
    }
}

} // namespace Tavrin::Saving::Runtime
