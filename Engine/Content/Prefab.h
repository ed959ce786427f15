#pragma once

#include <string>

#include "Engine/Core/Asset.h"

namespace Engine {

class SceneObject;

// A template hierarchy that lives outside every scene; instances are clones of it.
class Prefab : public Asset {
public:
    ~Prefab() override;
    SceneObject* Root() const { return m_root; }
    // Takes ownership of a detached template hierarchy.
    void SetRoot(SceneObject* root);
    // Why the hierarchy could not be built; empty when it was (or is not read yet).
    const std::string& LoadError() const { return m_loadError; }
    void SetLoadError(std::string error) { m_loadError = std::move(error); }

private:
    SceneObject* m_root = nullptr;
    std::string m_loadError;
};

} // namespace Engine
