#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Core/Asset.h"

// Editor-side nesting of assets inside a parent asset. Only the fields exist at run time.
namespace Tavrin::Saving::Runtime {

class NestedAsset : public Engine::Asset {
public:
    const std::string& selfName() const { return _editorName; }

protected:
    /// Name shown for the asset inside its parent.
    std::string _editorName;
};

class NestedAssetParentBase : public Engine::Asset {
public:
    static constexpr char DEFAULT_NAME_SEPARATOR = '.';
};

template <typename T>
class NestedAssetParent : public NestedAssetParentBase {
protected:
    /// The nested assets.
    std::vector<T*> _childs;
};

// Names the list of nested assets of a parent class.
struct NestedAssetParentAttribute {
    std::string childsPropertyName;
};

struct NestedAssetParentSettingsAttribute {
    NestedAssetParentSettingsAttribute() = default;
    NestedAssetParentSettingsAttribute(bool allowExport_, bool allowImport_)
        : allowExport(allowExport_), allowImport(allowImport_) {}
    NestedAssetParentSettingsAttribute(bool allowExport_, bool allowImport_,
                                       std::vector<std::type_index> excluded)
        : allowExport(allowExport_), allowImport(allowImport_) {
        excludeChildTypes.insert(excludeChildTypes.end(), excluded.begin(), excluded.end());
    }

    bool allowExport = false;
    bool allowImport = false;
    std::vector<std::type_index> excludeChildTypes;
    char nameSeparator = NestedAssetParentBase::DEFAULT_NAME_SEPARATOR;
    bool drawHeader = true;
    bool childsListExpandable = false;
    bool useReorerableList = true;
    bool draggable = false;
};

} // namespace Tavrin::Saving::Runtime
