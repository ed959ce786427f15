/*
 * Keeps a virtual camera aimed at the current player. The shared Player instance announces changes
 * while this component is enabled, and both the first link and later ones go through Link, which
 * copies the follow and look-at targets from the player's camera module.
 */
#include "Game/Scripts/Runtime/Effects/PlayerCameraLink.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerCamera.h"
#include "Sdk/Presentation/VirtualCamera.h"

namespace Game::Scripts::Runtime::Effects {

using Characters::Player;
using Characters::PlayerCamera;

void PlayerCameraLink::Reflect(Engine::TypeBuilder<PlayerCameraLink>& type) {
    type.Name("Game.Scripts.Runtime.Effects.PlayerCameraLink")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Sdk::Presentation::VirtualCamera>();
}
ENGINE_REFLECT_MEMBER(PlayerCameraLink);

void PlayerCameraLink::OnEnable() {
    Player::Instance().ValueChanged().Subscribe<&PlayerCameraLink::OnPlayerChanged>(this);
    // A player set before this component was enabled raises no new change, so the current one is
    // linked directly.
    Link(Player::Instance().GetValue().Get());
}

void PlayerCameraLink::OnDisable() {
    Player::Instance().ValueChanged().Unsubscribe<&PlayerCameraLink::OnPlayerChanged>(this);
}

void PlayerCameraLink::OnPlayerChanged(const Engine::Ref<Player>&, const Engine::Ref<Player>& player) {
    Link(player.Get());
}

void PlayerCameraLink::Link(Player* player) {
    auto* camera = GetComponent<Sdk::Presentation::VirtualCamera>();
    // With no player, the camera keeps the targets it had.
    if (!player || !camera) {
        return;
    }
    // The camera module sits beside the player module on the character.
    ::Character* character = player->Owner();
    // The search starts at the owning character, or at the player's own object when it has no
    // owner.
    const Engine::SceneObject& root = character ? character->GetSceneObject() : player->GetSceneObject();
    auto* playerCamera = root.GetComponentInChildren<PlayerCamera>(true);
    if (!playerCamera) {
        return;
    }
    camera->SetFollow(playerCamera->Follow());
    camera->SetLookAt(playerCamera->LookAt());
}

} // namespace Game::Scripts::Runtime::Effects
