#pragma once

#include "Engine/Animation/HumanBone.h"
#include "Engine/Core/Object.h"
#include "Game/Scripts/Runtime/Items/ItemComponent.h"

namespace Engine {
class Transform;
}

namespace Game::Scripts::Runtime::Items {
class WeaponItem;
}

namespace Game::Scripts::Runtime {

// The component on a weapon template: knows its source weapon and its wielder.
class WeaponItemComponent : public Items::ItemComponent {
public:
    // A transform the hands hold at a bone.
    struct WeaponPart {
        Engine::Transform* Part = nullptr;
        Engine::HumanBone Bone = Engine::HumanBone::RightHand;
        friend bool operator==(const WeaponPart&, const WeaponPart&) = default;
    };

    // The source item as a weapon; an error when it is not one.
    Items::WeaponItem& WeaponSource() const;

    static void Reflect(Engine::TypeBuilder<WeaponItemComponent>& type);
};

} // namespace Game::Scripts::Runtime
