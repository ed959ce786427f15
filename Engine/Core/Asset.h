#pragma once

#include <string>

#include "Engine/Core/Object.h"

namespace Engine {

// A data asset: authored data with a stable GUID, loaded from content or made at run time.
class Asset : public Object {
public:
    const std::string& Guid() const { return m_guid; }
    void SetGuid(std::string guid) { m_guid = std::move(guid); }

    // Called once after the asset's fields were read (or after it was made in code), like an enable.
    virtual void OnAssetEnable() {}
    // Called after every asset of the same load had its fields and references set.
    virtual void OnAfterLoad() {}

    // Set when the content loader could not read the asset's fields; others may still point at it.
    bool LoadFailed() const { return m_loadFailed; }
    void MarkLoadFailed() { m_loadFailed = true; }

private:
    std::string m_guid;
    bool m_loadFailed = false;
};

} // namespace Engine
