/*
 * Carries the drone from idle floating to its exit. A finite rope or the player's revival sets
 * m_hooked and runs the fly-off tween, whose end calls FlyOff; that sets m_flyingOff and starts a
 * timer. OnPhysicsStep moves the drone only while both flags hold, and the timer's end clears
 * m_hooked, which stops it. A kamikaze can end earlier: RBHook passes on a collision of the
 * explosion body, and OnHookCollision sets off a grenade and destroys the drone.
 */
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Drone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweeningExtentions.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/TemplateCopy.h"
#include "Game/Scripts/Runtime/Characters/CollidersIgnorer.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Damage/Team.h"
#include "Game/Scripts/Runtime/Extenstions.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/IWorldTargetTutorial.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

using ExtendedCharacters::Glider::Grenade;
using Tavrin::Tweening::Runtime::Timer;
using Tavrin::Tweening::Runtime::TweeningExtentions;
using Tavrin::Tweening::Runtime::UpdateType;

namespace {
// Below this length a rope direction counts as zero, which avoids dividing by nearly nothing.
constexpr float kMinLength = 1e-5f;
}

ENGINE_REFLECT(Drone::FlyOutType) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.Drone.FlyOutType")
        .Value("FlyUp", Drone::FlyOutType::FlyUp)
        .Value("Kamikaze", Drone::FlyOutType::Kamikaze);
}

void Drone::FlyValues::Reflect(Engine::TypeBuilder<FlyValues>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.Drone.FlyValues")
        .Field("FlyOffDuration", &FlyValues::FlyOffDuration)
        .Field("FlyOffMaxSpeed", &FlyValues::FlyOffMaxSpeed)
        .Field("FlyOffAcceleration", &FlyValues::FlyOffAcceleration);
}
ENGINE_REFLECT_MEMBER(Drone::FlyValues);

