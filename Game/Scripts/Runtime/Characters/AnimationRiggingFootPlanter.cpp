/*
 * Keeps an animated foot from sinking into the ground. Each late update first returns the rig to
 * the plain animated pose, then casts a ray down and switches the IK on only if the foot is below
 * its planted height.
 */
#include "Game/Scripts/Runtime/Characters/AnimationRiggingFootPlanter.h"

#include "Engine/Animation/Rig.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"

void AnimationRiggingFootPlanter::Reflect(Engine::TypeBuilder<AnimationRiggingFootPlanter>& type) {
    type.Name("AnimationRiggingFootPlanter")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_footRefConstraint", &AnimationRiggingFootPlanter::_footRefConstraint)
        .Field("_footIK", &AnimationRiggingFootPlanter::_footIK)
        .Field("_rayYOffset", &AnimationRiggingFootPlanter::_rayYOffset)
        .Field("_rayDistance", &AnimationRiggingFootPlanter::_rayDistance)
        .Field("_plantedYOffset", &AnimationRiggingFootPlanter::_plantedYOffset)
        .Field("_mask", &AnimationRiggingFootPlanter::_mask)
        .Field("_raycastPoint", &AnimationRiggingFootPlanter::_raycastPoint);
}
ENGINE_REFLECT_MEMBER(AnimationRiggingFootPlanter);

void AnimationRiggingFootPlanter::SetConstraints(Engine::MultiParentConstraint* footRef,
                                                 Engine::TwoBoneIKConstraint* footIK) {
    _footRefConstraint.Reset(footRef);
    _footIK.Reset(footIK);
}

void AnimationRiggingFootPlanter::SetRaycastPoint(Engine::Transform* point) {
    _raycastPoint.Reset(point);
}

void AnimationRiggingFootPlanter::OnLateUpdate() {
    Engine::MultiParentConstraint* reference = _footRefConstraint.Get();
    Engine::TwoBoneIKConstraint* ik = _footIK.Get();
    if (!reference || !ik) {
        return;
    }
    // Reset before any early return, so a missing ray point, a missed ray or a raised foot leaves
    // the foot unplanted instead of holding last frame's weight.
    ik->SetWeight(0);
    reference->SetWeight(1);
    Engine::Transform* foot = reference->Constrained();
    if (foot) {
        GetTransform().SetPosition(foot->Position());
    }
    const Engine::Transform* raycastPoint = _raycastPoint.Get();
    if (!raycastPoint) {
        return;
    }
    // The ray length counts from the raised origin: with an offset of 0.5 and a distance of 1, it
    // reaches 0.5 below the point.
    m_rayOrigin = raycastPoint->Position() + Engine::Vectors::Up * _rayYOffset;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(m_rayOrigin, Engine::Vectors::Down, &hit, _rayDistance,
                                  Engine::LayerMask(_mask))) {
        return;
    }
    m_hitPoint = hit.point;
    // With ground at 0 and a planted offset of 0.1, a foot at 0.15 is left alone, while one at
    // 0.05 is planted at 0.1.
    if (!foot || foot->Position().y >= hit.point.y + _plantedYOffset) {
        return;
    }
    ik->SetWeight(1);
    if (Engine::Transform* target = ik->Target()) {
        // The offset is added along world up, not along the normal. The rotation tilts up onto the
        // ground normal and is applied on top of the foot's own, so flat ground leaves the foot's
        // rotation unchanged.
        target->SetPositionAndRotation(hit.point + Engine::Vectors::Up * _plantedYOffset,
                                       glm::rotation(Engine::Vectors::Up, hit.normal) * foot->Rotation());
    }
}
