#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Rigidbody;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// Stretches its object along local z to the nearest surface in front of it (beams, lasers, poles).
class RaycastLenghtAdapter : public Engine::Component {
public:
    static constexpr int kExecutionOrder = 999;

    void OnEnable() override;

    // The nearest of the hits whose body is not `owner`; none when no hit is left.
    static std::optional<float> NearestDistance(std::span<const Engine::RaycastHit> hits,
                                                const Engine::Rigidbody* owner);

    static void Reflect(Engine::TypeBuilder<RaycastLenghtAdapter>& type);

private:
    Engine::Ref<Engine::Rigidbody> _ownerRigidbody;
    Engine::LayerMask _layers;
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
