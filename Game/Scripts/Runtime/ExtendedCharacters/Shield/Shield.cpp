/*
 * Gathers the shield's parts once on creation and lets other code switch all of its colliders
 * together. Creation also makes the body kinematic, so forces and collisions do not move it until
 * something changes that.
 */
#include "Game/Scripts/Runtime/ExtendedCharacters/Shield/Shield.h"

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Equipment/DetachableEquipment.h"

namespace Game::Scripts::Runtime::ExtendedCharacters::Shield {

void Shield::Reflect(Engine::TypeBuilder<Shield>& type) {
    type.Name("Game.Scripts.Runtime.ExtendedCharacters.Shield.Shield")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(Shield);

void Shield::OnCreate() {
    m_equipment.Reset(GetComponent<Equipment::DetachableEquipment>());
    // Emptied first, so that a repeated call does not list the same colliders twice.
    m_colliders.clear();
    for (Engine::Collider* collider : Owner().GetComponentsInChildren<Engine::Collider>(true)) {
        m_colliders.emplace_back(collider);
    }
    m_rigidbody.Reset(GetComponent<Engine::Rigidbody>());
    if (Engine::Rigidbody* body = m_rigidbody.Get()) {
        body->SetIsKinematic(true);
    }
}

void Shield::SetCollidersActive(bool active) {
    for (const Engine::Ref<Engine::Collider>& ref : m_colliders) {
        // A stored reference may have become empty since creation; such entries are skipped and
        // the rest are still switched.
        if (Engine::Collider* collider = ref.Get()) {
            collider->SetEnabled(active);
        }
    }
}

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Shield
