#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Tests {

// Logs one line when created, to show that a scene object came up.
class InitLogger : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<InitLogger>& type);

protected:
    void OnCreate() override;
};

} // namespace Game::Scripts::Tests
