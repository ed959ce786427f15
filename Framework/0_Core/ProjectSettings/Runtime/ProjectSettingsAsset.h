#pragma once

#include "Engine/Core/Asset.h"

namespace Tavrin::ProjectSettings::Runtime {

// How the editor lists a settings kind: settings classes declare
// `static constexpr ProjectSettingsAttribute Attribute{"SubSystems"};`.
struct ProjectSettingsAttribute {
    /// Name the settings are shown and found under.
    const char* name = "";
    /// Kept out of the editor's settings list.
    bool HideInEditor = false;
};

template <typename T = void>
class ProjectSettingsAsset;

// Base of every project-settings asset (ProjectSettingsAsset<>).
template <>
class ProjectSettingsAsset<void> : public Engine::Asset {
protected:
    ProjectSettingsAsset() = default;
};

// One kind of project settings; T is the deriving settings class itself. The asset makes itself
// the kind's instance when the engine enables it (the one enabled last wins) and gives it up when
// it is destroyed, so Get() never outlives the asset database that held it.
template <typename T>
class ProjectSettingsAsset : public ProjectSettingsAsset<void> {
public:
    // The current settings of the kind; null until an asset of it was enabled.
    static T* Get() { return static_cast<T*>(s_instance); }

    ~ProjectSettingsAsset() override {
        if (s_instance == this) {
            s_instance = nullptr;
        }
    }

    void OnAssetEnable() override {
        s_instance = this;
        OnLoad();
    }

protected:
    // Runs each time an asset of the kind is enabled.
    virtual void OnLoad() {}

private:
    inline static ProjectSettingsAsset* s_instance = nullptr;
};

} // namespace Tavrin::ProjectSettings::Runtime
