/*
 * Swings a kinematic glider between two points along a sine and leans it by how far it has moved.
 * OnUpdate ramps m_acceleration up, or down to zero while paused; OnPhysicsStep uses it as a speed
 * to advance m_distance, turns that into a position and calls FloatingStep, which updates the
 * tilt, the rotation and the rider model. Once BecameNonKinematic frees the body, the physics step
 * returns early and the path no longer drives the glider.
 */
#include "Game/Scripts/Runtime/ExtendedCharacters/Glider/Glider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Extenstions.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"
#include "Game/Scripts/Runtime/Rope/Connections/Connection.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"

namespace Game::Scripts::Runtime::ExtendedCharacters::Glider {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// The shortest rotation that turns `from` into `to`.
Engine::Quaternion FromToRotation(Engine::Vector3 from, Engine::Vector3 to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A vector this short has no usable direction, and dividing by its length would blow up, so it
    // counts as no turn. A tilt that cancels world up would give such a vector.
    if (fromLength < 1e-6f || toLength < 1e-6f) {
        return Engine::IdentityRotation();
    }
    return glm::rotation(from / fromLength, to / toLength);
}

} // namespace

void Glider::Reflect(Engine::TypeBuilder<Glider>& type) {
    type.Name("Game.Scripts.Runtime.ExtendedCharacters.Glider.Glider")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_characterMountPoint", &Glider::_characterMountPoint)
        .Field("_yRotationModel", &Glider::_yRotationModel)
        .Field("_pointA", &Glider::_pointA)
        .Field("_pointB", &Glider::_pointB)
        .Field("_accelerationGrowRate", &Glider::_accelerationGrowRate)
        .Field("_accelerationDecreaseRate", &Glider::_accelerationDecreaseRate)
        .Field("_maxAcceleration", &Glider::_maxAcceleration)
        .Field("_connectionConfig", &Glider::_connectionConfig)
        .Field("_moveSpeedCurve", &Glider::_moveSpeedCurve)
        .Field("_startPositionOnPath", &Glider::_startPositionOnPath)
        .Field("_tiltAngleGrowRate", &Glider::_tiltAngleGrowRate)
        .Field("_tiltAngleDecreaceRate", &Glider::_tiltAngleDecreaceRate);
}
ENGINE_REFLECT_MEMBER(Glider);

void Glider::SetPath(Engine::Transform* pointA, Engine::Transform* pointB) {
    _pointA.Reset(pointA);
    _pointB.Reset(pointB);
}

void Glider::SetModels(Engine::Transform* characterMountPoint, Engine::Transform* yRotationModel) {
    _characterMountPoint.Reset(characterMountPoint);
    _yRotationModel.Reset(yRotationModel);
}

void Glider::OnCreate() {
    m_rigidbody.Reset(GetComponent<Engine::Rigidbody>());
}

float Glider::PathLength() const {
    const Engine::Transform* a = _pointA.Get();
    const Engine::Transform* b = _pointB.Get();
    // Zero when either end is missing; the physics step guards its divisions against a zero
    // length.
    return a && b ? glm::distance(a->Position(), b->Position()) : 0.0f;
}

void Glider::OnStart() {
    m_paused = true;
    if (Engine::Rigidbody* body = m_rigidbody.Get()) {
        // OnPhysicsStep moves the glider only while its body is kinematic, so this also switches
        // the swing on.
        body->SetIsKinematic(true);
    }
    m_distance = PathLength() * _startPositionOnPath;
    Engine::Transform& transform = GetTransform();
    if (const Engine::Transform* a = _pointA.Get(), *b = _pointB.Get(); a && b) {
        transform.SetPosition(a->Position() + (b->Position() - a->Position()) * _startPositionOnPath);
    }
    // Taken after the glider is placed, so the jump to its start does not count as motion and tilt
    // it.
    m_lastPosition = transform.Position();
    // A step long enough to settle: no tilt, the rider turned to its heading.
    FloatingStep(1000);
}

void Glider::OnUpdate() {
    const float rate = m_paused ? -_accelerationDecreaseRate : _accelerationGrowRate;
    // The physics step uses this value as a speed. At the default rates it climbs from 0 to 5 in
    // one second and falls back in half a second. The inner max keeps the upper bound from
    // dropping below the lower one, which clamp does not allow.
    m_acceleration =
        std::clamp(m_acceleration + Engine::Time::Delta() * rate, 0.0f, std::max(_maxAcceleration, 0.0f));
}

