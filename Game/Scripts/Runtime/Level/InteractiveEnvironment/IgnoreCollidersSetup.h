#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Collider;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// Two sets of colliders that never touch each other: every collider of A ignores every one of B.
class IgnoreCollidersSetup : public Engine::Component {
public:
    void OnCreate() override;

    static void Reflect(Engine::TypeBuilder<IgnoreCollidersSetup>& type);

private:
    std::vector<Engine::Ref<Engine::Collider>> _collidersA;
    std::vector<Engine::Ref<Engine::Collider>> _collidersB;
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
