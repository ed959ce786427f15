#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Curves/AnimationCurve.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ComponentReferences/ComponentReference.h"

namespace Tavrin::Components::Runtime {

// Pulls the particles of its system towards a target over their lifetime, the target optionally
// carried from one camera's view into another's (a key dropped in the world flying to a counter on
// the interface).
class ParticlesTargetFollow : public Engine::Component {
public:
    enum class OverrideType : std::int32_t {
        None = 0,
        Scripted = 1,
        CameraToCamera = 2,
        CameraProjection = 3
    };
    // Given the target, which a scripted source may leave unset.
    using TargetPositionOverride = std::function<Engine::Vector3(Engine::Transform* target)>;

    static constexpr int MAX_PARTICLES_COUNT = 512;

    void OnEnable() override;
    void OnLateUpdate() override;

    Engine::Transform* Target() const { return _target.Reference(); }
    void SetTarget(Engine::Transform* target) { _target.SetDirectReference(target); }
    Engine::Camera* CameraA() const { return _cameraA.Reference(); }
    void SetCameraA(Engine::Camera* camera) { _cameraA.SetDirectReference(camera); }
    Engine::Camera* CameraB() const { return _cameraB.Reference(); }
    void SetCameraB(Engine::Camera* camera) { _cameraB.SetDirectReference(camera); }
    int MaxParticlesCount() const { return _maxParticlesCount; }
    void SetMaxParticlesCount(int count);
    const Engine::AnimationCurve& PositionOverLifetime() const { return _positionOverLifetime; }
    void SetPositionOverLifetime(Engine::AnimationCurve curve) { _positionOverLifetime = std::move(curve); }
    Engine::ParticleSystem* TargetedParticleSystem() const { return _targetedParticleSystem.Get(); }
    Engine::ParticleSystem* LinkedParticleSystem() const { return _linkedParticleSystem.Get(); }
    void SetLinkedParticleSystem(Engine::ParticleSystem* system) { _linkedParticleSystem.Reset(system); }
    const TargetPositionOverride& PositionOverride() const { return _positionOverride; }
    // A function makes the override Scripted, none makes it None.
    void SetPositionOverride(TargetPositionOverride function);
    OverrideType PositionOverrideType() const { return _positionOverrideType; }
    void SetPositionOverrideType(OverrideType type) { _positionOverrideType = type; }
    bool KeepProjectionDistance() const { return _keepProjectionDistance; }
    void SetKeepProjectionDistance(bool keep) { _keepProjectionDistance = keep; }
    std::size_t BufferSize() const { return _particles.size(); }
    std::size_t LinkedBufferSize() const { return _linkedParticles.size(); }

    bool HasValidPositionSource() const;
    // The target's world position after the override; a null-reference error when the source is
    // missing what it needs.
    Engine::Vector3 FinalTargetPosition() const;

    void Play();
    void Play(int count);

    // The point of camera B's view where worldPos shows in camera A's, at the same depth.
    static Engine::Vector3 ConvertWorldPositionBetweenCameras(Engine::Vector3 worldPos,
                                                              const Engine::Camera& cameraA,
                                                              const Engine::Camera& cameraB);
    // The same point, but on camera B's plane through projectionDistanceSource.
    static Engine::Vector3 ConvertWorldPositionBetweenCameras(Engine::Vector3 worldPos,
                                                              const Engine::Camera& cameraA,
                                                              const Engine::Camera& cameraB,
                                                              Engine::Vector3 projectionDistanceSource);

    static void Reflect(Engine::TypeBuilder<ParticlesTargetFollow>& type);

private:
    void AllocateBuffers();
    Engine::Vector3 InSimulationSpace(Engine::Vector3 world) const;

    MVVM::Runtime::ComponentReference<Engine::Transform> _target;
    OverrideType _positionOverrideType = OverrideType::None;
    MVVM::Runtime::ComponentReference<Engine::Camera> _cameraA;
    MVVM::Runtime::ComponentReference<Engine::Camera> _cameraB;
    bool _keepProjectionDistance = false;
    int _maxParticlesCount = 50;
    Engine::AnimationCurve _positionOverLifetime = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    /// Linked particles will follow positions for targeted particle system.
    Engine::Ref<Engine::ParticleSystem> _linkedParticleSystem;
    Engine::Ref<Engine::ParticleSystem> _targetedParticleSystem;
    std::vector<Engine::Particle> _particles;
    std::vector<Engine::Particle> _linkedParticles;
    TargetPositionOverride _positionOverride;
};

} // namespace Tavrin::Components::Runtime