void Glider::OnPhysicsStep() {
    Engine::Rigidbody* body = m_rigidbody.Get();
    const Engine::Transform* a = _pointA.Get();
    const Engine::Transform* b = _pointB.Get();
    if (!body || !body->IsKinematic() || !a || !b) {
        return;
    }
    const float dt = Engine::Time::FixedDelta();
    const float length = PathLength();
    // A path of zero length reads the curve at 0 instead of dividing by zero.
    const float speedFactor = _moveSpeedCurve.Evaluate(length > 0 ? Clamp01(m_distance / length) : 0.0f);
    const float cycle = 2 * length;
    m_distance += m_acceleration * dt * speedFactor;
    // Keeps the distance within one there-and-back cycle, so it does not grow without end: with a
    // length of 10 the cycle is 20, and 20.5 becomes 0.5.
    m_distance = cycle > 0 ? std::fmod(m_distance, cycle) : 0.0f;
    // fmod keeps the sign of its input, so a curve that dips below zero can leave a negative
    // distance; in a cycle of 20, -1 becomes 19.
    if (m_distance < 0) {
        m_distance += cycle;
    }
    // One full swing from the A side to the B side and back per 2L of travel.
    const float angle = glm::radians((cycle > 0 ? Clamp01(m_distance / cycle) : 0.0f) * 360.0f);
    // The sine's -1 to 1 is mapped to 0 to 1 along the path. With a length of 10, a distance of 0
    // gives the midpoint, 5 gives B, 10 the midpoint again and 15 gives A.
    GetTransform().SetPosition(a->Position() + (b->Position() - a->Position()) * ((std::sin(angle) + 1) / 2));
    FloatingStep(dt);
}

void Glider::FloatingStep(float dt) {
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    m_tilt += (position - m_lastPosition) * _tiltAngleGrowRate * dt;
    // Eases the tilt back towards zero. At the default rate of 6, a step of 0.02 removes 12
    // percent of it. The clamp makes a very long step land on zero instead of overshooting, which
    // is what the call in OnStart relies on.
    m_tilt += (Engine::Vector3(0) - m_tilt) * Clamp01(_tiltAngleDecreaceRate * dt);
    const Engine::Quaternion rotation = transform.Rotation();
    // Normalised because each rotation is built on the last one, and rounding errors would
    // otherwise add up.
    transform.SetRotation(
        glm::normalize(rotation * FromToRotation(transform.Up(), Engine::Vectors::Up + m_tilt)));
    if (Engine::Transform* model = _yRotationModel.Get()) {
        // The rider faces its target heading whatever the glider's own lean.
        const Engine::Quaternion facing = glm::inverse(transform.Rotation()) *
                                          glm::angleAxis(glm::radians(TargetYRotation), Engine::Vectors::Up);
        // Only the Y angle is kept, so the model turns about its parent's Y axis and takes no
        // pitch or roll of its own.
        model->SetLocalEulerAngles({0, Engine::ToEulerDegrees(facing).y, 0});
    }
    m_lastPosition = position;
}

void Glider::MountCharacter(::Character* character) {
    Engine::Transform* mount = _characterMountPoint.Get();
    if (!character || !mount) {
        return;
    }
    Engine::Transform& t = character->GetTransform();
    // The parent is set first, because the zero position and rotation below mean the mount's own
    // pose only once the mount is the parent.
    t.SetParent(mount, true);
    t.SetLocalPosition(Engine::Vector3(0));
    t.SetLocalRotation(Engine::IdentityRotation());
}

void Glider::BecameNonKinematic() {
    // This ends the swing too, since OnPhysicsStep tests the same flag on each call.
    if (Engine::Rigidbody* body = m_rigidbody.Get()) {
        body->SetIsKinematic(false);
    }
}

void Glider::RegisterRope(Game::Scripts::Runtime::Rope* rope,
                          const Game::Scripts::Runtime::Connection& connection,
                          const Game::Scripts::Runtime::Weapons::ConnectedPoint& point, bool) {
    const RopeSkin* skin = rope ? rope->CurrentSkin() : nullptr;
    StaticRopeMesh* mesh = nullptr;
    Extenstions::TrySpawn(skin ? skin->SmallStaticMesh() : nullptr, point, mesh);
    // The mesh is tried for any connection, but listeners hear only of finite ones.
    if (connection.IsFinite()) {
        RopeConntected.Raise(connection);
    }
}

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Glider
