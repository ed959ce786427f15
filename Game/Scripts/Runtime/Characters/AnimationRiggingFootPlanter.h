#pragma once

#include <cstdint>

#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
class MultiParentConstraint;
class TwoBoneIKConstraint;
class Transform;
} // namespace Engine

// Plants a foot on the ground below it with an inverse-kinematics constraint, late every frame; the
// foot stays animated where the ray finds no ground or the animated foot is above it.
class AnimationRiggingFootPlanter : public Engine::Component {
public:
    void SetConstraints(Engine::MultiParentConstraint* footRef, Engine::TwoBoneIKConstraint* footIK);
    void SetRaycastPoint(Engine::Transform* point);
    void SetMask(Engine::LayerMask mask) { _mask = mask.value; }

    Engine::Vector3 LastRayOrigin() const { return m_rayOrigin; }
    Engine::Vector3 LastHitPoint() const { return m_hitPoint; }

    void OnLateUpdate() override;

    static void Reflect(Engine::TypeBuilder<AnimationRiggingFootPlanter>& type);

private:
    Engine::Ref<Engine::MultiParentConstraint> _footRefConstraint;
    Engine::Ref<Engine::TwoBoneIKConstraint> _footIK;
    float _rayYOffset = 1;
    float _rayDistance = 1.5f;
    float _plantedYOffset = 0.11f;
    // Layer bits.
    std::uint32_t _mask = 0xFFFFFFFFu;
    Engine::Ref<Engine::Transform> _raycastPoint;

    Engine::Vector3 m_rayOrigin{0};
    Engine::Vector3 m_hitPoint{0};
};
