#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Signal.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class ParticleSystem;

struct Particle {
    // In the system's simulation space.
    Vector3 position{0};
    Vector3 velocity{0};
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 1;
    Color startColor = Color::White();
    std::uint32_t randomSeed = 0;
    // Euler angles in degrees, for systems that turn each particle in 3D.
    Vector3 rotation3D{0};
};

enum class SimulationSpace { Local, World, Custom };
enum class ParticleStopAction { None, Disable, Destroy, Callback };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
// Where new particles start.
enum class ParticleShapeType { Cone, Sphere, Box, MeshRenderer };

struct ParticleBurst {
    float time = 0;
    int count = 1;
};

// Where a particle hit something: a colliding particle meeting a collider, or a test.
struct ParticleCollisionEvent {
    Vector3 intersection{0};
    Vector3 normal{0, 1, 0};
    Vector3 velocity{0};
};

// Implemented by components told when a system on their object has stopped (stop action Callback).
class IParticleStopListener {
public:
    virtual ~IParticleStopListener() = default;
    virtual void OnParticleSystemStopped(ParticleSystem& system) = 0;
};

// Implemented by components told of particle collisions: on the system's object with the object hit,
// and on the object hit with the system's object.
class IParticleCollisionListener {
public:
    virtual ~IParticleCollisionListener() = default;
    virtual void OnParticleCollision(ParticleSystem& system, SceneObject& other) = 0;
};

// Emits particles over a duration (or looping) at a rate and in bursts, moves them by their velocity
// and gravity and ages them, on scaled time. Child systems follow Play, Stop and Clear by default.
class ParticleSystem : public Component {
public:
    static void Reflect(TypeBuilder<ParticleSystem>& type);

    // Settings.
    float duration = 5;
    bool looping = true;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    Ref<Transform> customSimulationSpace;
    bool playOnCreate = true;
    int maxParticles = 1000;
    ParticleStopAction stopAction = ParticleStopAction::None;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    // Emission cone around the local forward axis, degrees.
    float coneAngle = 25;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    // The renderer particles start on when the shape is MeshRenderer (headless: at its position).
    Ref<Renderer> shapeMeshRenderer;
    // A particle that moves into a collider of these layers (bits) stops there: it dies and the
    // collision is reported as ReportCollision reports it.
    bool collision = false;
    std::uint32_t collisionMask = 0xFFFFFFFFu;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits count particles now, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    bool IsStopped() const { return m_state == State::Stopped; }
    bool IsEmitting() const { return m_state == State::Playing && m_emitting; }
    // Playing, or particles still alive.
    bool IsAlive() const { return m_state == State::Playing || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    // Seconds into the current cycle.
    float Time() const { return m_time; }

    // Copies the live particles into out (resized); returns their number.
    int GetParticles(std::vector<Particle>& out) const;
    const std::vector<Particle>& Particles() const { return m_particles; }
    // Replaces the live particles with the first count of in.
    void SetParticles(const std::vector<Particle>& in, int count);
    // Without allocating: copies the live particles from offset on into out, as many as fit;
    // returns how many were copied.
    int GetParticles(std::span<Particle> out, int offset) const;
    // Writes in over the live particles from offset on (never past the last one); the others stay.
    void SetParticles(std::span<const Particle> in, int offset);
    // A live particle's position in world space.
    Vector3 WorldPosition(const Particle& p) const;

    Signal<> stopped;

    // Collisions this frame.
    void ReportCollision(SceneObject& other, const ParticleCollisionEvent& e);
    int GetCollisionEvents(const SceneObject& other, std::vector<ParticleCollisionEvent>& out) const;
    // Without allocating: the first out.size() of them.
    int GetCollisionEvents(const SceneObject& other, std::span<ParticleCollisionEvent> out) const;

    // Steps by seconds of game time; the rendering system calls it once a frame.
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <typename F>
    void ForChildren(bool withChildren, F&& f);
    void SpawnOne();
    void FinishIfDone();
    // Casts the particle's step from its world position before it; a hit is kept for reporting.
    void Collide(Particle& p, Vector3 from);
    Vector3 WorldDirection(Vector3 v) const;

    State m_state = State::Stopped;
    bool m_emitting = false;
    bool m_started = false;
    float m_time = 0;
    float m_delayLeft = 0;
    float m_emitCarry = 0;
    std::size_t m_nextBurst = 0;
    bool m_wasAlive = false;
    std::vector<Particle> m_particles;
    struct Hit {
        Ref<SceneObject> other;
        ParticleCollisionEvent e;
        std::int64_t frame;
    };
    std::vector<Hit> m_hits;
    // Collisions of this step, reported once the particles have moved (kept to reuse its storage).
    std::vector<Hit> m_stepHits;
};

// The drawing of a particle system's particles.
class ParticleSystemRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<ParticleSystemRenderer>& type);
};

} // namespace Engine
