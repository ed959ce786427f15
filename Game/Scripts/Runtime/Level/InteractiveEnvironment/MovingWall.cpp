#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/MovingWall.h"

#include <algorithm>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

using Tavrin::Tweening::Runtime::Tween;
using Tavrin::Tweening::Runtime::UpdateType;

void MovingWall::Reflect(Engine::TypeBuilder<MovingWall>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.MovingWall")
        .Module("Game.Scripts.Runtime")
        .Base<Activatable>()
        .Field("_tweenData", &MovingWall::_tweenData)
        .Field("_movingPart", &MovingWall::_movingPart)
        .Field("_scalableRod", &MovingWall::_scalableRod)
        .Field("_targetPosition", &MovingWall::_targetPosition)
        .Field("_referenceScale", &MovingWall::_referenceScale)
        .Field("_scaleMult", &MovingWall::_scaleMult)
        .Field("_debugProgress", &MovingWall::_debugProgress);
}
ENGINE_REFLECT_MEMBER(MovingWall);

void MovingWall::SetParts(Engine::Transform* movingPart, Engine::Transform* scalableRod,
                          Engine::Transform* target) {
    _movingPart.Reset(movingPart);
    _scalableRod.Reset(scalableRod);
    _targetPosition.Reset(target);
}

void MovingWall::OnLeverActivate() {
    m_tween.StopIfAlive();
    Engine::Ref<MovingWall> self(this);
    m_tween = Tween::Create(_tweenData)
                  .AddOnUpdate([self](float progress) {
                      if (MovingWall* wall = self.Get()) {
                          wall->SetProgress(progress);
                      }
                  })
                  .AddOnComplete([self]() {
                      if (MovingWall* wall = self.Get()) {
                          wall->CompleteActivation();
                      }
                  });
    m_tween.Push(UpdateType::FixedUpdate);
}

void MovingWall::SetProgress(float t) {
    Engine::Transform* part = _movingPart.Get();
    Engine::Transform* target = _targetPosition.Get();
    if (!part || !target) {
        return;
    }
    const Engine::Transform* parent = part->Parent();
    const Engine::Vector3 v = parent ? parent->InverseTransformPoint(target->Position()) : target->Position();
    part->SetLocalPosition(v * std::clamp(t, 0.0f, 1.0f));
    if (Engine::Transform* rod = _scalableRod.Get()) {
        rod->SetLocalScale(Engine::Vector3(_referenceScale.x + glm::length(v) * t * _scaleMult,
                                           _referenceScale.y, _referenceScale.z));
    }
}

void MovingWall::OnDisable() {
    m_tween.StopIfAlive();
}

void MovingWall::OnDestroy() {
    m_tween.StopIfAlive();
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
