/*
 * Swaps the materials of a physics rig's feet as animation events name the active leg. CreateOrGet
 * places the adapter on the animation rig, and Init collects the foot colliders from the physics
 * rig. Each event then sets both feet together, one active and one inactive, so the two roles
 * always change as a pair.
 */
#include "Game/Scripts/Runtime/Characters/Ragdoll/FeetsFrictionAdapter.h"

#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/PhysicMaterial.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"

namespace Game::Scripts::Runtime::Characters::Ragdoll {

ENGINE_REFLECT(FeetsFrictionAdapter::Settings) {
    type.Name("Game.Scripts.Runtime.Characters.Ragdoll.FeetsFrictionAdapter.Settings")
        .Module("Game.Scripts.Runtime")
        .Field("ActiveFeetMaterial", &FeetsFrictionAdapter::Settings::ActiveFeetMaterial)
        .Field("InactiveFeetMaterial", &FeetsFrictionAdapter::Settings::InactiveFeetMaterial);
}

void FeetsFrictionAdapter::Reflect(Engine::TypeBuilder<FeetsFrictionAdapter>& type) {
    type.Name("Game.Scripts.Runtime.Characters.Ragdoll.FeetsFrictionAdapter")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_settings", &FeetsFrictionAdapter::_settings);
}
ENGINE_REFLECT_MEMBER(FeetsFrictionAdapter);

FeetsFrictionAdapter* FeetsFrictionAdapter::CreateOrGet(Engine::SceneObject* animationRigRoot,
                                                        Characters::RigController* physicsRig,
                                                        const Settings& settings) {
    if (!animationRigRoot) {
        throw Engine::ArgumentNullError("animationRigRoot");
    }
    FeetsFrictionAdapter* adapter = animationRigRoot->GetComponent<FeetsFrictionAdapter>();
    if (!adapter) {
        adapter = animationRigRoot->AddComponent<FeetsFrictionAdapter>();
    }
    // An adapter already on the object is bound again in full. This matters because the animation
    // rig is pooled and may still carry the adapter from an earlier character.
    adapter->_settings = settings;
    adapter->m_physicsRig.Reset(physicsRig);
    adapter->Init();
    return adapter;
}

// Both feet are emptied first, so a missing rig or foot leaves no colliders from an earlier
// binding.
void FeetsFrictionAdapter::Init() {
    m_leftFoot = {};
    m_rightFoot = {};
    Characters::RigController* rig = m_physicsRig.Get();
    if (!rig) {
        return;
    }
    if (const Characters::Bone* left = rig->FindBone(Engine::HumanBone::LeftFoot)) {
        m_leftFoot = left->WithChildColliders();
    }
    if (const Characters::Bone* right = rig->FindBone(Engine::HumanBone::RightFoot)) {
        m_rightFoot = right->WithChildColliders();
    }
}

void FeetsFrictionAdapter::ApplyFoot(const Characters::Bone& foot, Engine::HumanBone id,
                                     Engine::PhysicMaterial* material) {
    Characters::RigController* rig = m_physicsRig.Get();
    // The feet are copies made in Init, so the rig is asked again each time whether it still has
    // the bone.
    if (!rig || !rig->FindBone(id)) {
        return; // torn off
    }
    for (const auto& ref : foot.Colliders) {
        if (Engine::Collider* c = ref.Get()) {
            c->SetSharedMaterial(material);
        }
    }
}

// With the left leg active, the left foot gets the active material and the right the inactive one;
// false swaps them.
void FeetsFrictionAdapter::Apply(bool leftActive) {
    ApplyFoot(m_leftFoot, Engine::HumanBone::LeftFoot,
              leftActive ? _settings.ActiveFeetMaterial : _settings.InactiveFeetMaterial);
    ApplyFoot(m_rightFoot, Engine::HumanBone::RightFoot,
              leftActive ? _settings.InactiveFeetMaterial : _settings.ActiveFeetMaterial);
}

void FeetsFrictionAdapter::SetLeftLegActive() {
    Apply(true);
}

void FeetsFrictionAdapter::SetRightLegActive() {
    Apply(false);
}

// The names must match the clip events exactly, including case. Any other event changes nothing
// and returns false.
bool FeetsFrictionAdapter::OnAnimationEvent(const Engine::AnimationEvent& e) {
    if (e.functionName == "SetLeftLegActive") {
        SetLeftLegActive();
    } else if (e.functionName == "SetRightLegActive") {
        SetRightLegActive();
    } else {
        return false;
    }
    return true;
}

} // namespace Game::Scripts::Runtime::Characters::Ragdoll
