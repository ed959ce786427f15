#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Runtime {

// A marker component placed by authors; it has no behaviour of its own.
class StaticContainerSaveSinker : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<StaticContainerSaveSinker>& type);
};

} // namespace Game::Scripts::Runtime
