/*
 * Runs particle systems on the CPU: playback state, emission, motion, collision and the notices
 * sent when a system ends. Play arms the timers, and Simulate then moves and ages the live
 * particles, reports their hits, emits new ones and lets FinishIfDone decide whether the run is
 * over. Positions and velocities are kept in the chosen simulation space, so spawning, gravity and
 * collision each convert to or from world space. Stop only changes state; the stopped signal and
 * the stop action wait for a later Simulate that finds no particles left.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Rendering/RenderingSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

ENGINE_REFLECT(SimulationSpace) {
    type.Name("Engine.SimulationSpace")
        .Value("Local", SimulationSpace::Local)
        .Value("World", SimulationSpace::World)
        .Value("Custom", SimulationSpace::Custom);
}
ENGINE_REFLECT(ParticleStopAction) {
    type.Name("Engine.ParticleStopAction")
        .Value("None", ParticleStopAction::None)
        .Value("Disable", ParticleStopAction::Disable)
        .Value("Destroy", ParticleStopAction::Destroy)
        .Value("Callback", ParticleStopAction::Callback);
}
ENGINE_REFLECT(ParticleBurst) {
    type.Name("Engine.ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count);
}

// Registers the settings only. Playback state such as m_time, the emission carry and the live
// particles is left out.
void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& type) {
    type.Name("Engine.ParticleSystem")
        .Module("Engine")
        .Base<Component>()
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("customSimulationSpace", &ParticleSystem::customSimulationSpace)
        .Field("playOnCreate", &ParticleSystem::playOnCreate)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("shapeType", &ParticleSystem::shapeType)
        .Field("shapeMeshRenderer", &ParticleSystem::shapeMeshRenderer)
        .Field("collision", &ParticleSystem::collision)
        .Field("collisionMask", &ParticleSystem::collisionMask);
}

ENGINE_REFLECT(ParticleShapeType) {
    type.Name("Engine.ParticleShapeType")
        .Module("Engine")
        .Value("Cone", ParticleShapeType::Cone)
        .Value("Sphere", ParticleShapeType::Sphere)
        .Value("Box", ParticleShapeType::Box)
        .Value("MeshRenderer", ParticleShapeType::MeshRenderer);
}
ENGINE_REFLECT_MEMBER(ParticleSystem);

void ParticleSystemRenderer::Reflect(TypeBuilder<ParticleSystemRenderer>& type) {
    type.Name("Engine.ParticleSystemRenderer").Module("Engine").Base<Renderer>();
}
ENGINE_REFLECT_MEMBER(ParticleSystemRenderer);

void ParticleSystem::OnEnable() {
    Runtime::Current().System<RenderingSystem>().Register(this);
    if (playOnCreate) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Runtime::Current().System<RenderingSystem>().Unregister(this);
}

// Applies f to this system first, then to the others below it; the search can return this system
// too, so it is skipped there to avoid a second call.
template <typename F>
void ParticleSystem::ForChildren(bool withChildren, F&& f) {
    f(*this);
    if (!withChildren) {
        return;
    }
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) {
        if (p != this) {
            f(*p);
        }
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForChildren(withChildren, [](ParticleSystem& p) {
        // Resuming keeps the time, delay, carry and next burst, so the cycle goes on where it was
        // paused.
        if (p.m_state == State::Paused) {
            p.m_state = State::Playing;
            return;
        }
        if (p.m_state == State::Playing) {
            return;
        }
        // A fresh start resets the timers but not m_particles, so particles left from an earlier
        // run live on beside the new ones.
        p.m_state = State::Playing;
        p.m_emitting = true;
        p.m_started = true;
        p.m_time = 0;
        p.m_delayLeft = p.startDelay;
        p.m_emitCarry = 0;
        p.m_nextBurst = 0;
    });
}

// By default the live particles stay, and Simulate keeps moving and ageing them in the Stopped
// state until they run out.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForChildren(withChildren, [behavior](ParticleSystem& p) {
        p.m_state = State::Stopped;
        p.m_emitting = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            p.m_particles.clear();
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForChildren(withChildren, [](ParticleSystem& p) {
        if (p.m_state == State::Playing) {
            p.m_state = State::Paused;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForChildren(withChildren, [](ParticleSystem& p) { p.m_particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        SpawnOne();
    }
}

// At maxParticles the request is dropped, not queued, so a burst of 50 with 980 alive and a limit
// of 1000 adds 20.
void ParticleSystem::SpawnOne() {
    if (static_cast<int>(m_particles.size()) >= maxParticles) {
        return;
    }
    // The square root spreads directions about evenly over the cone's cross-section; a plain
    // random factor would crowd them around the axis. With coneAngle 25, a random value of 0.25
    // gives 12.5 degrees off the local z axis.
    const float theta = glm::radians(coneAngle) * std::sqrt(Random::Value());
    const float phi = glm::two_pi<float>() * Random::Value();
    Vector3 dir{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
    const Transform& t = GetTransform();
    Particle p;
    switch (simulationSpace) {
    case SimulationSpace::Local:
        p.position = Vector3(0);
        break;
    case SimulationSpace::World:
        p.position = t.Position();
        dir = t.Rotation() * dir;
        break;
    case SimulationSpace::Custom:
        if (Transform* space = customSimulationSpace.Get()) {
            p.position = space->InverseTransformPoint(t.Position());
            dir = space->InverseTransformDirection(t.Rotation() * dir);
        } else {
            // With no custom transform set, the particle is placed in world space; WorldPosition
            // and WorldDirection make the same choice, so the two have to change together.
            p.position = t.Position();
            dir = t.Rotation() * dir;
        }
        break;
    }
    p.velocity = dir * startSpeed;
    // The small floor gives every spawned particle a lifetime above zero, even when startLifetime
    // is 0 or negative.
    p.startLifetime = p.remainingLifetime = std::max(startLifetime, 1e-4f);
    p.startSize = startSize;
    p.startColor = startColor;
    p.randomSeed = static_cast<std::uint32_t>(Random::Range(0, 1 << 30));
    m_particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (m_state == State::Paused || dt <= 0) {
        // A system with nothing left to do can still finish on a paused or zero-length step, for
        // instance after its particles were cleared.
        FinishIfDone();
        return;
    }
    dt *= simulationSpeed;
    Vector3 gravity = Vector3(0, -9.81f, 0) * gravityModifier;
    // Gravity is set up in world space and turned into the space the velocities are kept in, so
    // particles of a rotated Local system still fall down the world's y axis.
    if (simulationSpace == SimulationSpace::Local) {
        gravity = GetTransform().InverseTransformDirection(gravity);
    } else if (simulationSpace == SimulationSpace::Custom && customSimulationSpace) {
        gravity = customSimulationSpace->InverseTransformDirection(gravity);
    }
    for (Particle& p : m_particles) {
        p.remainingLifetime -= dt;
        // Velocity changes before position, so the move below already uses this step's gravity.
        p.velocity += gravity * dt;
        // Taken before the move, as Collide needs both ends of the step. Without collision the
        // conversion is skipped and the zero is not used.
        const Vector3 from = collision ? WorldPosition(p) : Vector3(0);
        p.position += p.velocity * dt;
        if (collision && p.remainingLifetime > 0) {
            Collide(p, from);
        }
    }
    // Removes aged-out particles together with those Collide ended by setting their lifetime to 0.
    std::erase_if(m_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
    // Listeners may read or write the particles, so they hear of the hits once all have moved.
    for (const Hit& h : m_stepHits) {
        if (SceneObject* other = h.other.Get()) {
            ReportCollision(*other, h.e);
        }
    }
    m_stepHits.clear();

    // Emission follows the move, so a particle born in this step is first moved and aged in the
    // next one.
    if (m_state == State::Playing && m_emitting) {
        float step = dt;
        // The delay uses up only its share of the step: with 0.3 left and a step of 0.5, emission
        // runs for the remaining 0.2.
        if (m_delayLeft > 0) {
            const float used = std::min(m_delayLeft, step);
            m_delayLeft -= used;
            step -= used;
        }
        if (step > 0 && duration > 0) {
            const float from = m_time;
            const float to = m_time + step;
            // Keeps the fraction of a particle for later steps. At a rate of 10 and steps of
            // 0.016, each adds 0.16; the seventh reaches 1.12, emits one and carries 0.12. Without
            // the carry, such short steps would never emit.
            m_emitCarry += rateOverTime * step;
            const int n = static_cast<int>(m_emitCarry);
            m_emitCarry -= static_cast<float>(n);
            Emit(n);
            // Sorts a copy, leaving the authored order alone; m_nextBurst is an index into this
            // sorted order, and bursts at equal times keep their authored order.
            auto sorted = bursts;
            std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.time < b.time; });
            // Bursts of this cycle, then (when looping over the end) of the next ones.
            float cycleStart = 0;
            // Each pass handles one cycle. With duration 5, m_time 4.9 and a step of 0.2, the
            // first pass fires what is left up to 5.1, the second starts at 5 and fires a burst at
            // time 0, and m_time ends at 0.1. The guard bounds the work when a step spans very
            // many cycles.
            for (int guard = 0; guard < 1000; ++guard) {
                while (m_nextBurst < sorted.size() && cycleStart + sorted[m_nextBurst].time <= to) {
                    // A burst earlier than this step is passed over without emitting, so moving a
                    // pending burst's time behind m_time does not fire it late.
                    if (cycleStart + sorted[m_nextBurst].time >= from) {
                        Emit(sorted[m_nextBurst].count);
                    }
                    ++m_nextBurst;
                }
                if (to < cycleStart + duration || !looping) {
                    break;
                }
                cycleStart += duration;
                m_nextBurst = 0;
            }
            m_time = to - cycleStart;
            if (m_time >= duration) {
                if (looping) {
                    // Reached when the guard ended the loop with whole cycles still left over; the
                    // remainder brings the time back into one cycle.
                    m_time = std::fmod(m_time, duration);
                } else {
                    m_time = duration;
                    // A one-shot only stops emitting here. It stays in Playing until its last
                    // particle is gone, when FinishIfDone ends it.
                    m_emitting = false;
                }
            }
        }
    }
    FinishIfDone();
}

// Ends a run at most once per start. m_started is set by Play alone, so particles from a bare Emit
// on a system that was not played die out without a signal or stop action.
void ParticleSystem::FinishIfDone() {
    if (m_state == State::Playing && !m_emitting && m_particles.empty()) {
        m_state = State::Stopped;
    }
    if (!m_started || IsAlive()) {
        return;
    }
    // Cleared before the signal, so a listener that calls Play can set it again for the new run.
    m_started = false;
    stopped();
    switch (stopAction) {
    case ParticleStopAction::None:
        break;
    case ParticleStopAction::Disable:
        Owner().SetActive(false);
        break;
    case ParticleStopAction::Destroy:
        Destroy(&Owner());
        break;
    case ParticleStopAction::Callback:
        for (auto& c : Owner().Components()) {
            // Disabled components are not told.
            if (!c->IsActiveAndEnabled()) {
                continue;
            }
            if (auto* l = dynamic_cast<IParticleStopListener*>(c.get())) {
                Runtime::Guard([&] { l->OnParticleSystemStopped(*this); });
            }
        }
        break;
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = m_particles;
    return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    // A negative count is treated as 0, and a count above in.size() copies just what is there.
    const std::size_t n = std::min(in.size(), static_cast<std::size_t>(std::max(count, 0)));
    m_particles.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
    // Entries already out of lifetime are dropped, so ParticleCount can be lower than count
    // afterwards.
    std::erase_if(m_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

int ParticleSystem::GetParticles(std::span<Particle> out, int offset) const {
    // Clamping offset to the live range keeps the subtraction below from wrapping around. With 10
    // particles, offset 8 and room for 5, it copies 2.
    const std::size_t from = std::min(static_cast<std::size_t>(std::max(offset, 0)), m_particles.size());
    const std::size_t n = std::min(out.size(), m_particles.size() - from);
    std::copy_n(m_particles.begin() + static_cast<std::ptrdiff_t>(from), n, out.begin());
    return static_cast<int>(n);
}

// Overwrites in place and never changes the number of particles; an entry written with no lifetime
// left stays in the list until Simulate removes it.
void ParticleSystem::SetParticles(std::span<const Particle> in, int offset) {
    const std::size_t from = std::min(static_cast<std::size_t>(std::max(offset, 0)), m_particles.size());
    const std::size_t n = std::min(in.size(), m_particles.size() - from);
    std::copy_n(in.begin(), n, m_particles.begin() + static_cast<std::ptrdiff_t>(from));
}

void ParticleSystem::Collide(Particle& p, Vector3 from) {
    const Vector3 step = WorldPosition(p) - from;
    const float length = glm::length(step);
    RaycastHit hit;
    // The length test comes first because the direction is step / length, which a particle at rest
    // would turn into a division by zero. The cast reaches only as far as this step, and triggers
    // are ignored.
    if (length <= 1e-6f || !Physics::Raycast(from, step / length, &hit, length, LayerMask(collisionMask),
                                             QueryTriggerInteraction::Ignore)) {
        return;
    }
    p.remainingLifetime = 0;
    // The hit is stored in world space, with the velocity the particle had on impact. The frame of
    // 0 is a filler: ReportCollision stamps the real frame when it records the hit.
    m_stepHits.push_back(
        {Ref<SceneObject>(&hit.collider->Owner()), {hit.point, hit.normal, WorldDirection(p.velocity)}, 0});
}

Vector3 ParticleSystem::WorldDirection(Vector3 v) const {
    switch (simulationSpace) {
    case SimulationSpace::Local:
        return GetTransform().TransformDirection(v);
    case SimulationSpace::World:
        return v;
    case SimulationSpace::Custom:
        return customSimulationSpace ? customSimulationSpace->TransformDirection(v) : v;
    }
    return v;
}

// Must stay the inverse of the placement in SpawnOne, since Collide casts between the points it
// returns.
Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    switch (simulationSpace) {
    case SimulationSpace::Local:
        return GetTransform().TransformPoint(p.position);
    case SimulationSpace::World:
        return p.position;
    case SimulationSpace::Custom:
        return customSimulationSpace ? customSimulationSpace->TransformPoint(p.position) : p.position;
    }
    return p.position;
}

void ParticleSystem::ReportCollision(SceneObject& other, const ParticleCollisionEvent& e) {
    const std::int64_t frame = Time::Frame();
    // Drops hits from earlier frames and of objects that are gone, so m_hits grows only with the
    // collisions of one frame.
    std::erase_if(m_hits, [&](const Hit& h) { return h.frame != frame || !h.other; });
    m_hits.push_back({Ref<SceneObject>(&other), e, frame});
    // Watches the other object across the first round of callbacks, which may destroy it; the
    // second round runs only if it still exists.
    Ref<SceneObject> alive(&other);
    auto notify = [&](SceneObject& on, SceneObject& with) {
        // Gathered first, so no callback runs while the component list is being walked.
        std::vector<IParticleCollisionListener*> listeners;
        for (auto& c : on.Components()) {
            if (c->IsActiveAndEnabled()) {
                if (auto* l = dynamic_cast<IParticleCollisionListener*>(c.get())) {
                    listeners.push_back(l);
                }
            }
        }
        for (auto* l : listeners) {
            Runtime::Guard([&] { l->OnParticleCollision(*this, with); });
        }
    };
    notify(Owner(), other);
    // A system reporting a hit on its own object notifies that object once, not twice.
    if (alive && &other != &Owner()) {
        notify(other, Owner());
    }
}

int ParticleSystem::GetCollisionEvents(const SceneObject& other,
                                       std::vector<ParticleCollisionEvent>& out) const {
    out.clear();
    const std::int64_t frame = Time::Frame();
    for (const Hit& h : m_hits) {
        // Tests the frame as well, because old hits are removed only by the next ReportCollision
        // and may still be in the list.
        if (h.frame == frame && h.other.Get() == &other) {
            out.push_back(h.e);
        }
    }
    return static_cast<int>(out.size());
}

int ParticleSystem::GetCollisionEvents(const SceneObject& other,
                                       std::span<ParticleCollisionEvent> out) const {
    const std::int64_t frame = Time::Frame();
    std::size_t n = 0;
    for (const Hit& h : m_hits) {
        // Stops once out is full, so the result counts the events written, which can be fewer than
        // happened.
        if (n == out.size()) {
            break;
        }
        if (h.frame == frame && h.other.Get() == &other) {
            out[n++] = h.e;
        }
    }
    return static_cast<int>(n);
}

} // namespace Engine
