#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Asset.h"

namespace Engine {

// Every data asset of the run, by GUID: those loaded from content and those made in code.
class AssetDatabase {
public:
    AssetDatabase();
    ~AssetDatabase();

    Asset* Find(const std::string& guid) const;
    template <typename T>
    T* Find(const std::string& guid) const {
        return dynamic_cast<T*>(Find(guid));
    }
    template <typename T>
    T* FindFirst() const {
        for (auto& a : m_assets) {
            if (auto* t = dynamic_cast<T*>(a.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindAll() const {
        std::vector<T*> out;
        for (auto& a : m_assets) {
            if (auto* t = dynamic_cast<T*>(a.get())) {
                out.push_back(t);
            }
        }
        return out;
    }
    Asset* FindByName(const std::string& name) const;
    // An asset of the content that failed to load (kept, as what was read before it may point at
    // it); null when none has that GUID.
    Asset* FindFailed(const std::string& guid) const;
    const std::vector<std::unique_ptr<Asset>>& All() const { return m_assets; }

    // Makes an asset in code; it gets a fresh GUID when none is given, then its enable hook runs.
    template <typename T>
    T* Create(std::string name = {}, std::string guid = {}) {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        raw->SetName(std::move(name));
        Add(std::move(owned), std::move(guid));
        raw->OnAssetEnable();
        return raw;
    }
    // Takes ownership; false (nothing added) when the GUID is already taken.
    bool Add(std::unique_ptr<Asset> asset, std::string guid = {});
    void Remove(Asset* asset);
    void Clear();

    // Loads one asset file: a single asset object or {"assets": [...]}. Errors are logged.
    [[nodiscard]] bool LoadFile(const std::filesystem::path& file);
    // Loads every .json file under root except Project.json and the Scenes folder.
    [[nodiscard]] bool LoadFolder(const std::filesystem::path& root);
    // Loads assets from parsed JSON; file names the source in errors.
    [[nodiscard]] bool LoadJson(const std::vector<std::pair<std::string, nlohmann::json>>& files);

    static std::string NewGuid();

private:
    void Quarantine(Asset* asset);

    std::vector<std::unique_ptr<Asset>> m_assets;
    std::vector<std::unique_ptr<Asset>> m_failed;
    std::unordered_map<std::string, Asset*> m_byGuid;
};

} // namespace Engine
