/*
 * Drives the player's camera rig and the aim of the hands. The pointer handlers turn nothing
 * themselves: they store the touch ray, the pressed flag and the two offset angles, and OnUpdate
 * reads these to ease the pivot, the axes and the hand toward their targets. Section activation
 * switches enemy facing and drag offset together, and each also needs its own mode setting. Init
 * caches the camera, the sibling modules and the resting look-at position that the update relies
 * on.
 */
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerCamera.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ModuleMath.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerWeaponController.h"
#include "Game/Scripts/Runtime/Items/Hands/HandItemComponent.h"
#include "Game/Scripts/Runtime/Level/Events/SectionsManagerEvents.h"
#include "Game/Scripts/Runtime/UI/AimInputPanel.h"

namespace Game::Scripts::Runtime::Characters {

namespace ModuleMath = Tavrin::Tweening::Runtime::ModuleMath;
using UI::AimInputPanel;

void PlayerCamera::Axis::Reflect(Engine::TypeBuilder<Axis>& type) {
    type.Name("Game.Scripts.Runtime.Characters.PlayerCamera.Axis")
        .Module("Game.Scripts.Runtime")
        .Field("transform", &Axis::transform)
        .Field("anglesRange", &Axis::anglesRange)
        .Field("rotationAxis", &Axis::rotationAxis)
        .Field("currentAngle", &Axis::currentAngle);
}
ENGINE_REFLECT_MEMBER(PlayerCamera::Axis);

void PlayerCamera::Reflect(Engine::TypeBuilder<PlayerCamera>& type) {
    type.Name("Game.Scripts.Runtime.Characters.PlayerCamera")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_cameraTargetPivot", &PlayerCamera::_cameraTargetPivot)
        .Field("_lookAt", &PlayerCamera::_lookAt)
        .Field("_cameraRef", &PlayerCamera::_cameraRef)
        .Field("_handLerpSpeed", &PlayerCamera::_handLerpSpeed)
        .Field("_useOffsetCamera", &PlayerCamera::_useOffsetCamera)
        .Field("_cameraOffsetSensitivity", &PlayerCamera::_cameraOffsetSensitivity)
        .Field("_xAxis", &PlayerCamera::_xAxis)
        .Field("_yAxis", &PlayerCamera::_yAxis)
        .Field("_axisLerpSpeed", &PlayerCamera::_axisLerpSpeed)
        .Field("_useAdaptiveCamera", &PlayerCamera::_useAdaptiveCamera)
        .Field("_adaptiveCameraLerpSpeed", &PlayerCamera::_adaptiveCameraLerpSpeed);
}
ENGINE_REFLECT_MEMBER(PlayerCamera);

// Belongs before Init, which caches both the camera and the resting position of the look-at point.
// A rig set later would still cast its rays through the camera cached earlier.
void PlayerCamera::SetRig(Engine::Transform* pivot, Engine::Transform* lookAt, Engine::Camera* camera) {
    _cameraTargetPivot.Reset(pivot);
    _lookAt.Reset(lookAt);
    _cameraRef.SetDirectReference(camera);
}

void PlayerCamera::SetAxes(Engine::Transform* xAxis, Engine::Transform* yAxis) {
    _xAxis.transform.Reset(xAxis);
    _yAxis.transform.Reset(yAxis);
}

void PlayerCamera::SetModes(bool useOffsetCamera, bool useAdaptiveCamera) {
    _useOffsetCamera = useOffsetCamera;
    _useAdaptiveCamera = useAdaptiveCamera;
}

void PlayerCamera::Init() {
    if (Character* owner = Owner()) {
        _weaponController.Reset(owner->Modules().Get<PlayerWeaponController>());
        _player.Reset(owner->Modules().Get<Player>());
    }
    _camera.Reset(_cameraRef.Reference());
    // Written over any value the reflected field held before.
    _yAxis.rotationAxis = Engine::Vectors::Up;
    _xAxis.rotationAxis = Engine::Vectors::Right;
    if (Engine::Transform* lookAt = _lookAt.Get()) {
        _lookAtLocalPosition = lookAt->LocalPosition();
    }
}

void PlayerCamera::OnEnable() {
    m_pointer += AimInputPanel::PointerDown.Connect<&PlayerCamera::OnPointerDown>(this);
    m_pointer += AimInputPanel::PointerDrag.Connect<&PlayerCamera::OnPointerDrag>(this);
    m_pointer += AimInputPanel::PointerUp.Connect<&PlayerCamera::OnPointerUp>(this);
}

// OnEnable appends to this same container, so without the clear a second enable would add another
// set of handlers and each drag would count twice.
void PlayerCamera::OnDisable() {
    m_pointer.Clear();
}

// Zeroing the angles on both changes keeps an old drag from coming back at the next activation.
// The axis transforms do not snap: UpdateAxis eases them back over the following frames.
void PlayerCamera::SetActorActive(bool active) {
    _adaptiveActive = active;
    _offsetActive = active;
    _xAxis.currentAngle = 0;
    _yAxis.currentAngle = 0;
}

// Without a camera the last pointer ray is returned, so the callers, which store the result in
// _pointerRay, simply keep the aim they had.
Engine::Ray PlayerCamera::ScreenRay(Engine::Vector2 position) const {
    Engine::Camera* camera = _camera.Get();
    return camera ? camera->ScreenPointToRay({position, 0}) : _pointerRay;
}

void PlayerCamera::OnPointerDown(const Engine::PointerEventData& data) {
    _pointerRay = ScreenRay(data.position);
    _pressed = true;
}

void PlayerCamera::OnPointerUp(const Engine::PointerEventData&) {
    _pressed = false;
}

void PlayerCamera::OnPointerDrag(const Engine::PointerEventData& data) {
    _pointerRay = ScreenRay(data.position);
    // The ray is already updated at this point, so the aim follows the finger even while the
    // offset is inactive. Only the view angles are held back.
    if (!_offsetActive) {
        return;
    }
    // With the default sensitivity of 5 and a frame of 0.02 s the step is 0.1, so a drag of 30
    // pixels adds 3 degrees.
    const float step = Engine::Time::Delta() * _cameraOffsetSensitivity;
    _yAxis.currentAngle =
        glm::clamp(_yAxis.currentAngle + data.delta.x * step, _yAxis.anglesRange.x, _yAxis.anglesRange.y);
    // The sign is opposite to the y axis: a positive vertical delta lowers the angle. From -24, a
    // change of -3 stops at -25 with the default range.
    _xAxis.currentAngle =
        glm::clamp(_xAxis.currentAngle - data.delta.y * step, _xAxis.anglesRange.x, _xAxis.anglesRange.y);
}

void PlayerCamera::UpdateAxis(Axis& axis, float t) {
    Engine::Transform* transform = axis.transform.Get();
    if (!transform) {
        return;
    }
    // While the offset is off the target is no rotation at all, whatever angle is stored, so the
    // axis returns to rest.
    const Engine::Quaternion target = OffsetCameraActive()
                                          ? glm::angleAxis(glm::radians(axis.currentAngle), axis.rotationAxis)
                                          : Engine::IdentityRotation();
    // The interpolation does not limit its factor, so the clamp prevents overshoot on long frames.
    // At the default speed of 10, a frame of 0.016 s covers 0.16 of the remaining turn, and one of
    // 0.2 s gives 2, cut to 1, which lands exactly on the target.
    transform->SetLocalRotation(
        ModuleMath::LerpUnclamped(transform->LocalRotation(), target, glm::clamp(t, 0.0f, 1.0f)));
}

void PlayerCamera::OnUpdate() {
    const float dt = Engine::Time::Delta();
    if (Engine::Transform* pivot = _cameraTargetPivot.Get()) {
        // The character's own rotation is the fallback, used when enemy facing is off or the
        // direction to the enemies is too short.
        Engine::Quaternion target = GetTransform().Rotation();
        if (AdaptiveCameraActive()) {
            const Engine::Vector3 toward =
                Level::SectionsManagerEvents::CurrentSectionEnemiesBounds().center - pivot->Position();
            // A direction of almost zero length defines no rotation, which happens when the pivot
            // sits at the center of the bounds.
            if (glm::length(toward) > 1e-5f) {
                target = Engine::LookRotation(toward);
            }
        }
        pivot->SetRotation(ModuleMath::SlerpUnclamped(pivot->Rotation(), target,
                                                      glm::clamp(_adaptiveCameraLerpSpeed * dt, 0.0f, 1.0f)));
    }
    UpdateAxis(_xAxis, _axisLerpSpeed * dt);
    UpdateAxis(_yAxis, _axisLerpSpeed * dt);

    // A held finger sets the aim, otherwise it is the middle of the view. With neither a press nor
    // a camera, the previous aim ray stays.
    if (_pressed) {
        _aimRay = _pointerRay;
    } else if (Engine::Camera* camera = _camera.Get()) {
        _aimRay = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    }
    if (PlayerWeaponController* weapons = _weaponController.Get()) {
        if (HandItemComponent* hand = weapons->CurrentHand()) {
            if (Engine::Transform* aiming = hand->AimingAxis()) {
                aiming->SetRotation(ModuleMath::SlerpUnclamped(aiming->Rotation(),
                                                               Engine::LookRotation(_aimRay.direction),
                                                               glm::clamp(_handLerpSpeed * dt, 0.0f, 1.0f)));
            }
        }
    }

    if (Engine::Transform* lookAt = _lookAt.Get()) {
        Player* player = _player.Get();
        // The killer may have been destroyed since the fatal hit.
        IDamagable* killer = player && player->Dead() ? player->LiveDeathDealer() : nullptr;
        if (killer) {
            lookAt->SetPosition(killer->GetDamagablePosition());
        } else if (Engine::Transform* parent = lookAt->Parent()) {
            // The resting position is stored in the parent's space, so it is converted to world
            // space each frame. This also brings the point back once there is no killer to look
            // at.
            lookAt->SetPosition(parent->TransformPoint(_lookAtLocalPosition));
        } else {
            // Without a parent, local and world positions are the same.
            lookAt->SetPosition(_lookAtLocalPosition);
        }
    }
}

} // namespace Game::Scripts::Runtime::Characters
