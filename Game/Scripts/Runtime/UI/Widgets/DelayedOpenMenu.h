#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::UI {

// Opens the menu on its object one frame after being asked.
class DelayedOpenMenu : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<DelayedOpenMenu>& type);
    void DelayedOpen();
};

} // namespace Game::Scripts::Runtime::UI
