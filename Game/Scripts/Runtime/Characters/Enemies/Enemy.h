#pragma once

#include <span>

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"

namespace Game::Scripts::Runtime::Characters {

class Player;

// Marks a hostile character: the sections manager counts a section cleared when its enemies are dead.
class Enemy : public CharacterModule {
public:
    static void Reflect(Engine::TypeBuilder<Enemy>& type);

    // The revive offer's sweep: every enemy dies by the player's hand and is blown away from it.
    static void KillAllOnPlayerRevive(std::span<Enemy* const> enemies, Player& player);

    static constexpr float kReviveExplosionForce = 300;
    static constexpr float kReviveExplosionExtraRadius = 10;
    static constexpr float kReviveExplosionUpwardsModifier = 0.5f;

protected:
    void Init() override {}
};

} // namespace Game::Scripts::Runtime::Characters
