#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"

namespace Game::Scripts::Runtime::SceneHandles {

// Marks the level of a scene handle as a boss level.
class BossMarker : public Tavrin::SceneManagement::Runtime::SceneHandleProperty {
public:
    static void Reflect(Engine::TypeBuilder<BossMarker>& type);
};

} // namespace Game::Scripts::Runtime::SceneHandles
