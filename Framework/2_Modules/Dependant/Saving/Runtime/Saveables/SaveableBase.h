#pragma once

#include <any>
#include <string>

#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/NestedAsset.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SaveID.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Tavrin::Saving::Runtime {

class SaveSystem;

// One save: a data asset with an identifier that the save system registers, loads once at start
// and writes on every SaveAll.
class SaveableBase : public NestedAsset {
public:
    // The text of the save's identifier; it names the save's file.
    virtual std::string ID() const { return _saveID.ToString(); }
    // Remembers the save system and registers with it; false when the ID is taken.
    virtual bool Register(Runtime::SaveSystem& saveSystem);
    // Reads the save's file, or takes the defaults without one; true when a file was read.
    virtual bool Load() = 0;
    virtual void Save() = 0;
    virtual void LoadDefault() = 0;
    virtual void SetLoadState(bool state) { _successfulyLoaded = state; }
    virtual void DeserializeWithoutType(const std::any& file) = 0;
    virtual std::any SerializeWithoutType() = 0;

    bool SuccessfulyLoaded() const { return _successfulyLoaded; }
    // The save system it registered with; null before.
    Runtime::SaveSystem* SaveSystem() const { return _saveSystem; }

    Runtime::SaveID& SaveId() { return _saveID; }
    const Runtime::SaveID& SaveId() const { return _saveID; }

    static void Reflect(Engine::TypeBuilder<SaveableBase>& type);

protected:
    // The save system, or an invalid-operation error when the save never registered.
    Runtime::SaveSystem& RequireSaveSystem() const;
    // A part of the file being read could not be used and took its defaults (see
    // SaveSystem::ReportUnreadPart); logged as an error when the save never registered.
    void ReportUnreadPart(std::string what) const;

    /// The save's identifier.
    Runtime::SaveID _saveID;

private:
    bool _successfulyLoaded = false;
    Runtime::SaveSystem* _saveSystem = nullptr;
};

} // namespace Tavrin::Saving::Runtime
