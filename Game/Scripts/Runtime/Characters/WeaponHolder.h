#pragma once

#include "Engine/Scene/Component.h"

namespace Game::Scripts::Runtime::Characters {

// Marks the point below an enemy's hand bone under which that enemy's weapon is placed.
class WeaponHolder : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<WeaponHolder>& type);
};

} // namespace Game::Scripts::Runtime::Characters