void Drone::RBHook::Reflect(Engine::TypeBuilder<RBHook>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.Drone.RBHook")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(Drone::RBHook);

void Drone::RBHook::OnCollisionEnter(const Engine::Collision& collision) {
    // The drone is read through a Ref, so a collision reported after the drone is gone is dropped.
    if (Drone* drone = m_drone.Get()) {
        drone->OnHookCollision(collision);
    }
}

// Lists the authored fields, those with a leading underscore; the m_ fields are run state and stay
// out.
void Drone::Reflect(Engine::TypeBuilder<Drone>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.Drone")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Implements<IRopeAgentProvider>()
        .Implements<IRopeAgent>()
        .Implements<ILevelActor>()
        .Implements<IDamagable>()
        .Implements<IDamagableProvider>()
        .Field("_connectionConfig", &Drone::_connectionConfig)
        .Field("_tutorial", &Drone::_tutorial)
        .Field("_activationSound", &Drone::_activationSound)
        .Field("_flyOutType", &Drone::_flyOutType)
        .Field("_dynamicFlyOutType", &Drone::_dynamicFlyOutType)
        .Field("_upFlyValues", &Drone::_upFlyValues)
        .Field("_kamikazeFlyValues", &Drone::_kamikazeFlyValues)
        .Field("_flyOffTween", &Drone::_flyOffTween)
        .Field("_damage", &Drone::_damage)
        .Field("_team", &Drone::_team)
        .Field("_explosionRigidbody", &Drone::_explosionRigidbody)
        .Field("_grenadePrefab", &Drone::_grenadePrefab)
        .Field("_floatingModel", &Drone::_floatingModel)
        .Field("_floatingSpeed", &Drone::_floatingSpeed)
        .Field("_floatingRadius", &Drone::_floatingRadius)
        .Field("_floatingRotationAmplitude", &Drone::_floatingRotationAmplitude)
        .Field("_floatingDegrees", &Drone::_floatingDegrees);
}
ENGINE_REFLECT_MEMBER(Drone);

Drone::Drone() = default;
Drone::~Drone() = default;

Engine::Vector3 Drone::GetDamagablePosition() const {
    return GetTransform().Position();
}

// Skips references whose collider is gone, so callers get no null entries. The pointers are meant
// for immediate use, and the list is built anew on each call.
std::vector<Engine::Collider*> Drone::LiveColliders() const {
    std::vector<Engine::Collider*> out;
    for (const Engine::Ref<Engine::Collider>& c : m_colliders) {
        if (Engine::Collider* collider = c.Get()) {
            out.push_back(collider);
        }
    }
    return out;
}

void Drone::OnCreate() {
    // The colliders have to be gathered before the explosion body is set up, because the ignore
    // list below is built from them.
    for (Engine::Collider* collider : GetComponentsInChildren<Engine::Collider>()) {
        m_colliders.emplace_back(collider);
    }
    m_body.Reset(GetComponentInChildren<Engine::Rigidbody>());
    if (Engine::Rigidbody* body = m_body.Get()) {
        body->SetIsKinematic(true);
    }
    if (Engine::Rigidbody* explosion = _explosionRigidbody.Get()) {
        // Drone takes no physics callbacks itself, so this hook on the explosion body's object has
        // to pass them on.
        explosion->Owner().AddComponent<RBHook>()->SetDrone(this);
        auto* ignorer = explosion->Owner().AddComponent<Characters::CollidersIgnorer>();
        const std::vector<Engine::Collider*> own = LiveColliders();
        // OnHookCollision does not look at what was hit, so without this the explosion body could
        // set the drone off by touching the drone's own colliders.
        ignorer->SetCollidersIgnoreMatrix(own, true);
        // Held kinematic while the drone floats; RegisterRope releases it when a flight is tied
        // on.
        explosion->SetIsKinematic(true);
    }
    if (_dynamicFlyOutType.Enabled && !_dynamicFlyOutType.Value.HasReference()) {
        Engine::Log::Error(fmt::format("{0}: the drone's fly-out type names no model value; {1} is used",
                                       Owner().Name(),
                                       _flyOutType == FlyOutType::Kamikaze ? "Kamikaze" : "FlyUp"));
    }
    // Without a model value the authored type chooses the fly values; left unset they would be zero
    // and the drone would never fly.
    if (!UsesModelType()) {
        ApplyFlyOutType(static_cast<int>(_flyOutType));
    }
}

bool Drone::UsesModelType() const {
    return _dynamicFlyOutType.Enabled && _dynamicFlyOutType.Value.HasReference();
}

void Drone::OnEnable() {
    if (!UsesModelType()) {
        return;
    }
    _dynamicFlyOutType.Value.ValueChanged().Subscribe(this,
                                                      [this](int, int value) { ApplyFlyOutType(value); });
    m_subscribedToType = true;
    // Subscribing reports only later changes, so the current value is applied by hand. This also
    // catches up with changes made while the drone was disabled.
    ApplyFlyOutType(_dynamicFlyOutType.Value.Value());
}

void Drone::OnDisable() {
    // The flag decides here rather than UsesModelType, so an Unsubscribe always answers a
    // Subscribe that was really made.
    if (m_subscribedToType) {
        _dynamicFlyOutType.Value.ValueChanged().Unsubscribe(this);
        m_subscribedToType = false;
    }
}

void Drone::OnDestroy() {
    if (m_flyOffTimer) {
        m_flyOffTimer->Stop();
    }
    if (m_handle) {
        m_handle->StopIfAlive();
    }
    // The revival event is static and outlives the drone, so its subscription must go even if
    // OnActorDeactivated never came. After a deactivation this call does nothing.
    ListenToRevive(false);
}

void Drone::ApplyFlyOutType(int value) {
    // Once the drone is hooked or has flown, its type is frozen, so a model change cannot swap the
    // direction and speed limits in mid-flight.
    if (m_hooked || m_flyingOff) {
        return;
    }
    // Any number other than Kamikaze's falls back to FlyUp: 1 gives Kamikaze, while 0, 7 and -1
    // all give FlyUp.
    _flyOutType = value == static_cast<int>(FlyOutType::Kamikaze) ? FlyOutType::Kamikaze : FlyOutType::FlyUp;
    m_flyValues = _flyOutType == FlyOutType::Kamikaze ? _kamikazeFlyValues : _upFlyValues;
}

void Drone::SetTutorialShown(bool shown) {
    // The field holds a plain component, so one that does not implement the tutorial interface, or
    // an empty field, is quietly passed over.
    if (auto* tutorial = dynamic_cast<IWorldTargetTutorial*>(_tutorial.Get())) {
        shown ? tutorial->Activate() : tutorial->Deactivate();
    }
}

void Drone::ListenToRevive(bool listen) {
    // Repeated calls with the same value do nothing, so two activations in a row still leave one
    // subscription.
    if (listen == m_subscribedToRevive) {
        return;
    }
    m_subscribedToRevive = listen;
    if (!listen) {
        Characters::Player::sRevived.Unsubscribe(this);
        return;
    }
    Characters::Player::sRevived.Subscribe(this, [this] {
        // A drone already tied, flying or destroyed is on its way out and must not start a second
        // exit.
        if (m_flyingOff || m_hooked || m_destroyed) {
            return;
        }
        // The player came back: the drone leaves.
        _flyOutType = FlyOutType::FlyUp;
        // Set directly, whatever type was authored or comes from the model. No rope is needed,
        // since flying up does not use m_flyDirection.
        m_flyValues = _upFlyValues;
        m_hooked = true;
        PushFlyOffTween();
    });
}

void Drone::OnActorActivated() {
    ListenToRevive(true);
    SetTutorialShown(true);
}

void Drone::OnActorDeactivated() {
    ListenToRevive(false);
}

void Drone::RegisterRope(Rope* rope, const Connection&, const Weapons::ConnectedPoint& connectedPoint, bool) {
    // The rope is remembered, its small mesh spawned and the tutorial hidden for any registration,
    // even one that starts no flight because the drone is already hooked or the connection is not
    // finite.
    m_rope.Reset(rope);
    const RopeSkin* skin = rope ? rope->CurrentSkin() : nullptr;
    StaticRopeMesh* mesh = nullptr;
    Extenstions::TrySpawn(skin ? skin->SmallStaticMesh() : nullptr, connectedPoint, mesh);
    SetTutorialShown(false);
    if (m_hooked || !rope || !rope->IsFiniteConnection()) {
        return;
    }
    const Engine::Vector3 at = GetTransform().Position();
    // Both ends start at the drone itself, so an end whose world point cannot be found has
    // distance zero and sorts last.
    std::array<Engine::Vector3, 2> ends{at, at};
    const Connection& connection = *rope->CurrentConnection();
    const auto points = rope->EnumeratePoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
        Engine::Vector3 p;
        if (points[i]->GetConnectedPoint(connection).OriginalPoint.TryGetWorldPoint(p)) {
            ends[i] = p;
        }
    }
    // Farthest end first. With ends 0.5 and 8 metres away, ends[0] is the one at 8, which is the
    // far anchor rather than the knot on the drone.
    std::sort(ends.begin(), ends.end(), [at](Engine::Vector3 a, Engine::Vector3 b) {
        return glm::length(a - at) > glm::length(b - at);
    });
    const Engine::Vector3 toFarthest = ends[0] - at;
    const float length = glm::length(toFarthest);
    // Makes a unit vector: an offset of (0, 3, 4) has length 5 and gives (0, 0.6, 0.8). If both
    // ends lie on the drone the direction is zero, and a kamikaze then stays in place.
    m_flyDirection = length <= kMinLength ? Engine::Vector3(0) : toFarthest / length;

    // From here on, further ropes, revivals and type changes are turned away until the flight
    // timer ends.
    m_hooked = true;
    if (Engine::Rigidbody* explosion = _explosionRigidbody.Get()) {
        explosion->SetIsKinematic(false);
    }
    PushFlyOffTween();
    if (_activationSound.Enabled) {
        _activationSound.Value.Invoke();
    }
}

