#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HumanBone.h"
#include "Engine/Core/Object.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/Characters/Player/GunHolder.h"
#include "Game/Scripts/Runtime/Items/Hands/HandAnimationEventsReceiver.h"
#include "Game/Scripts/Runtime/Items/ItemComponent.h"
#include "Game/Scripts/Runtime/Items/Weapons/Gun/GunComponent.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItemComponent.h"
#include "Game/Scripts/Runtime/TransformAdapting/TransformAdaptableData.h"

namespace Game::Scripts::Runtime {

// The spawned hands of the player: play the hands' animations and hold the weapon parts at the
// holders on their bones, shifted by the hands' adaptation data.
class HandItemComponent : public Items::ItemComponent {
public:
    using WeaponPart = WeaponItemComponent::WeaponPart;
    using BoneData = TransformAdapting::TransformAdaptableBoneData;

    void OnCreate() override;

    // The animation events of the same names, straight from the events receiver.
    Tavrin::Core::Runtime::MulticastEvent<>& RecoilEnded();
    Tavrin::Core::Runtime::MulticastEvent<>& Shooted();

    Engine::Transform* AimingAxis() const { return _aimingAxis.Get(); }
    Engine::Animator* GetAnimator() const { return _animator.Get(); }

    // Builds the adaptation map; an empty sequence clears it.
    void SetAdaptableTransforms(std::span<const BoneData> data);
    // Holds the gun at its weapon's bone and the parts at theirs, after destroying what was held,
    // and switches the animator to the weapon's controller.
    void SetGun(Items::Weapons::GunComponent& gun, std::span<const WeaponPart> parts);
    Items::Weapons::GunComponent* CurrentGun() const { return m_currentGun.Get(); }
    // Destroys every held part and forgets them.
    void ClearWeaponParts();
    // The holder of the bone; a bone without a holder is an error naming it.
    Engine::Transform& GetGunHolder(Engine::HumanBone bone) const;

    void PlayShootAnimation();
    void PlayGrabAnimation();
    void SetWalkingSpeed(float speedNormalized);
    float WalkingSpeed() const { return m_walkingSpeed; }
    void SetJumpState(bool isInJump);

    const std::vector<WeaponPart>& HeldParts() const { return m_parts; }
    // Parents the part under its bone's holder at the holder's origin, then applies every adaptation
    // entry of that bone to every adapter in the part.
    void AddPart(Engine::Transform& part, Engine::HumanBone bone);

    // For code that builds hands.
    void SetAnimator(Engine::Animator* animator) { _animator.Reset(animator); }
    void SetParameterNames(std::string shootTrigger, std::string grabTrigger, std::string speedFloat,
                           std::string jumpBool);
    void SetAimingAxis(Engine::Transform* axis) { _aimingAxis.Reset(axis); }

    static void Reflect(Engine::TypeBuilder<HandItemComponent>& type);

private:
    Engine::Animator& RequireAnimator() const;
    Items::Hands::HandAnimationEventsReceiver& Receiver() const;

    /// The hands' animator.
    Engine::Ref<Engine::Animator> _animator;
    /// Trigger parameter of the shot.
    std::string _shootTrigger = "Shoot";
    /// Trigger parameter of the grab.
    std::string _grabTrigger = "Grab";
    /// Float parameter of the walking speed (0 to 1).
    std::string _speedFloat = "Speed";
    /// Bool parameter of the jump.
    std::string _jumpBool = "Jump";
    /// What the player camera turns toward the aim.
    Engine::Ref<Engine::Transform> _aimingAxis;

    int m_shootTriggerId = 0;
    int m_grabTriggerId = 0;
    int m_speedFloatId = 0;
    int m_jumpBoolId = 0;
    Characters::GunHolder::Map m_holders;
    std::optional<std::unordered_map<Engine::HumanBone, std::vector<BoneData>>> m_adaptation;
    std::vector<WeaponPart> m_parts;
    Engine::Ref<Items::Hands::HandAnimationEventsReceiver> m_receiver;
    float m_walkingSpeed = 0;
    Engine::Ref<Items::Weapons::GunComponent> m_currentGun;
};

} // namespace Game::Scripts::Runtime
