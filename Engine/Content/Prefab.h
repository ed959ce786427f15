#pragma once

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

private:
    SceneObject* m_root = nullptr;
};

} // namespace Engine
