/*
 * Declares a component that caches references to its own equipment, body and colliders for the
 * character that carries it. The cache is filled in OnCreate, so before that the pointer getters
 * return null and the collider list is empty.
 */
#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Collider;
class Rigidbody;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::ExtendedCharacters::Equipment {
class DetachableEquipment;
}

namespace Game::Scripts::Runtime::ExtendedCharacters::Shield {

// The shield object: its detachable equipment, its colliders and its (kinematic) body.
class Shield : public Engine::Component {
public:
    Equipment::DetachableEquipment* Equipment() const { return m_equipment.Get(); }
    Engine::Rigidbody* Rigidbody() const { return m_rigidbody.Get(); }
    // Refers to the live member, so entries can be empty and must be checked through Get.
    const std::vector<Engine::Ref<Engine::Collider>>& Colliders() const { return m_colliders; }

    void SetCollidersActive(bool active);

    void OnCreate() override;

    static void Reflect(Engine::TypeBuilder<Shield>& type);

private:
    Engine::Ref<Equipment::DetachableEquipment> m_equipment;
    Engine::Ref<Engine::Rigidbody> m_rigidbody;
    std::vector<Engine::Ref<Engine::Collider>> m_colliders;
};

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Shield
