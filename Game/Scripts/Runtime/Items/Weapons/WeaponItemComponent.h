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

namespace Game::Scripts::Runtime::Characters {
class CollidersIgnorer;
}

namespace Game::Scripts::Runtime {

class IDamagable;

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

    // The wielder: the damage dealer of what the weapon fires.
    IDamagable* Damagable() const { return m_damagable; }
    void Damagable(IDamagable* damagable) { m_damagable = damagable; }
    void Init(IDamagable* damagable);

    static void Reflect(Engine::TypeBuilder<WeaponItemComponent>& type);

protected:
    void OnCreate() override;

private:
    IDamagable* m_damagable = nullptr;
    // A character wielder's own ragdoll must not collide with the weapon it holds.
    Engine::Ref<Characters::CollidersIgnorer> m_collidersIgnorer;
};

} // namespace Game::Scripts::Runtime
