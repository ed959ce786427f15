#pragma once

#include <functional>
#include <optional>

#include "Engine/Animation/Rig.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"

namespace Game::Scripts::Runtime::Items::Hands {

// Moves the hands' inverse-kinematics target from where it is toward a followed point, and blends
// the rig in and out.
class HandIK : public Engine::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Follows the point, blending over syncDuration seconds (the default duration when not given)
    // or at once.
    void SetFollowPoint(Engine::Transform* followPoint, std::optional<float> syncDuration = std::nullopt,
                        bool isImmediate = false);
    // Follows the hide point.
    void MarkHideState(bool isImmediate);
    // Blends the rig's weight to 1 or 0; onComplete runs when the weight is reached.
    void SetActiveRig(bool isActive, bool isImmediate, std::function<void()> onComplete = {});

    Engine::Transform* HidePoint() const { return _hidePoint.Get(); }
    Engine::Transform* IKPoint() const { return _ikPoint.Get(); }
    float Blend() const { return m_blend; }

    // For code that builds hands.
    void Setup(Engine::Rig* rig, Engine::Transform* ikPoint, Engine::Transform* hidePoint) {
        _rig.Reset(rig);
        _ikPoint.Reset(ikPoint);
        _hidePoint.Reset(hidePoint);
    }

    static void Reflect(Engine::TypeBuilder<HandIK>& type);

private:
    void Sync(float t);

    /// The rig whose weight blends the constraint in and out.
    Engine::Ref<Engine::Rig> _rig;
    /// Seconds to blend the rig in or out.
    float _rigActivityChangeDuration = 0.3f;
    /// Rig on when created.
    bool _isEnableOnStart = true;
    /// The inverse-kinematics target.
    Engine::Ref<Engine::Transform> _ikPoint;
    /// Seconds to reach a followed point.
    float _defaultSyncDuration = 0.5f;
    /// Where the target rests when nothing is followed.
    Engine::Ref<Engine::Transform> _hidePoint;

    float m_blend = 0;
    // The target's pose when the follow began, relative to this component.
    Engine::Vector3 m_startOffset{0};
    Engine::Quaternion m_startRelativeRotation = Engine::IdentityRotation();
    Engine::Ref<Engine::Transform> m_followed;
    Tavrin::Tweening::Runtime::TweenHandle m_followTween = Tavrin::Tweening::Runtime::TweenHandle::Empty();
    Tavrin::Tweening::Runtime::TweenHandle m_rigTween = Tavrin::Tweening::Runtime::TweenHandle::Empty();
};

} // namespace Game::Scripts::Runtime::Items::Hands
