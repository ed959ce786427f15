/*
 * Drives an inverse-kinematics target toward a followed transform and fades the rig's weight, each
 * with its own tween. SetFollowPoint stores the target's present pose and restarts the blend; the
 * tween then only changes m_blend, and OnUpdate places the target through Sync each frame. That
 * keeps the target on a moving point after the blend has ended.
 */
#include "Game/Scripts/Runtime/Items/Hands/HandIK.h"

#include <algorithm>

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"

namespace Game::Scripts::Runtime::Items::Hands {

using Tavrin::Tweening::Runtime::Easing;
using Tavrin::Tweening::Runtime::Tween;
using Tavrin::Tweening::Runtime::UpdateType;

void HandIK::Reflect(Engine::TypeBuilder<HandIK>& type) {
    type.Name("Game.Scripts.Runtime.Items.Hands.HandIK")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_rig", &HandIK::_rig)
        .Field("_rigActivityChangeDuration", &HandIK::_rigActivityChangeDuration)
        .Field("_isEnableOnStart", &HandIK::_isEnableOnStart)
        .Field("_ikPoint", &HandIK::_ikPoint)
        .Field("_defaultSyncDuration", &HandIK::_defaultSyncDuration)
        .Field("_hidePoint", &HandIK::_hidePoint);
}
ENGINE_REFLECT_MEMBER(HandIK);

void HandIK::OnCreate() {
    // The target starts on the hide point at full blend, so nothing slides into place on the first
    // frames.
    SetFollowPoint(_hidePoint.Get(), _defaultSyncDuration, true);
    SetActiveRig(_isEnableOnStart, true);
}

void HandIK::OnUpdate() {
    Sync(m_blend);
}

void HandIK::OnDestroy() {
    // Both tweens call back into this component, so they must stop before it goes.
    m_followTween.StopIfAlive();
    m_rigTween.StopIfAlive();
}

void HandIK::SetFollowPoint(Engine::Transform* followPoint, std::optional<float> syncDuration,
                            bool isImmediate) {
    const float duration = syncDuration.value_or(_defaultSyncDuration);
    if (Engine::Transform* target = _ikPoint.Get()) {
        // Taken and reapplied in this component's space, so the blend starts where the target is.
        const Engine::Transform& self = GetTransform();
        m_startOffset = self.InverseTransformPoint(target->Position());
        m_startRelativeRotation = glm::inverse(self.Rotation()) * target->Rotation();
    }
    // The old tween would go on writing m_blend and fight the new one.
    m_followTween.StopIfAlive();
    m_followed.Reset(followPoint);
    if (isImmediate) {
        m_blend = 1;
        Sync(m_blend);
        return;
    }
    // At 0 the target holds its stored start pose until the tween first reports progress.
    m_blend = 0;
    m_followTween = Tween::Create(duration);
    m_followTween.SetEase(&Easing::Quadratic::InOut).AddOnUpdate([this](float progress) {
        m_blend = progress;
    });
    m_followTween.Push(UpdateType::Update);
}

void HandIK::MarkHideState(bool isImmediate) {
    SetFollowPoint(_hidePoint.Get(), _defaultSyncDuration, isImmediate);
}

void HandIK::Sync(float t) {
    Engine::Transform* target = _ikPoint.Get();
    Engine::Transform* followed = m_followed.Get();
    // With nothing to follow, the target stays where it was last put.
    if (!target || !followed) {
        return;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    const Engine::Transform& self = GetTransform();
    // The start pose moves with this component, so a blend begun while the body turns does not lag
    // behind in the world.
    const Engine::Vector3 from = self.TransformPoint(m_startOffset);
    target->SetPosition(glm::mix(from, followed->Position(), t));
    const Engine::Quaternion fromRotation = self.Rotation() * m_startRelativeRotation;
    Engine::Quaternion toRotation = followed->Rotation();
    // The short way round.
    if (glm::dot(fromRotation, toRotation) < 0) {
        toRotation = -toRotation;
    }
    // A weighted sum of two unit quaternions is generally shorter than one, so it is brought back
    // to unit length to be a rotation.
    target->SetRotation(glm::normalize(fromRotation * (1 - t) + toRotation * t));
}

void HandIK::SetActiveRig(bool isActive, bool isImmediate, std::function<void()> onComplete) {
    m_rigTween.StopIfAlive();
    const float to = isActive ? 1.0f : 0.0f;
    Engine::Rig* rig = _rig.Get();
    if (isImmediate) {
        if (rig) {
            rig->SetWeight(to);
        }
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Starting from the present weight lets an interrupted fade turn back without a jump. Without
    // a rig the tween still runs, so onComplete still comes after the duration.
    const float from = rig ? rig->Weight() : to;
    m_rigTween = Tween::Create(_rigActivityChangeDuration);
    m_rigTween.SetEase(&Easing::Quadratic::InOut).AddOnUpdate([this, from, to](float progress) {
        if (Engine::Rig* r = _rig.Get()) {
            // Fading out from 0.4, a progress of 0.5 gives 0.4 + (0 - 0.4) * 0.5 = 0.2.
            r->SetWeight(from + (to - from) * std::clamp(progress, 0.0f, 1.0f));
        }
    });
    if (onComplete) {
        m_rigTween.AddOnComplete(std::move(onComplete));
    }
    m_rigTween.Push(UpdateType::Update);
}

} // namespace Game::Scripts::Runtime::Items::Hands
