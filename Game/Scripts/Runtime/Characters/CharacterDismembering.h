/*
 * Links how firmly a character's joints hold to the number of ropes on it, and reacts to damage
 * and to breaking bones. Rope entries, animator modifiers and damage configs each come in as a
 * whole list through a setter. Two private handlers take the incoming signals: OnBoneBreaked gets
 * the bone and the force that broke it, OnDamaged gets the damage result. Each signal has its own
 * connection member, and the other modules it works with are held through references that do not
 * own them.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/ScopedConnection.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/0_Core/Types/Runtime/SerializableType.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/CollectionProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Characters/HumanBonesCollection.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Dismembering/RigDismemberingConfig.h"
#include "Game/Scripts/Runtime/Damage/DamageResult.h"

namespace Game::Scripts::Runtime::Characters {

class CharacterKinematicRagdoll;
class RigController;
class DamagableCharacter;
namespace Ragdoll {
class BoneComponent;
}

// How easily a character's joints break follows the number of ropes tied at both ends: one rope
// holds it whole, two pulling apart can tear it. Chosen damage agents tear a limb off directly.
class CharacterDismembering : public CharacterModule {
public:
    // An animator flag set when a bone of the chain tears off.
    struct AnimatorModifier {
        std::string AnimatorBool;
        bool BoolState = false;
        Tavrin::MVVM::Runtime::CollectionProperty<Engine::HumanBone> Chain;
    };
    // Agents of these exact types tear off one of the listed bones.
    class AdditionalDismemberingConfig {
    public:
        const std::vector<Tavrin::Core::Runtime::SerializableType>& Types() const { return _types; }
        const std::vector<Engine::HumanBone>& BonesWhiteList() const { return _bonesWhiteList; }
        // Must be spelled out, because declaring the constructor below suppresses the implicit
        // one. It leaves both lists empty.
        AdditionalDismemberingConfig() = default;
        // Takes both lists by value and moves them in, so a caller passing temporaries pays for no
        // copy. Neither list is tied to the other's length: 2 types with 3 bones is a valid
        // config.
        AdditionalDismemberingConfig(std::vector<Tavrin::Core::Runtime::SerializableType> types,
                                     std::vector<Engine::HumanBone> bones)
            : _types(std::move(types)), _bonesWhiteList(std::move(bones)) {}
        static void Reflect(Engine::TypeBuilder<AdditionalDismemberingConfig>& type);

    private:
        std::vector<Tavrin::Core::Runtime::SerializableType> _types;
        std::vector<Engine::HumanBone> _bonesWhiteList;
    };

    CharacterDismembering();

    // The entry that applies to n finite ropes.
    const DefaultNamespace::RigDismemberingConfig& ConfigForRopes(int n) const;
    int FiniteRopesCount() const;

    void SetRopesCountToConfig(std::vector<DefaultNamespace::RigDismemberingConfig> configs);
    void SetAnimatorDetachModifiers(std::vector<AnimatorModifier> modifiers) {
        _animatorDetachModifier = std::move(modifiers);
    }
    // Replaces the whole list. References taken earlier from an entry's Types() or
    // BonesWhiteList() must not be used after this call.
    void SetDismemberingOnDamageConfigs(std::vector<AdditionalDismemberingConfig> configs) {
        _dismemberingOnDamageCongigs = std::move(configs);
    }

    void LateInit() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<CharacterDismembering>& type);

protected:
    void Init() override;

private:
    // Returns a new config and changes neither the original nor this module, so the same original
    // can be processed again for another rope count without earlier changes piling up.
    Ragdoll::Dismembering::BoneBreakConfig Process(const DefaultNamespace::RigDismemberingConfig& config,
                                                   const Ragdoll::Dismembering::BoneBreakConfig& original,
                                                   Engine::HumanBone bone) const;
    void PrepareConfigs();
    void OnBoneBreaked(Ragdoll::BoneComponent* bone, float breakForce);
    void OnDamaged(const DamageResult& result);
    void PlaySound();
    void Unsubscribe();

    std::vector<DefaultNamespace::RigDismemberingConfig> _ropesCountToConfig;
    std::vector<AnimatorModifier> _animatorDetachModifier;
    std::vector<AdditionalDismemberingConfig> _dismemberingOnDamageCongigs;
    float _dismemberingOnDamageForce = 10;
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>
        _dismemberingSound;
    bool _isDismemberingByDamage = false;

    // Typed access to the damagable. It is a raw pointer that cannot tell when its target is gone,
    // so the Ref below must be tested before it is used.
    DamagableCharacter* m_damagable = nullptr;
    Engine::Ref<Engine::Component> m_damagableComponent;
    Engine::Ref<CharacterKinematicRagdoll> m_kinematic;
    Engine::Ref<RigController> m_subscribedRig;
    Engine::ScopedConnection m_damaged;
    Engine::ScopedConnection m_boneBreaked;
};

} // namespace Game::Scripts::Runtime::Characters
