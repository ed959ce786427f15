/*
 * Declares a scene component with enable and disable hooks, a handler that takes both the previous
 * and the new player, and one Link step that takes a single player by raw pointer. It has no
 * fields, so the class itself keeps no record of the player it linked.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Characters {
class Player;
}

namespace Game::Scripts::Runtime::Effects {

// Keeps the scene's virtual camera on whichever player is live.
class PlayerCameraLink : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<PlayerCameraLink>& type);

private:
    void OnPlayerChanged(const Engine::Ref<Characters::Player>& previous,
                         const Engine::Ref<Characters::Player>& player);
    void Link(Characters::Player* player);
};

} // namespace Game::Scripts::Runtime::Effects
