/*
 * Pulls live particles towards a target point by a share that a curve over their lifetime sets.
 * OnEnable binds the particle system and sizes two scratch buffers; OnLateUpdate then copies the
 * live particles out, moves them and writes them back. The point comes from the target's position,
 * a scripted function or a projection through cameras, and is first converted to the system's
 * simulation space. A linked second system, when set, takes over positions and remaining lifetimes
 * index by index.
 */
#include "Framework/2_Modules/Dependant/Components/Runtime/Particles/ParticlesTargetFollow.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Exceptions.h"
#include "Engine/Scene/Transform.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/SingleExt.h"

namespace Tavrin::Components::Runtime {

ENGINE_REFLECT(ParticlesTargetFollow::OverrideType) {
    using T = ParticlesTargetFollow::OverrideType;
    type.Name("Tavrin.Components.Runtime.ParticlesTargetFollow.OverrideType")
        .Module("Tavrin.Components.Runtime")
        .Value("None", T::None)
        .Value("Scripted", T::Scripted)
        .Value("CameraToCamera", T::CameraToCamera)
        .Value("CameraProjection", T::CameraProjection);
}

void ParticlesTargetFollow::Reflect(Engine::TypeBuilder<ParticlesTargetFollow>& type) {
    type.Name("Tavrin.Components.Runtime.ParticlesTargetFollow")
        .Module("Tavrin.Components.Runtime")
        .Base<Engine::Component>()
        .Requires<Engine::ParticleSystem>()
        .Field("_target", &ParticlesTargetFollow::_target)
        .Field("_positionOverrideType", &ParticlesTargetFollow::_positionOverrideType)
        .Field("_cameraA", &ParticlesTargetFollow::_cameraA)
        .Field("_cameraB", &ParticlesTargetFollow::_cameraB)
        .Field("_keepProjectionDistance", &ParticlesTargetFollow::_keepProjectionDistance)
        .Field("_maxParticlesCount", &ParticlesTargetFollow::_maxParticlesCount)
        .Field("_positionOverLifetime", &ParticlesTargetFollow::_positionOverLifetime)
        .Field("_linkedParticleSystem", &ParticlesTargetFollow::_linkedParticleSystem)
        .Field("_targetedParticleSystem", &ParticlesTargetFollow::_targetedParticleSystem);
}
ENGINE_REFLECT_MEMBER(ParticlesTargetFollow);

void ParticlesTargetFollow::OnEnable() {
    _targetedParticleSystem.Reset(GetComponent<Engine::ParticleSystem>());
    AllocateBuffers();
}

// Sizes both buffers alike, and reassigns one only when its size is wrong. Old contents may be
// lost, since OnLateUpdate refills the buffers before it reads them.
void ParticlesTargetFollow::AllocateBuffers() {
    // Content may hold any number; the buffers never exceed the fixed bound.
    _maxParticlesCount = std::clamp(_maxParticlesCount, 0, MAX_PARTICLES_COUNT);
    const auto size = static_cast<std::size_t>(_maxParticlesCount);
    if (_particles.size() != size) {
        _particles.assign(size, Engine::Particle{});
    }
    if (_linkedParticles.size() != size) {
        _linkedParticles.assign(size, Engine::Particle{});
    }
}

void ParticlesTargetFollow::SetMaxParticlesCount(int count) {
    count = std::clamp(count, 0, MAX_PARTICLES_COUNT);
    if (count == _maxParticlesCount) {
        return;
    }
    _maxParticlesCount = count;
    AllocateBuffers();
}

void ParticlesTargetFollow::SetPositionOverride(TargetPositionOverride function) {
    // The type is chosen before the move, which leaves function unspecified. An empty function
    // goes back to None, also from a camera mode.
    _positionOverrideType = function ? OverrideType::Scripted : OverrideType::None;
    _positionOverride = std::move(function);
}

// Mirrors the demands of FinalTargetPosition, so that OnLateUpdate can skip the frame where that
// method would throw. A new override type needs a case in both.
bool ParticlesTargetFollow::HasValidPositionSource() const {
    switch (_positionOverrideType) {
    case OverrideType::None:
        return Target() != nullptr;
    case OverrideType::Scripted:
        return static_cast<bool>(_positionOverride);
    case OverrideType::CameraToCamera:
        return CameraA() && CameraB() && Target();
    case OverrideType::CameraProjection:
        return CameraB() && Target();
    }
    return false;
}

Engine::Vector3 ParticlesTargetFollow::FinalTargetPosition() const {
    // Scripted mode comes before the target check because the function may work without a target;
    // it then receives null.
    if (_positionOverrideType == OverrideType::Scripted) {
        if (!_positionOverride) {
            throw Engine::NullReferenceError();
        }
        return _positionOverride(Target());
    }
    Engine::Transform* target = Target();
    if (!target) {
        throw Engine::NullReferenceError();
    }
    const auto camera = [](Engine::Camera* c) -> Engine::Camera& {
        if (!c) {
            throw Engine::NullReferenceError();
        }
        return *c;
    };
    switch (_positionOverrideType) {
    case OverrideType::None:
    case OverrideType::Scripted:
        return target->Position();
    case OverrideType::CameraToCamera:
        if (_keepProjectionDistance) {
            return ConvertWorldPositionBetweenCameras(target->Position(), camera(CameraA()),
                                                      camera(CameraB()), GetTransform().Position());
        }
        return ConvertWorldPositionBetweenCameras(target->Position(), camera(CameraA()), camera(CameraB()));
    case OverrideType::CameraProjection:
        // Camera B serves both steps, so the target slides along B's line of sight onto the plane
        // through this object.
        return ConvertWorldPositionBetweenCameras(target->Position(), camera(CameraB()), camera(CameraB()),
                                                  GetTransform().Position());
    }
    return target->Position();
}

Engine::Vector3 ParticlesTargetFollow::ConvertWorldPositionBetweenCameras(Engine::Vector3 worldPos,
                                                                          const Engine::Camera& cameraA,
                                                                          const Engine::Camera& cameraB) {
    // The viewport is the common ground: the result appears at the same place in camera B's view
    // as worldPos does in camera A's.
    return cameraB.ViewportToWorldPoint(cameraA.WorldToViewportPoint(worldPos));
}

Engine::Vector3 ParticlesTargetFollow::ConvertWorldPositionBetweenCameras(
    Engine::Vector3 worldPos, const Engine::Camera& cameraA, const Engine::Camera& cameraB,
    Engine::Vector3 projectionDistanceSource) {
    const Engine::Ray ray = cameraB.ViewportPointToRay(cameraA.WorldToViewportPoint(worldPos));
    // Intersects the view ray with the plane that faces camera B and passes through
    // projectionDistanceSource. With the ray starting at (0, 0, 0) along (0.6, 0, 0.8), B looking
    // along +z and the source at z = 10, normal is (0, 0, -1), dot is -0.8, distance is -10 / -0.8
    // = 12.5 and the result is (7.5, 0, 10).
    const Engine::Vector3 normal = -cameraB.GetTransform().Forward();
    const float dot = glm::dot(normal, ray.direction);
    // A ray parallel to the plane never meets it, and the division below would have no usable
    // result, so the ray's origin is returned.
    if (Core::Runtime::SingleExt::IsZero(dot)) {
        return ray.origin;
    }
    const float distance = glm::dot(projectionDistanceSource - ray.origin, normal) / dot;
    return ray.origin + ray.direction * distance;
}

// Puts the target into the space the particle positions are stored in. Needs a live
// _targetedParticleSystem, which OnLateUpdate checks first. A Custom system without a transform is
// treated as World.
Engine::Vector3 ParticlesTargetFollow::InSimulationSpace(Engine::Vector3 world) const {
    const Engine::ParticleSystem& system = *_targetedParticleSystem.Get();
    switch (system.simulationSpace) {
    case Engine::SimulationSpace::Custom:
        return system.customSimulationSpace ? system.customSimulationSpace->InverseTransformPoint(world)
                                            : world;
    case Engine::SimulationSpace::Local:
        return GetTransform().InverseTransformPoint(world);
    case Engine::SimulationSpace::World:
        return world;
    }
    return world;
}

void ParticlesTargetFollow::OnLateUpdate() {
    Engine::ParticleSystem* targeted = _targetedParticleSystem.Get();
    if (!targeted || targeted->ParticleCount() == 0 || !HasValidPositionSource()) {
        return;
    }
    const Engine::Vector3 target = InSimulationSpace(FinalTargetPosition());

    const auto read = [](const Engine::ParticleSystem& system, std::vector<Engine::Particle>& buffer) {
        const std::vector<Engine::Particle>& live = system.Particles();
        const std::size_t n = std::min(live.size(), buffer.size());
        std::copy_n(live.begin(), n, buffer.begin());
        return n;
    };
    const std::size_t count = read(*targeted, _particles);
    Engine::ParticleSystem* linked = _linkedParticleSystem.Get();
    const std::size_t linkedCount = linked ? read(*linked, _linkedParticles) : 0;

    for (std::size_t i = 0; i < count; ++i) {
        // t runs from 0 at birth to 1 at the end: a lifetime of 4 with 1 remaining gives 0.75.
        Engine::Particle& p = _particles[i];
        // A particle made without lifetime is at its end.
        const float t =
            p.startLifetime > 0 ? (p.startLifetime - p.remainingLifetime) / p.startLifetime : 1.0f;
        const float curve = std::clamp(_positionOverLifetime.Evaluate(t), 0.0f, 1.0f);
        // The clamped curve keeps w between 0 and 1 for a non-negative lifetime, so a particle
        // never overshoots. The exponent holds long-lived particles back: a curve value of 0.5
        // gives 0.125 for a lifetime of 1 and about 0.016 for 2, while a lifetime of 0 gives 1 and
        // puts the particle on the target at once.
        const float w = std::pow(curve, p.startLifetime * 3.0f);
        // The share applies to the distance still left, frame after frame: with w at 0.25 and a
        // target 8 away, the steps are 2 and then 1.5.
        p.position += (target - p.position) * w;
        if (linked && i < linkedCount) {
            _linkedParticles[i].position = p.position;
            _linkedParticles[i].remainingLifetime = p.remainingLifetime;
        }
    }
    targeted->SetParticles(_particles, static_cast<int>(count));
    if (linked) {
        // Just the paired entries go back: 3 targeted and 5 linked particles give a count of 3.
        linked->SetParticles(_linkedParticles, static_cast<int>(std::min(count, linkedCount)));
    }
}

void ParticlesTargetFollow::Play() {
    if (Engine::ParticleSystem* system = _targetedParticleSystem.Get()) {
        system->Play();
    }
}

// Emits through the bound system instead of starting playback; like the overload above, it does
// nothing while no system is bound.
void ParticlesTargetFollow::Play(int count) {
    if (Engine::ParticleSystem* system = _targetedParticleSystem.Get()) {
        system->Emit(count);
    }
}

} // namespace Tavrin::Components::Runtime
