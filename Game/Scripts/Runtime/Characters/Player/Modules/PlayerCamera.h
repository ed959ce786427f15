#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Ray.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/PointerEvents.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ComponentReferences/ComponentReference.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"

namespace Game::Scripts::Runtime::Characters {

class Player;
class PlayerWeaponController;

// The player's camera pivot: turns toward the current section's enemies, lets a drag offset the
// view, turns the hands toward the aim and looks at the killer while the player is dead.
class PlayerCamera : public CharacterModule, public Level::ILevelActor {
public:
    // One offset axis of the camera rig, turned by dragging within its range.
    class Axis {
    public:
        /// The transform this axis turns.
        Engine::Ref<Engine::Transform> transform;
        /// Limits of the angle (unit: degrees).
        Engine::Vector2 anglesRange{-25, 25};
        /// Set at Init: world up for the y axis, world right for the x axis.
        Engine::Vector3 rotationAxis{0};
        /// Unit: degrees.
        float currentAngle = 0;

        static void Reflect(Engine::TypeBuilder<Axis>& type);
    };

    static void Reflect(Engine::TypeBuilder<PlayerCamera>& type);

    Engine::Transform* Follow() const { return _cameraTargetPivot.Get(); }
    Engine::Transform* LookAt() const { return _lookAt.Get(); }
    bool AdaptiveCameraActive() const { return _adaptiveActive && _useAdaptiveCamera; }
    bool OffsetCameraActive() const { return _offsetActive && _useOffsetCamera; }
    const Axis& XAxis() const { return _xAxis; }
    const Axis& YAxis() const { return _yAxis; }
    const Engine::Ray& AimRay() const { return _aimRay; }

    // ILevelActor: only the activation of the player's section matters to the camera.
    void OnSectionEnter(Level::LevelSection&) override {}
    void OnSectionExit(Level::LevelSection&) override {}
    void OnActorActivated() override { SetActorActive(true); }
    void OnActorDeactivated() override { SetActorActive(false); }

    // Settings, for content built in code.
    void SetRig(Engine::Transform* pivot, Engine::Transform* lookAt, Engine::Camera* camera);
    void SetAxes(Engine::Transform* xAxis, Engine::Transform* yAxis);
    void SetModes(bool useOffsetCamera, bool useAdaptiveCamera);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

protected:
    void Init() override;

private:
    void SetActorActive(bool active);
    void OnPointerDown(const Engine::PointerEventData& data);
    void OnPointerDrag(const Engine::PointerEventData& data);
    void OnPointerUp(const Engine::PointerEventData& data);
    Engine::Ray ScreenRay(Engine::Vector2 position) const;
    void UpdateAxis(Axis& axis, float t);

    /// The pivot the camera rig follows.
    Engine::Ref<Engine::Transform> _cameraTargetPivot;
    /// The point the camera rig looks at.
    Engine::Ref<Engine::Transform> _lookAt;
    Tavrin::MVVM::Runtime::ComponentReference<Engine::Camera> _cameraRef;
    /// How fast the hands turn toward the aim (unit: fraction per second).
    float _handLerpSpeed = 2;
    bool _useOffsetCamera = false;
    /// Degrees per pixel of drag per second.
    float _cameraOffsetSensitivity = 5;
    Axis _xAxis;
    Axis _yAxis;
    float _axisLerpSpeed = 10;
    bool _useAdaptiveCamera = false;
    float _adaptiveCameraLerpSpeed = 2;

    Engine::Vector3 _lookAtLocalPosition{0};
    Engine::Ref<Player> _player;
    Engine::Ref<PlayerWeaponController> _weaponController;
    Engine::Ref<Engine::Camera> _camera;
    bool _adaptiveActive = false;
    bool _offsetActive = false;
    bool _pressed = false;
    Engine::Ray _pointerRay;
    Engine::Ray _aimRay;
    // The aim panel's pointer events, heard while enabled.
    Engine::ScopedConnections m_pointer;
};

} // namespace Game::Scripts::Runtime::Characters
