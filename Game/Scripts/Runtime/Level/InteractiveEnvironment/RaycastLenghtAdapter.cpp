#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/RaycastLenghtAdapter.h"

#include <glm/geometric.hpp>

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

void RaycastLenghtAdapter::Reflect(Engine::TypeBuilder<RaycastLenghtAdapter>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.RaycastLenghtAdapter")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .ExecutionOrder(kExecutionOrder)
        .Field("_ownerRigidbody", &RaycastLenghtAdapter::_ownerRigidbody)
        .Field("_layers", &RaycastLenghtAdapter::_layers);
}
ENGINE_REFLECT_MEMBER(RaycastLenghtAdapter);

std::optional<float> RaycastLenghtAdapter::NearestDistance(std::span<const Engine::RaycastHit> hits,
                                                           const Engine::Rigidbody* owner) {
    std::optional<float> nearest;
    for (const Engine::RaycastHit& hit : hits) {
        if (owner && hit.collider && hit.collider->AttachedRigidbody() == owner) {
            continue;
        }
        if (!nearest || hit.distance < *nearest) {
            nearest = hit.distance;
        }
    }
    return nearest;
}

void RaycastLenghtAdapter::OnEnable() {
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 forward = transform.Forward();
    if (glm::dot(forward, forward) <= 0) {
        return;
    }
    // Every hit, not the first few found: those need not hold the nearest one.
    const std::vector<Engine::RaycastHit> hits = Engine::PhysicsWorld::Current().RaycastAll(
        transform.Position(), glm::normalize(forward), std::numeric_limits<float>::infinity(), _layers,
        Engine::QueryTriggerInteraction::Collide);
    const std::optional<float> distance = NearestDistance(hits, _ownerRigidbody.Get());
    if (!distance) {
        return;
    }
    float length = *distance;
    if (Engine::Transform* parent = transform.Parent()) {
        const float parentScaleZ = parent->LossyScale().z;
        // A flattened parent has no length to divide into; keep the one authored.
        if (parentScaleZ == 0) {
            return;
        }
        length /= parentScaleZ;
    }
    Engine::Vector3 scale = transform.LocalScale();
    scale.z = length;
    transform.SetLocalScale(scale);
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