void Drone::PushFlyOffTween() {
    Tavrin::Tweening::Runtime::TweenRunnerBase* runner = _flyOffTween.Get();
    if (runner) {
        TweeningExtentions::ConstructTweenAndPush(*runner, m_handle, false);
    }
    // The tween's own timeline cannot be bound in content, so its end starts the flight; without a
    // tween the flight starts at once.
    if (!runner || !m_handle || !m_handle->IsAlive()) {
        FlyOff();
        return;
    }
    Engine::Ref<Drone> self(this);
    // The callback holds a Ref because the tween may finish after the drone is gone. The
    // m_flyingOff check keeps it from restarting the timer when FlyOff was already called from
    // elsewhere.
    m_handle->AddOnCompleteIfAlive([self](auto&) {
        if (Drone* drone = self.Get(); drone && !drone->m_flyingOff) {
            drone->FlyOff();
        }
    });
}

void Drone::FlyOff() {
    m_flyingOff = true;
    // A repeated call drops the running timer, so the duration counts again from the latest call.
    if (m_flyOffTimer) {
        m_flyOffTimer->Stop();
    }
    Engine::Ref<Drone> self(this);
    // The timer runs on Update while the movement runs on physics steps, so the distance flown
    // depends on how many steps fit into the duration.
    m_flyOffTimer = Timer::Create(
        m_flyValues.FlyOffDuration,
        [self](Timer&) {
            if (Drone* drone = self.Get()) {
                drone->OnFlyOffEnded();
            }
        },
        UpdateType::Update);
    m_flyOffTimer->Start();
}

