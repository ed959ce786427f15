#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/BaseTweenData.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Activatable.h"

namespace Engine {
class Transform;
}

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// A wall that slides to a target point when its lever is pulled, a rod stretching behind it. It
// moves in physics steps, so what it pushes is pushed smoothly.
class MovingWall : public Activatable {
public:
    void OnLeverActivate() override;
    // 0 at rest, 1 at the target; the wall stays between them, the rod follows t as it is.
    void SetProgress(float t);

    void OnDisable() override;
    void OnDestroy() override;

    // Authoring from code (the editor's fields).
    void SetTweenData(const Tavrin::Tweening::Runtime::BaseTweenData& data) { _tweenData = data; }
    void SetParts(Engine::Transform* movingPart, Engine::Transform* scalableRod, Engine::Transform* target);
    void SetReferenceScale(Engine::Vector3 scale) { _referenceScale = scale; }
    void SetScaleMult(float mult) { _scaleMult = mult; }

    static void Reflect(Engine::TypeBuilder<MovingWall>& type);

private:
    Tavrin::Tweening::Runtime::BaseTweenData _tweenData = Tavrin::Tweening::Runtime::BaseTweenData::Default();
    Engine::Ref<Engine::Transform> _movingPart;
    Engine::Ref<Engine::Transform> _scalableRod;
    Engine::Ref<Engine::Transform> _targetPosition;
    Engine::Vector3 _referenceScale{1};
    float _scaleMult = 2;
    /// Editor preview only.
    float _debugProgress = 0;

    Tavrin::Tweening::Runtime::TweenHandle m_tween = Tavrin::Tweening::Runtime::TweenHandle::Empty();
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
