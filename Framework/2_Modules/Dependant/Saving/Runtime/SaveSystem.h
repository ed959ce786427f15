#pragma once

#include <any>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystem.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelEvent.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/AutoSaver/AutosavingSettings.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/DirectorySettings.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Tavrin::Saving::Runtime {

class AutoSaver;
class SaveableBase;
class StaticContainer;
class SerializationBinderObject;

// The sub-system that owns every save of the game: it registers them, loads them all at start,
// makes the persistent autosaver and writes everything through SaveAll.
class SaveSystem : public Common::Runtime::SubSystem {
public:
    using Path = SavePath;
    class Core;

    // One save slot: a folder below the root.
    class SubFolder {
    public:
        SubFolder() = default;
        explicit SubFolder(std::string name) : _name(name), _oldName(std::move(name)) {}
        const std::string& Name() const { return _name; }
        operator const std::string&() const { return _name; }

        /// The slot's folder name.
        std::string _name;
        /// The name it had before a rename.
        std::string _oldName;
    };

    static constexpr const char* DEFAULT_SUB_FOLDER_NAME = "save";

    SaveSystem();

    void Init() override;
    void Destory() override;

    void LoadAll();
    void SaveAll();
    void Load(SaveableBase& saveable);
    void Save(SaveableBase& saveable);
    // Writes or reads the file of the save ID key in the current slot.
    void SaveFile(const std::any& obj, const std::string& key);
    std::any LoadFile(const std::string& key);
    bool SaveExists(const std::string& key) const;
    bool ContainsSave(const std::string& key) const;
    // Registers the save under its ID; false, with the error logged, when the ID is taken.
    bool AddSavedItem(SaveableBase* entry);
    // Whether the save is the one registered under its ID (a save refused for a taken ID is not).
    bool IsRegistered(const SaveableBase& save) const;
    // Called by a save while it reads its file: a part of the file could not be used and took its
    // defaults, so the load keeps a copy of the file. Outside a load it is logged as an error.
    void ReportUnreadPart(std::string what);
    // False when the last SaveAll of any save system left a save unwritten (a write failed, or its
    // file is left alone); the game program reads it after the closing save.
    static bool LastSaveComplete() { return s_lastSaveComplete; }
    // True when key is registered; save is then that save when it is a T, else null.
    template <typename T>
    bool GetSavedItem(const std::string& key, T*& save) const {
        auto it = _allSaves.find(key);
        if (it == _allSaves.end()) {
            save = nullptr;
            return false;
        }
        save = dynamic_cast<T*>(it->second);
        return true;
    }

    // The static key/value container made by the last Init; null before.
    static StaticContainer* Container() { return s_container.Get(); }
    // Raised at the start of every SaveAll.
    inline static Tavrin::Core::Runtime::MulticastEvent<> onBeforeSave;

    // The autosaver component made by Init.
    Runtime::AutoSaver* AutoSaver() const { return _autoSaver.Get(); }

    std::string RootSavePath() const { return _directorySettings.RootPath(); }
    std::string CurrentSavePath() const { return GetSubFolderPath(_currentSubFolderId); }
    int CurrentSubFolderId() const { return _currentSubFolderId; }
    std::string GetSubFolderPath(int id) const;
    std::string GetSubFolderPath(const std::string& name) const;
    std::string GetFilePath(const std::string& fileName) const;

    // Save slots.
    void AddSubFolder(const std::string& name);
    void AddSubFolder();
    void ChangeSubFolder(int id);
    void DeleteSubFolder(int id);
    bool CopySubFolder(int id);
    void DeleteCurrentSave();
    void DeleteAllSaves();
    void DeleteSavesAt(const std::string& path);

    // Settings, for code that builds a save system.
    bool& Enabled() { return _enabled; }
    bool& LogEvents() { return _logEvents; }
    Runtime::DirectorySettings& Directory() { return _directorySettings; }
    std::vector<SubFolder>& SubFolders() { return _subFolders; }
    Runtime::AutosavingSettings& Autosaving() { return _autosavingSettings; }
    std::vector<SaveableBase*>& Saves() { return _saves; }
    std::vector<MVVM::Runtime::DataModelEvent<>*>& SaveTriggers() { return _saveTriggers; }
    void SetSerializationBinder(SerializationBinderObject* binder) { _serializationBinder = binder; }

    static void Reflect(Engine::TypeBuilder<SaveSystem>& type);

private:
    // The static container, then _saves in order.
    std::vector<SaveableBase*> TopLevelSaves() const;
    // Not registered because another save holds its ID.
    bool IsRefused(const SaveableBase& save) const;
    // "Save path not found" or "Invalid serialization type" before any file is read or written.
    void CheckSettings() const;
    // Loads one save; a file that cannot be read is set aside and the save takes its defaults.
    bool LoadGuarded(SaveableBase& save);
    const std::string& CurrentSubFolderName() const;
    void Log(const std::string& message, Engine::LogType level = Engine::LogType::Log) const;

    /// When false, nothing is read or written.
    bool _enabled = true;
    /// Log the load and save summaries and the deletion list.
    bool _logEvents = true;
    /// Root path kind, file extension and serialization type.
    Runtime::DirectorySettings _directorySettings;
    /// The save slots; files live in the current one.
    std::vector<SubFolder> _subFolders;
    /// Index into _subFolders of the slot in use.
    int _currentSubFolderId = 0;
    /// Interval and application triggers of the autosaver.
    Runtime::AutosavingSettings _autosavingSettings;
    /// Data-model events on each of which everything is saved.
    std::vector<MVVM::Runtime::DataModelEvent<>*> _saveTriggers;
    /// The top-level saves, in the order of loading and saving.
    std::vector<SaveableBase*> _saves;
    /// Maps old type names when reading; optional.
    SerializationBinderObject* _serializationBinder = nullptr;

    std::string _stringBuilder;
    std::unordered_map<std::string, SaveableBase*> _allSaves;
    // Paths whose file could not be read, or is not a file: this run never writes there.
    std::unordered_map<std::string, std::string> _leftAlone;
    std::vector<std::string> _unreadParts;
    bool _reading = false;
    inline static bool s_lastSaveComplete = true;
    Engine::Ref<Runtime::AutoSaver> _autoSaver;
    inline static Engine::Ref<StaticContainer> s_container;
};

} // namespace Tavrin::Saving::Runtime
