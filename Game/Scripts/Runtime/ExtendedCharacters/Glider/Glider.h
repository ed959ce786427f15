#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Curves/AnimationCurve.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgentProvider.h"

class Character;

namespace Engine {
class Rigidbody;
class Transform;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::ExtendedCharacters::Glider {

// A glider that swings back and forth between two points, leaning into its motion, with a rider
// mounted on it. A rope tied to it at both ends is what knocks its rider off.
class Glider : public Engine::Component,
               public Game::Scripts::Runtime::Level::ILevelActor,
               public Game::Scripts::Runtime::IRopeAgent,
               public Game::Scripts::Runtime::IRopeAgentProvider {
public:
    // A rope tied at both ends, one of them on the glider.
    Tavrin::Core::Runtime::MulticastEvent<const Game::Scripts::Runtime::Connection&> RopeConntected;

    /// Where the rider faces, in degrees about world up.
    float TargetYRotation = 0;

    bool Paused() const { return m_paused; }
    void SetPaused(bool paused) { m_paused = paused; }
    float Acceleration() const { return m_acceleration; }
    float DistanceTravelled() const { return m_distance; }
    Engine::Vector3 Tilt() const { return m_tilt; }
    Engine::Rigidbody* Rigidbody() const { return m_rigidbody.Get(); }
    Engine::Transform* CharacterMountPoint() const { return _characterMountPoint.Get(); }

    // Parents the character to the mount point with a zero local pose.
    void MountCharacter(::Character* character);
    // The glider falls.
    void BecameNonKinematic();

    void OnSectionEnter(Game::Scripts::Runtime::Level::LevelSection&) override {}
    void OnSectionExit(Game::Scripts::Runtime::Level::LevelSection&) override {}
    void OnActorActivated() override { m_paused = false; }
    void OnActorDeactivated() override { m_paused = true; }

    Game::Scripts::Runtime::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(Game::Scripts::Runtime::Rope* rope,
                      const Game::Scripts::Runtime::Connection& connection,
                      const Game::Scripts::Runtime::Weapons::ConnectedPoint& point,
                      bool isNewConnection) override;
    void UnregisterRope(Game::Scripts::Runtime::Rope*, const Game::Scripts::Runtime::Connection&,
                        const Game::Scripts::Runtime::Weapons::ConnectedPoint&) override {}
    Game::Scripts::Runtime::IRopeAgent* GetRopetAgent() override { return this; }

    // Authoring from code (the editor's fields).
    void SetPath(Engine::Transform* pointA, Engine::Transform* pointB);
    void SetModels(Engine::Transform* characterMountPoint, Engine::Transform* yRotationModel);
    void SetMaxAcceleration(float value) { _maxAcceleration = value; }
    void SetMoveSpeedCurve(Engine::AnimationCurve curve) { _moveSpeedCurve = std::move(curve); }
    void SetStartPositionOnPath(float value) { _startPositionOnPath = value; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    static void Reflect(Engine::TypeBuilder<Glider>& type);

private:
    float PathLength() const;
    void FloatingStep(float dt);

    Engine::Ref<Engine::Transform> _characterMountPoint;
    Engine::Ref<Engine::Transform> _yRotationModel;
    Engine::Ref<Engine::Transform> _pointA;
    Engine::Ref<Engine::Transform> _pointB;
    float _accelerationGrowRate = 5;
    float _accelerationDecreaseRate = 10;
    float _maxAcceleration = 5;
    Game::Scripts::Runtime::ConnectionConfig _connectionConfig{false, 0.5f};
    Engine::AnimationCurve _moveSpeedCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    float _startPositionOnPath = 0.5f;
    float _tiltAngleGrowRate = 2;
    float _tiltAngleDecreaceRate = 6;

    Engine::Ref<Engine::Rigidbody> m_rigidbody;
    float m_distance = 0;
    float m_acceleration = 0;
    Engine::Vector3 m_lastPosition{0};
    Engine::Vector3 m_tilt{0};
    bool m_paused = true;
};

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Glider
