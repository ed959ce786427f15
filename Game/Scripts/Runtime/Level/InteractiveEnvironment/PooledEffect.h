#pragma once

#include "Engine/Core/Math.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObjectReference.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolableParticle.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// Takes an effect from its pool (built on first use: the game's pools are not in the framework's
// pooling settings), places it and plays it; nothing when the reference names no pool.
void PlayPooledEffect(
    const Tavrin::Pooling::Runtime::PoolObjectReference<Tavrin::Pooling::Runtime::PoolableParticle>& effect,
    Engine::Vector3 at);

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
