/*
 * Links one bone of a physics rig to the character that owns it, for damage and for ropes.
 * AttachToBone binds the bone, its rig and the character, after which lookups lead to the
 * character until the chain is marked broken. Breaks arrive either from the physics joint or
 * through ForceBreak, and both end in Break, which sets the flags and raises the event. Rope ties
 * are counted here and passed on to the character while the bone still belongs to it.
 */
#include "Game/Scripts/Runtime/Characters/Ragdoll/BoneComponent.h"

#include <algorithm>

#include "Engine/Physics/Joints/Joint.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectedPoint.h"

namespace Game::Scripts::Runtime::Characters::Ragdoll {

void BoneComponent::Reflect(Engine::TypeBuilder<BoneComponent>& type) {
    type.Name("Game.Scripts.Runtime.Characters.Ragdoll.BoneComponent")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(BoneComponent);

// Reusing a component rebinds it completely: break flags, rope count and forwarded ropes start
// afresh. Returns null when the bone has no transform.
BoneComponent* BoneComponent::AttachToBone(Characters::RigController* rig, const Characters::Bone& bone) {
    Engine::Transform* t = bone.Transform.Get();
    if (!t) {
        return nullptr;
    }
    BoneComponent* component = t->Owner().GetComponent<BoneComponent>();
    if (!component) {
        component = t->Owner().AddComponent<BoneComponent>();
    }
    component->m_bone = bone;
    component->m_rig.Reset(rig);
    component->m_breaked = false;
    component->m_chainBroken = false;
    component->m_character =
        rig ? rig->GetComponentInParent<Game::Scripts::Runtime::IDamagable>(true) : nullptr;
    // m_character is a raw interface pointer that cannot tell when its object dies, so the same
    // object is also held as a component reference for that check.
    component->m_characterComponent.Reset(dynamic_cast<Engine::Component*>(component->m_character));
    component->m_owner.Reset(rig ? rig->GetComponentInParent<::Character>(true) : nullptr);
    component->m_connectedRopes = 0;
    component->m_forwarded.clear();
    return component;
}

Characters::RigController* BoneComponent::RigController() const {
    return m_rig.Get();
}

Game::Scripts::Runtime::IDamagable* BoneComponent::GetDamagableCharacter() const {
    // A torn-off limb, or one hanging from it, is no longer a way to hurt its former owner.
    if (m_chainBroken || !m_character) {
        return nullptr;
    }
    // An assigned reference that now reads empty means the character was destroyed. If none was
    // ever assigned, the raw pointer is returned unchecked.
    return m_characterComponent.WasAssigned() && !m_characterComponent ? nullptr : m_character;
}

Engine::Ref<::Character> BoneComponent::GetRopeCharacter() const {
    return m_chainBroken ? Engine::Ref<::Character>() : m_owner;
}

void BoneComponent::RegisterRope(Game::Scripts::Runtime::Rope* rope,
                                 const Game::Scripts::Runtime::Connection&,
                                 const Game::Scripts::Runtime::Weapons::ConnectedPoint& point,
                                 bool isNewConnection) {
    // Counts every tie, even on a broken bone; only ties the character hears of go into
    // m_forwarded.
    ++m_connectedRopes;
    auto* listener = dynamic_cast<IBoneRopesListener*>(GetDamagableCharacter());
    if (listener) {
        m_forwarded.push_back(rope);
        listener->RegisterRope(rope, this, point, isNewConnection);
    }
}

void BoneComponent::UnregisterRope(Game::Scripts::Runtime::Rope* rope,
                                   const Game::Scripts::Runtime::Connection&,
                                   const Game::Scripts::Runtime::Weapons::ConnectedPoint& point) {
    if (m_connectedRopes > 0) {
        --m_connectedRopes;
    }
    auto it = std::find(m_forwarded.begin(), m_forwarded.end(), rope);
    if (it == m_forwarded.end()) {
        return;
    }
    // Removes a single entry, so a rope registered twice is reported untied twice.
    m_forwarded.erase(it);
    // Uses m_character directly, because GetDamagableCharacter returns null after a break and the
    // character would never hear that the rope is gone.
    const bool characterAlive = m_character && (!m_characterComponent.WasAssigned() || m_characterComponent);
    if (auto* listener = characterAlive ? dynamic_cast<IBoneRopesListener*>(m_character) : nullptr) {
        listener->UnregisterRope(rope, this, point);
    }
}

void BoneComponent::ForceBreak(float breakForce) {
    if (m_breaked) {
        return;
    }
    if (Engine::ConfigurableJoint* joint = m_bone.Joint.Get()) {
        // Out of the world now, not at the end of the frame.
        joint->SetEnabled(false);
        Engine::Destroy(joint);
    }
    Break(breakForce);
}

// Breaks of other joints on the object are ignored, and so is a late report after ForceBreak.
void BoneComponent::OnJointBreak(Engine::Joint& joint, float breakForce) {
    if (m_breaked || &joint != static_cast<Engine::Joint*>(m_bone.Joint.Get())) {
        return;
    }
    Break(breakForce);
}

// Both flags are set before the event, so handlers already see the bone as cut off.
void BoneComponent::Break(float breakForce) {
    m_breaked = true;
    m_chainBroken = true;
    BoneBreaked.Raise(this, breakForce);
}

} // namespace Game::Scripts::Runtime::Characters::Ragdoll
