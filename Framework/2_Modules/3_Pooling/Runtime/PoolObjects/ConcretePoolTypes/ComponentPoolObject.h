#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObject.h"

namespace Tavrin::Pooling::Runtime {

// A pool definition of plain components.
class ComponentPoolObject : public PoolObject<Engine::Component> {};

} // namespace Tavrin::Pooling::Runtime