void Drone::OnFlyOffEnded() {
    // Clearing m_hooked stops the movement in OnPhysicsStep. m_flyingOff stays set, so later
    // revivals and type changes are still ignored.
    m_hooked = false;
    // Only the upward flight tears its rope away at the end; a kamikaze keeps its rope until
    // OnHookCollision destroys it.
    if (_flyOutType == FlyOutType::FlyUp) {
        if (Rope* rope = m_rope.Get()) {
            rope->DestroyConnectionAndReturnToPool();
        }
    }
}

void Drone::OnPhysicsStep() {
    if (m_destroyed) {
        return;
    }
    const float step = Engine::Time::FixedDelta();
    if (Engine::Transform* model = _floatingModel.Get()) {
        // Only the model's local pose changes, so the bobbing never adds to the drone's own
        // position. With a radius of 0.3 the model swings between 0.3 below and 0.3 above its
        // parent.
        model->SetLocalPosition({0, std::sin(m_phase) * _floatingRadius, 0});
        model->SetLocalEulerAngles({0, 0, std::sin(m_phase * _floatingRotationAmplitude) * _floatingDegrees});
    }
    // Wrapping at a full turn keeps the phase small without a jump in the bob, since sine repeats
    // there. At the default amplitude of 2 the tilt has made two whole swings by then and meets
    // itself too.
    m_phase = std::fmod(m_phase + step * _floatingSpeed, 2 * std::numbers::pi_v<float>);
    if (!m_hooked || !m_flyingOff) {
        return;
    }
    const Engine::Vector3 direction =
        _flyOutType == FlyOutType::FlyUp ? Engine::Vector3(0, 1, 0) : m_flyDirection;
    Engine::Transform& t = GetTransform();
    // The move uses the speed from before this step's gain. With a step of 0.02 and an
    // acceleration of 10, the first step moves nothing and leaves a speed of 0.2; the second moves
    // 0.004.
    t.SetPosition(t.Position() + direction * step * m_speed);
    m_speed = std::clamp(m_speed + step * m_flyValues.FlyOffAcceleration, 0.0f, m_flyValues.FlyOffMaxSpeed);
}

void Drone::OnHookCollision(const Engine::Collision&) {
    // Several contacts can arrive for one crash, and only the first may explode. A drone that
    // flies up ignores its hits altogether.
    if (m_destroyed || _flyOutType != FlyOutType::Kamikaze) {
        return;
    }
    if (Rope* rope = m_rope.Get()) {
        rope->DestroyConnectionAndReturnToPool();
    }
    // Set before the grenade goes off, so that Dead already answers true during the blast and
    // another collision is turned away.
    m_destroyed = true;
    Owner().SetActive(false);
    const Engine::Vector3 at = GetTransform().Position();
    if (Grenade* prefab = _grenadePrefab.Get()) {
        Grenade* grenade = Tavrin::Pooling::Runtime::CopyOfTemplate(prefab, nullptr);
        grenade->GetTransform().SetPositionAndRotation(at, Engine::IdentityRotation());
        // Damage and ignored colliders must be in place before Explode. The drone names itself as
        // the dealer, which is why its own destruction comes last; without a prefab it vanishes
        // with no blast.
        grenade->SetDamage(Damage(_damage, true, at, this, false));
        const std::vector<Engine::Collider*> own = LiveColliders();
        grenade->SetCollidersIgnoreMatrix(own);
        grenade->Explode();
        Engine::Destroy(&grenade->Owner());
    }
    Engine::Destroy(&Owner());
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
