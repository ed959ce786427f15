#pragma once

#include "Game/Scripts/Runtime/Items/Weapons/WeaponItem.h"
#include "Game/Scripts/Runtime/Observers/ItemsOpening/OpenableItem.h"

namespace Game::Scripts::Runtime::Observers::ItemsOpening {

// What the weapon-opening save keeps: the one weapon on its way to being opened.
struct Openings {
    OpenableItem<Items::WeaponItem> Weapon{0.0f};

    static void Reflect(Engine::TypeBuilder<Openings>& type);
};

} // namespace Game::Scripts::Runtime::Observers::ItemsOpening
