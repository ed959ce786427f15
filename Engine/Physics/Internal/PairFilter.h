#pragma once

#include <memory>

#include "Engine/Physics/PhysicsWorld.h"

class btCollisionConfiguration;
class btCollisionDispatcher;
struct btOverlapFilterCallback;

namespace Engine {

// Narrow-phase filter of layers and ignored pairs for one world.
std::unique_ptr<btCollisionDispatcher> MakeFilteringDispatcher(btCollisionConfiguration* config,
                                                               PhysicsWorld::Impl& impl);
// Keeps pairs that can never interact out of the broadphase.
std::unique_ptr<btOverlapFilterCallback> MakePairFilter();
// Bullet's global hooks: per-child filtering inside compounds and material mixing.
void InstallPairCallbacks();

} // namespace Engine
