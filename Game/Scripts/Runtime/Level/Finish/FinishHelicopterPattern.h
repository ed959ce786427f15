#pragma once

#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"
#include "Game/Scripts/Runtime/Level/Finish/FinishBehaviorPattern.h"

namespace Game::Scripts::Runtime::Level::Finish {

// The helicopter finish: the helicopter waits raised and turned, comes down levelled with its ladder
// unrolled, the player's hands put the gun away and, at the jump, grab the ladder.
class FinishHelicopterPattern : public FinishBehaviorPattern {
public:
    static void Reflect(Engine::TypeBuilder<FinishHelicopterPattern>& type);

    Engine::Routine BeforeMovement(std::shared_ptr<Transitions::TransitionPath> path) override;
    Engine::Routine AfterMovement() override;

    Engine::Transform* Helicopter() const { return _helicopter.Get(); }
    Engine::SkinnedMeshRenderer* Ladder() const { return _ladder.Get(); }
    int LadderBlendShapeIndex() const { return _ladderBlendShapeIndex; }
    Engine::Transform* RightIkPoint() const { return _rightIkPoint.Get(); }
    Engine::Transform* LeftIkPoint() const { return _leftIkPoint.Get(); }

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnPathEvent(const Transitions::TimeEventDefinition& e);
    // The hands go to their hide point; once the rig is on, the gun is put away for good.
    void HideWeapon();
    void ReleasePath();

    Engine::Ref<Engine::Transform> _helicopter;
    /// How far the helicopter waits above its landing pose (unit: m).
    float _helicopterUpPosition = 2;
    /// Seconds of the descent.
    float _helicopterMoveDownDuration = 1.5f;
    /// Range of the waiting helicopter's turn about its up axis (unit: degrees).
    Engine::Vector2 _helicopterUpRotationRange{-45, 45};
    Engine::Ref<Engine::SkinnedMeshRenderer> _ladder;
    int _ladderBlendShapeIndex = 0;
    /// Blend shape weight of the rolled ladder (0..100).
    float _ladderBlendShapeMin = 0;
    /// Blend shape weight of the unrolled ladder (0..100).
    float _ladderBlendShapeMax = 100;
    Engine::Ref<Engine::Transform> _rightIkPoint;
    Engine::Ref<Engine::Transform> _leftIkPoint;
    /// Seconds from the start of the descent to the hands letting go.
    float _waitHelicopter = 2;

    Tavrin::Tweening::Runtime::TweenHandle m_tween = Tavrin::Tweening::Runtime::TweenHandle::Empty();
    std::weak_ptr<Transitions::TransitionPath> m_path;
};

} // namespace Game::Scripts::Runtime::Level::Finish
