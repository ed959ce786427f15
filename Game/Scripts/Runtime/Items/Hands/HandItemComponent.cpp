/*
 * Holds a gun and its parts on the hands' bones and drives the hands' animator. OnCreate finds the
 * event receiver, hashes the parameter names and collects the holders, so it must run before a gun
 * is set. SetGun then drops the old parts, hangs the new ones on their holders through AddPart and
 * switches the animator's controller. The play and set methods work through the hashed ids and
 * throw when there is no animator.
 */
#include "Game/Scripts/Runtime/Items/Hands/HandItemComponent.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Items/Hands/HandAnimationEventsReceiver.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItem.h"
#include "Game/Scripts/Runtime/TransformAdapting/TransformAdapter.h"

namespace Game::Scripts::Runtime {

using Items::Hands::HandAnimationEventsReceiver;

void HandItemComponent::Reflect(Engine::TypeBuilder<HandItemComponent>& type) {
    type.Name("Game.Scripts.Runtime.HandItemComponent")
        .Module("Game.Scripts.Runtime")
        .Base<Items::ItemComponent>()
        .Field("_animator", &HandItemComponent::_animator)
        .Field("_shootTrigger", &HandItemComponent::_shootTrigger)
        .Field("_grabTrigger", &HandItemComponent::_grabTrigger)
        .Field("_speedFloat", &HandItemComponent::_speedFloat)
        .Field("_jumpBool", &HandItemComponent::_jumpBool)
        .Field("_aimingAxis", &HandItemComponent::_aimingAxis);
}
ENGINE_REFLECT_MEMBER(HandItemComponent);

void HandItemComponent::OnCreate() {
    if (Engine::Animator* animator = _animator.Get()) {
        HandAnimationEventsReceiver* receiver = animator->GetComponent<HandAnimationEventsReceiver>();
        // A receiver already beside the animator is reused, so its subscribers stay connected.
        if (!receiver) {
            receiver = animator->Owner().AddComponent<HandAnimationEventsReceiver>();
        }
        m_receiver.Reset(receiver);
    }
    // The arguments are copies, so the fields keep their names and the call serves to compute the
    // ids.
    SetParameterNames(_shootTrigger, _grabTrigger, _speedFloat, _jumpBool);
    m_holders = Characters::GunHolder::CollectHolders(Owner());
}

void HandItemComponent::SetParameterNames(std::string shootTrigger, std::string grabTrigger,
                                          std::string speedFloat, std::string jumpBool) {
    _shootTrigger = std::move(shootTrigger);
    _grabTrigger = std::move(grabTrigger);
    _speedFloat = std::move(speedFloat);
    _jumpBool = std::move(jumpBool);
    // The ids are derived from the names, so the two must change together; setting a name field
    // alone would leave the old id in use.
    m_shootTriggerId = Engine::Animator::StringToHash(_shootTrigger);
    m_grabTriggerId = Engine::Animator::StringToHash(_grabTrigger);
    m_speedFloatId = Engine::Animator::StringToHash(_speedFloat);
    m_jumpBoolId = Engine::Animator::StringToHash(_jumpBool);
}

HandAnimationEventsReceiver& HandItemComponent::Receiver() const {
    HandAnimationEventsReceiver* receiver = m_receiver.Get();
    // This happens when OnCreate found no animator, as the receiver is then never set.
    if (!receiver) {
        throw Engine::NullReferenceError(
            fmt::format("{0} has no animator to take its animation events", ToString()));
    }
    return *receiver;
}

Tavrin::Core::Runtime::MulticastEvent<>& HandItemComponent::RecoilEnded() {
    return Receiver().RecoilEnded;
}

Tavrin::Core::Runtime::MulticastEvent<>& HandItemComponent::Shooted() {
    return Receiver().Shooted;
}

Engine::Animator& HandItemComponent::RequireAnimator() const {
    Engine::Animator* animator = _animator.Get();
    if (!animator) {
        throw Engine::NullReferenceError(fmt::format("{0} has no animator", ToString()));
    }
    return *animator;
}

// Call this before SetGun: the shifts are applied as a part is added, and parts already held are
// not adapted again.
void HandItemComponent::SetAdaptableTransforms(std::span<const BoneData> data) {
    if (data.empty()) {
        m_adaptation.reset();
        return;
    }
    m_adaptation.emplace();
    // Entries are grouped by bone in their given order: two for the left hand and one for the
    // right give groups of two and one.
    for (const BoneData& entry : data) {
        (*m_adaptation)[entry.Bone].push_back(entry);
    }
}

void HandItemComponent::SetGun(Items::Weapons::GunComponent& gun, std::span<const WeaponPart> parts) {
    ClearWeaponParts();
    auto* weapon = gun.GetComponent<WeaponItemComponent>();
    if (!weapon) {
        throw Engine::NullReferenceError(
            fmt::format("The gun {0} has no weapon item component", gun.ToString()));
    }
    Items::WeaponItem& source = weapon->WeaponSource();
    // The gun is itself a held part, so the next ClearWeaponParts destroys it along with the
    // others.
    AddPart(gun.GetTransform(), source.WeaponPrefab().Bone);
    for (const WeaponPart& part : parts) {
        if (part.Part) {
            AddPart(*part.Part, part.Bone);
        }
    }
    m_currentGun.Reset(&gun);
    // The controller comes from the weapon's item, so each weapon can bring its own hand
    // animations.
    RequireAnimator().SetController(source.HandAnimatorContorller());
}

void HandItemComponent::ClearWeaponParts() {
    for (const WeaponPart& part : m_parts) {
        // A part may have been destroyed elsewhere since it was added.
        if (part.Part) {
            Engine::Destroy(&part.Part->Owner());
        }
    }
    m_parts.clear();
}

Engine::Transform& HandItemComponent::GetGunHolder(Engine::HumanBone bone) const {
    auto it = m_holders.find(bone);
    // A bone without an entry and an entry whose holder is gone are treated alike.
    if (it == m_holders.end() || !it->second) {
        throw Engine::NotFoundError(
            fmt::format("No gun holder for bone {0} on {1}", Engine::HumanBoneName(bone), ToString()));
    }
    return *it->second;
}

void HandItemComponent::AddPart(Engine::Transform& part, Engine::HumanBone bone) {
    // The holder is looked up before the part is touched, so a missing one throws and leaves the
    // part where it was.
    part.SetParent(&GetGunHolder(bone), false);
    // Whatever pose the part had before is cleared, so it sits exactly on its holder at unit
    // scale.
    part.SetLocalRotation(Engine::IdentityRotation());
    part.SetLocalPosition(Engine::Vectors::Zero);
    part.SetLocalScale(Engine::Vectors::One);
    WeaponPart held{&part, bone};
    // Listing a part once per bone keeps ClearWeaponParts from meeting the same entry twice.
    if (std::find(m_parts.begin(), m_parts.end(), held) == m_parts.end()) {
        m_parts.push_back(held);
    }
    if (!m_adaptation) {
        return;
    }
    auto it = m_adaptation->find(bone);
    if (it == m_adaptation->end()) {
        return;
    }
    // Adapting comes after the reset above, so the shifts start from the holder's pose. Each
    // adapter under the part gets all of the bone's entries in order.
    for (TransformAdapting::TransformAdapter* adapter :
         part.Owner().GetComponentsInChildren<TransformAdapting::TransformAdapter>(true)) {
        for (const BoneData& entry : it->second) {
            adapter->Adapt(entry);
        }
    }
}

void HandItemComponent::PlayShootAnimation() {
    RequireAnimator().SetTrigger(m_shootTriggerId);
}

void HandItemComponent::PlayGrabAnimation() {
    RequireAnimator().SetTrigger(m_grabTriggerId);
}

// The speed is kept within 0 to 1: 1.4 becomes 1 and -0.2 becomes 0.
void HandItemComponent::SetWalkingSpeed(float speedNormalized) {
    // NaN reads as standing still.
    m_walkingSpeed = speedNormalized > 0 ? std::min(speedNormalized, 1.0f) : 0.0f;
    RequireAnimator().SetFloat(m_speedFloatId, m_walkingSpeed);
}

void HandItemComponent::SetJumpState(bool isInJump) {
    RequireAnimator().SetBool(m_jumpBoolId, isInJump);
}

} // namespace Game::Scripts::Runtime
