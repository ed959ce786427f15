/*
 * Moves a set of saves between memory and files in the current slot's folder. Init registers the
 * saves under unique IDs, loads them, and only then connects the autosaver and the triggers to
 * SaveAll. Bulk loads pass through LoadGuarded, which turns a failure into default values and
 * records in _leftAlone the paths that SaveFile must refuse to write. The registry _allSaves
 * decides who owns a file: a save whose ID another one holds neither reads nor writes it. Slots
 * are entries in a list, and the current index is part of every file path.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/AutoSaver/AutoSaver.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystemCore.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SaveableBase.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/StaticContainer.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Serialization/SerializationBinderObject.h"

namespace Tavrin::Saving::Runtime {

namespace fs = std::filesystem;

ENGINE_REFLECT(SaveSystem::SubFolder) {
    type.Name("Tavrin.Saving.Runtime.SaveSystem.SubFolder")
        .Module("Tavrin.Saving.Runtime")
        .Field("_name", &SaveSystem::SubFolder::_name)
        .Field("_oldName", &SaveSystem::SubFolder::_oldName);
}
ENGINE_REFLECT(SerializationBinderObject) {
    type.Name("Tavrin.Saving.Runtime.SerializationBinderObject")
        .Module("Tavrin.Saving.Runtime")
        .Base<Engine::Asset>();
}
void SaveSystem::Reflect(Engine::TypeBuilder<SaveSystem>& type) {
    type.Name("Tavrin.Saving.Runtime.SaveSystem")
        .Module("Tavrin.Saving.Runtime")
        .Base<Common::Runtime::SubSystem>()
        .Field("_enabled", &SaveSystem::_enabled)
        .Field("_logEvents", &SaveSystem::_logEvents)
        .Field("_directorySettings", &SaveSystem::_directorySettings)
        .Field("_subFolders", &SaveSystem::_subFolders)
        .Field("_currentSubFolderId", &SaveSystem::_currentSubFolderId)
        .Field("_autosavingSettings", &SaveSystem::_autosavingSettings)
        .Field("_saveTriggers", &SaveSystem::_saveTriggers)
        .Field("_saves", &SaveSystem::_saves)
        .Field("_serializationBinder", &SaveSystem::_serializationBinder);
}
ENGINE_REFLECT_MEMBER(SaveSystem);

// Starts with one slot, because CurrentSubFolderName throws on an empty list.
SaveSystem::SaveSystem() : _subFolders{SubFolder(DEFAULT_SUB_FOLDER_NAME)} {}

void SaveSystem::Log(const std::string& message, Engine::LogType level) const {
    Core::Log(message, level);
}

// ---- start-up and shutdown ----

void SaveSystem::Init() {
    // AddSavedItem refuses an ID that is already in the map, so entries left from an earlier Init
    // would block the new ones.
    _allSaves.clear();

    auto* container =
        Engine::Runtime::Current().Assets().Create<StaticContainer>(StaticContainer::CONTAINER_ID);
    s_container.Reset(container);
    // Registered ahead of the listed saves, since the first save to claim an ID keeps it.
    container->Register(*this);

    // Always installed, so a binder of an earlier run never outlives its asset's meaning.
    Core::SetSerializationBinder(_serializationBinder);

    for (SaveableBase* save : _saves) {
        if (save) {
            save->Register(*this);
        }
    }

    // Has to follow registration, as IsRegistered decides which saves may read their file. It also
    // has to precede the subscriptions below, or a trigger could write values over files that are
    // not loaded yet.
    LoadAll();

    auto* object = Engine::SceneObject::Create("autosaver");
    auto* saver = object->AddComponent<Runtime::AutoSaver>();
    _autoSaver.Reset(saver);
    saver->Initialize(_autosavingSettings);
    saver->onBeforeAutoSave.Subscribe<&SaveSystem::SaveAll>(this);

    for (auto* trigger : _saveTriggers) {
        if (trigger) {
            trigger->Invoked().Subscribe<&SaveSystem::SaveAll>(this);
        }
    }
}

// Mirrors the trigger loop of Init; a trigger still subscribed would go on calling SaveAll on this
// object.
void SaveSystem::Destory() {
    for (auto* trigger : _saveTriggers) {
        if (trigger) {
            trigger->Invoked().Unsubscribe<&SaveSystem::SaveAll>(this);
        }
    }
}

// ---- all saves ----

void SaveSystem::CheckSettings() const {
    (void)CurrentSavePath();
    Core::CheckSerializationType(_directorySettings.serializationType);
}

// Gives the container first, then the listed saves in order. Saves with a duplicate ID are still
// included, so callers check IsRegistered before touching a file.
std::vector<SaveableBase*> SaveSystem::TopLevelSaves() const {
    std::vector<SaveableBase*> out;
    out.reserve(_saves.size() + 1);
    if (StaticContainer* container = Container()) {
        out.push_back(container);
    }
    for (SaveableBase* save : _saves) {
        // A save asset the content loader could not read is not the player's data.
        if (save && !save->LoadFailed()) {
            out.push_back(save);
        }
    }
    return out;
}

// Tells a duplicate from a stranger. If A and B share the ID "player" and A came first, A is
// registered and B refused. A save C whose ID is not in the map is neither, and Load and Save let
// it through.
bool SaveSystem::IsRefused(const SaveableBase& save) const {
    return !IsRegistered(save) && ContainsSave(save.ID());
}

bool SaveSystem::IsRegistered(const SaveableBase& save) const {
    auto it = _allSaves.find(save.ID());
    // Compares addresses, because the ID alone would also match a duplicate. The lookup uses the
    // present ID, so a save whose ID changes after registration no longer counts as registered.
    return it != _allSaves.end() && it->second == &save;
}

// Loads one registered save without letting its read errors reach the caller, so one bad file
// cannot stop LoadAll. Returns what Load returned, or false after putting default values in place.
bool SaveSystem::LoadGuarded(SaveableBase& save) {
    const std::string path = GetFilePath(save.ID());
    // Each load judges the path afresh; an entry from an earlier attempt would keep blocking
    // writes after the file became readable.
    _leftAlone.erase(path);
    auto fallBack = [&] {
        save.LoadDefault();
        save.SetLoadState(false);
        return false;
    };
    // A folder or device there is not the player's file to replace, nor is it "no save".
    if (const std::string kind = Core::OddPathKind(path); !kind.empty()) {
        // From here on SaveFile throws for this path, until another LoadGuarded call removes the
        // entry.
        _leftAlone.emplace(path, fmt::format("{0} stands there", kind));
        Log(fmt::format("{0} takes its default values: {1} is {2}, not a save file; it is left as it is "
                        "and this save is not written in this run",
                        save.ID(), path, kind),
            Engine::LogType::Error);
        return fallBack();
    }
    _unreadParts.clear();
    // While this is set, ReportUnreadPart collects its messages for the summary below instead of
    // logging them one by one. Each way out of Load has to reset it, or later reports would be
    // collected and never shown.
    _reading = true;
    bool loaded = false;
    try {
        loaded = save.Load();
    } catch (const SaveReadError& e) {
        // Not damage: the file stays, and nothing overwrites it before a run that can read it.
        _reading = false;
        _leftAlone.emplace(path, "its file could not be read");
        Log(fmt::format("{0} could not be read and takes its default values: {1}; the file stays where it "
                        "is and this save is not written in this run",
                        save.ID(), e.what()),
            Engine::LogType::Error);
        return fallBack();
    } catch (const std::exception& e) {
        // The player's file is kept aside, never overwritten by the next save, and the save goes on
        // with its defaults so that start-up and every other save continue.
        _reading = false;
        std::string note;
        std::error_code ec;
        // The error_code form reports a failed check as false instead of throwing inside the
        // handler. With no file there, the note stays empty.
        if (fs::exists(path, ec)) {
            try {
                note = fmt::format("; the file was kept as {0}", Core::SetAside(path));
            } catch (const std::exception& moveFailure) {
                note = fmt::format("; {0}", moveFailure.what());
            }
        }
        Log(fmt::format("{0} could not be loaded and takes its default values: {1}{2}", save.ID(), e.what(),
                        note),
            Engine::LogType::Error);
        return fallBack();
    }
    _reading = false;
    if (!_unreadParts.empty()) {
        // The next save rewrites the file from what was understood; the whole old one stays beside it.
        std::string parts;
        for (const auto& part : _unreadParts) {
            // Joins the parts with a separator between them only: "a" and "b" become "a; b".
            parts += parts.empty() ? part : "; " + part;
        }
        std::string note;
        try {
            note = fmt::format("a copy of the file was kept as {0}", Core::KeepCopy(path));
        } catch (const std::exception& copyFailure) {
            // Without a copy, the file on disk is the only full version, so it is barred from
            // being overwritten.
            _leftAlone.emplace(path, "its file was read only in part and could not be copied");
            note = fmt::format("{0}; the file is not written in this run", copyFailure.what());
        }
        Log(fmt::format("{0}: {1} was read only in part, what could not be read takes its default values "
                        "({2}); {3}",
                        save.ID(), path, parts, note),
            Engine::LogType::Error);
        _unreadParts.clear();
    }
    return loaded;
}

void SaveSystem::ReportUnreadPart(std::string what) {
    // Outside a guarded load nobody gathers the messages, so they are logged at once.
    if (_reading) {
        _unreadParts.push_back(std::move(what));
        return;
    }
    Log(what, Engine::LogType::Error);
}

void SaveSystem::LoadAll() {
    if (!_enabled) {
        return;
    }
    // Configuration faults stop here, before any save is touched: read as a file fault, a wrong
    // format would set every player file aside as corrupt.
    CheckSettings();
    // This buffer is shared by LoadAll, SaveAll, Load and Save, and each of them starts it over.
    _stringBuilder.clear();
    _stringBuilder += "Next Saves is loaded: \n";
    for (SaveableBase* save : TopLevelSaves()) {
        bool loaded;
        if (IsRegistered(*save)) {
            loaded = LoadGuarded(*save);
        } else {
            // A save whose ID another save holds never reads that save's file.
            save->LoadDefault();
            save->SetLoadState(false);
            loaded = false;
        }
        _stringBuilder += save->ID();
        if (!loaded) {
            _stringBuilder += " WITH DEFAULT VALUE";
        }
        _stringBuilder += '\n';
    }
    if (_logEvents) {
        Log(_stringBuilder);
    }
}

void SaveSystem::SaveAll() {
    if (!_enabled) {
        return;
    }
    // Raised before anything is written, so that subscribers can still bring their data up to date
    // for this save.
    if (onBeforeSave.HasSubscribers()) {
        onBeforeSave.Raise();
    }
    CheckSettings();
    _stringBuilder.clear();
    _stringBuilder += "Next Saves is saved: \n";
    // Stays true only if no attempted save throws; duplicates skipped below do not count as
    // failures. A call made while the system is disabled returns earlier and keeps the previous
    // result.
    s_lastSaveComplete = true;
    for (SaveableBase* save : TopLevelSaves()) {
        if (!IsRegistered(*save)) {
            // Its ID belongs to another save; writing would overwrite that save's file.
            continue;
        }
        try {
            save->Save();
        } catch (const std::exception& e) {
            // The old file stays whole; the other saves still get written.
            s_lastSaveComplete = false;
            Log(fmt::format("{0} could not be saved: {1}", save->ID(), e.what()), Engine::LogType::Error);
            continue;
        }
        _stringBuilder += save->ID();
        _stringBuilder += '\n';
    }
    if (_logEvents) {
        Log(_stringBuilder);
    }
}

// ---- one save ----

void SaveSystem::Load(SaveableBase& saveable) {
    if (!_enabled) {
        return;
    }
    CheckSettings();
    _stringBuilder = saveable.ID() + " Loaded";
    bool loaded;
    if (IsRegistered(saveable)) {
        loaded = LoadGuarded(saveable);
    } else if (IsRefused(saveable)) {
        // Its ID belongs to another save, whose file it must not read.
        saveable.LoadDefault();
        saveable.SetLoadState(false);
        loaded = false;
    } else {
        // A save unknown to the registry is loaded without the guard, so its exceptions reach the
        // caller and its file is not set aside.
        loaded = saveable.Load();
    }
    if (!loaded) {
        _stringBuilder += " WITH DEFAULT VALUE\n";
    }
    if (_logEvents) {
        Log(_stringBuilder);
    }
}

void SaveSystem::Save(SaveableBase& saveable) {
    if (!_enabled) {
        return;
    }
    // A duplicate is only logged, not thrown. Failures of the write itself do reach the caller
    // here, unlike in SaveAll.
    if (IsRefused(saveable)) {
        Log(fmt::format("The saveID {0} of {1} are already exists, it must be unique!", saveable.ID(),
                        saveable.ToString()),
            Engine::LogType::Error);
        return;
    }
    _stringBuilder = saveable.ID() + " Saved\n";
    saveable.Save();
    if (_logEvents) {
        Log(_stringBuilder);
    }
}

void SaveSystem::SaveFile(const std::any& obj, const std::string& key) {
    if (!_enabled) {
        return;
    }
    // An unregistered key is reported but still written.
    if (!ContainsSave(key)) {
        Log("Save with key " + key + " is saved explicitly, and not contained in SaveSystem Saves list");
    }
    const std::string path = GetFilePath(key);
    // Checked before any work, so a file that the last load could not fully take in or preserve is
    // not replaced by defaults.
    if (auto it = _leftAlone.find(path); it != _leftAlone.end()) {
        throw Engine::InvalidOperationError(
            fmt::format("{0} is left as it is in this run: {1}", path, it->second));
    }
    std::vector<std::uint8_t> bytes;
    // Serialized in memory first: a failure leaves the old file untouched.
    Core::Serialize(_directorySettings.serializationType, bytes, obj);
    // AddSubFolder only adds a list entry, so a new slot may have no folder on disk until its
    // first save.
    Core::CreateFolder(CurrentSavePath());
    Core::WriteFile(path, bytes);
}

std::any SaveSystem::LoadFile(const std::string& key) {
    if (!_enabled) {
        // An empty result means the system is disabled; it does not stand for a missing file.
        return {};
    }
    const std::string path = GetFilePath(key);
    const auto bytes = Core::ReadFile(path);
    std::vector<std::string> notes;
    std::any root = Core::Deserialize(_directorySettings.serializationType, bytes, notes);
    for (auto& note : notes) {
        // During a guarded load these notes end up in the summary of LoadGuarded; otherwise they
        // are logged directly.
        ReportUnreadPart(std::move(note));
    }
    return root;
}

bool SaveSystem::SaveExists(const std::string& key) const {
    std::error_code ec;
    // A folder at that path, or a check that fails, counts as no save. An invalid current slot
    // still throws from GetFilePath.
    return fs::is_regular_file(GetFilePath(key), ec);
}

bool SaveSystem::ContainsSave(const std::string& key) const {
    return _allSaves.count(key) != 0;
}

// Claims the ID for this entry and returns whether it succeeded. A null entry is refused silently,
// while a failed asset, an empty ID or a taken ID is logged.
bool SaveSystem::AddSavedItem(SaveableBase* entry) {
    if (!entry) {
        return false;
    }
    const std::string id = entry->ID();
    if (entry->LoadFailed() || id.empty()) {
        Log(fmt::format("{0} is not registered: {1}, so it has no file to read or write", entry->ToString(),
                        entry->LoadFailed() ? "its asset failed to load" : "its save ID is empty"),
            Engine::LogType::Error);
        return false;
    }
    if (_allSaves.count(id)) {
        Log(fmt::format("The saveID {0} of {1} are already exists, it must be unique!", id,
                        entry->ToString()),
            Engine::LogType::Error);
        return false;
    }
    _allSaves.emplace(id, entry);
    return true;
}

// ---- paths and slots ----

const std::string& SaveSystem::CurrentSubFolderName() const {
    // With three slots the valid indices are 0 to 2; the cast keeps a negative index from being
    // compared as a large unsigned number.
    if (_currentSubFolderId < 0 || _currentSubFolderId >= static_cast<int>(_subFolders.size())) {
        throw Engine::OutOfRangeError(fmt::format("The save slot {0} does not exist ({1} slots)",
                                                  _currentSubFolderId, _subFolders.size()));
    }
    return _subFolders[static_cast<std::size_t>(_currentSubFolderId)]._name;
}

std::string SaveSystem::GetSubFolderPath(int id) const {
    if (id < 0 || id >= static_cast<int>(_subFolders.size())) {
        throw Engine::OutOfRangeError(
            fmt::format("The save slot {0} does not exist ({1} slots)", id, _subFolders.size()));
    }
    return _directorySettings.GetSubFolderPath(_subFolders[static_cast<std::size_t>(id)]._name);
}

std::string SaveSystem::GetSubFolderPath(const std::string& name) const {
    return _directorySettings.GetSubFolderPath(name);
}

std::string SaveSystem::GetFilePath(const std::string& fileName) const {
    // Resolved against the current slot on every call, so changing the slot redirects later reads
    // and writes.
    return _directorySettings.GetFilePath(CurrentSubFolderName(), fileName);
}

void SaveSystem::AddSubFolder(const std::string& name) {
    _subFolders.emplace_back(name);
}

void SaveSystem::AddSubFolder() {
    AddSubFolder(Core::GenerateUniqueName());
}

// Clamps the index instead of throwing: with three slots, 7 selects 2 and -1 selects 0. While
// playing it reloads every save even if the index stays the same, and it does not save first, so
// unsaved values are replaced.
void SaveSystem::ChangeSubFolder(int id) {
    // The lower bound of 0 keeps the clamp range valid when the list is empty.
    const int last = std::max(0, static_cast<int>(_subFolders.size()) - 1);
    _currentSubFolderId = std::clamp(id, 0, last);
    if (Engine::Platform::IsPlaying()) {
        LoadAll();
    }
}

void SaveSystem::DeleteSubFolder(int id) {
    // GetSubFolderPath throws on a bad index, so nothing has been deleted or erased by then.
    DeleteSavesAt(GetSubFolderPath(id));
    // If slot 0 goes while slot 2 is current, the index becomes 1 and still names the same folder.
    // If the current slot itself goes, the index passes to the next one, or is clamped to the new
    // last one.
    _subFolders.erase(_subFolders.begin() + id);
    // The slots after the deleted one move up a place; the current slot stays the same folder.
    ChangeSubFolder(id < _currentSubFolderId ? _currentSubFolderId - 1 : _currentSubFolderId);
}

bool SaveSystem::CopySubFolder(int id) {
    // Taken before the new slot is added, so a bad index throws and leaves the list unchanged.
    const std::string source = GetSubFolderPath(id);
    AddSubFolder();
    if (!Core::FolderExists(source)) {
        // The new slot stays in the list; false only says that there was no folder to copy.
        return false;
    }
    // AddSubFolder appends, so the new slot is the last index.
    Core::CopyFolderWithFiles(source, GetSubFolderPath(static_cast<int>(_subFolders.size()) - 1));
    return true;
}

void SaveSystem::DeleteCurrentSave() {
    // Removes files only: the slot stays in the list and loaded values stay in memory, so the next
    // save writes them again.
    DeleteSavesAt(CurrentSavePath());
}

void SaveSystem::DeleteAllSaves() {
    DeleteSavesAt(RootSavePath());
}

void SaveSystem::DeleteSavesAt(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        return;
    }
    // The names have to be gathered before the removal, as there is nothing left to list
    // afterwards.
    if (_logEvents) {
        std::string text = "Next save files was deleted:\n";
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file()) {
                text += entry.path().string();
                text += '\n';
            }
        }
        Log(text);
    }
    // This form throws when something cannot be removed, by which time part of the folder may
    // already be gone.
    fs::remove_all(path);
}

} // namespace Tavrin::Saving::Runtime
