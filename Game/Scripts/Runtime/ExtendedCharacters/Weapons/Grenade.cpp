/*
 * Runs a grenade from its launch to its explosion and back to the pool. Taking it from the pool
 * arms it and resets its looks; the thrower then sets damage, velocity and ignored colliders and
 * starts the timer, which blinks the renderer and finally calls Explode. The explosion damages and
 * pushes what is in its radius, unties attached ropes and returns the grenade. The armed flag
 * limits this to one explosion per arming. Ropes may be tied at any time in between, and they let
 * the body rotate until it is released.
 */
#include "Game/Scripts/Runtime/ExtendedCharacters/Weapons/Grenade.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "Engine/Core/Time.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioManager.h"
#include "Game/Scripts/Runtime/Characters/CollidersIgnorer.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Damage/IDamagable.h"
#include "Game/Scripts/Runtime/Extenstions.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectedPoint.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"

namespace Game::Scripts::Runtime::ExtendedCharacters::Glider {

void Grenade::Settings::Reflect(Engine::TypeBuilder<Settings>& type) {
    type.Name("Game.Scripts.Runtime.ExtendedCharacters.Glider.Grenade.Settings")
        .Module("Game")
        .Field("ExplosionRadius", &Settings::ExplosionRadius)
        .Field("ExplosionDelay", &Settings::ExplosionDelay)
        .Field("ExplosionForce", &Settings::ExplosionForce)
        .Field("ExplosionUpMod", &Settings::ExplosionUpMod)
        .Field("ExplosionMode", &Settings::ExplosionMode);
}
ENGINE_REFLECT_MEMBER(Grenade::Settings);

void Grenade::SoundByDistance::Reflect(Engine::TypeBuilder<SoundByDistance>& type) {
    type.Name("Game.Scripts.Runtime.ExtendedCharacters.Glider.Grenade.SoundByDistance")
        .Module("Game")
        .Field("_event", &SoundByDistance::_event)
        .Field("_mod", &SoundByDistance::_mod);
}
ENGINE_REFLECT_MEMBER(Grenade::SoundByDistance);

void Grenade::Reflect(Engine::TypeBuilder<Grenade>& type) {
    type.Name("Game.Scripts.Runtime.ExtendedCharacters.Glider.Grenade")
        .Module("Game")
        .Base<Tavrin::Pooling::Runtime::PoolElementBehaviour>()
        .Implements<IRopeAgent>()
        .Implements<IRopeAgentProvider>()
        .Field("_settings", &Grenade::_settings)
        .Field("_explosionFXPool", &Grenade::_explosionFXPool)
        .Field("_trail", &Grenade::_trail)
        .Field("_clickTimerData", &Grenade::_clickTimerData)
        .Field("_explosionSound", &Grenade::_explosionSound)
        .Field("_renderer", &Grenade::_renderer)
        .Field("_blinkSlot", &Grenade::_blinkSlot)
        .Field("_blinkColorProp", &Grenade::_blinkColorProp)
        .Field("_blinkFromTime", &Grenade::_blinkFromTime)
        .Field("_blinkColor", &Grenade::_blinkColor)
        .Field("_blinkInterval", &Grenade::_blinkInterval);
}
ENGINE_REFLECT_MEMBER(Grenade);

void Grenade::SoundByDistance::Invoke(Engine::Vector3 targetPosition) {
    if (!_event.HasReference()) {
        return;
    }
    // The event must play first, because the distance adjustment below is applied to the audio
    // source used last. Without a player the sound plays unadjusted.
    _event.Invoke();
    if (const Engine::Ref<Characters::Player> player = Characters::Player::Instance().GetValue()) {
        _mod.Calculate(Tavrin::Core::Runtime::Audio::AudioManager::LastAudioSource(),
                       glm::length(player->GetTransform().Position() - targetPosition));
    }
}

void Grenade::OnCreate() {
    SetUp();
}

// A pool may hand the grenade out before it was ever active, so the first of these to run sets up.
void Grenade::SetUp() {
    if (m_setUp) {
        return;
    }
    m_setUp = true;
    m_collidersIgnorer.Reset(GetComponent<Characters::CollidersIgnorer>());
    m_rigidbody.Reset(GetComponent<Engine::Rigidbody>());
    m_colorPropertyId = Engine::Shader::PropertyToId(_blinkColorProp);
    if (Engine::Renderer* renderer = _renderer.Get()) {
        // Reads the overrides the renderer already has, so that later colour writes, which send
        // the whole block back, keep the other properties.
        renderer->GetPropertyOverrides(m_block, _blinkSlot);
        // Without an override the slot shows its material's colour; blinking returns to that.
        m_startColor = m_block.Values().FindColor(m_colorPropertyId)
                           ? m_block.GetColor(m_colorPropertyId)
                           : renderer->EffectiveColor(_blinkSlot, _blinkColorProp);
    }
}

// Callers pass the position to use when there is no player; the click timer passes the grenade's
// own, which makes the distance zero.
Engine::Vector3 Grenade::PlayerPosition(Engine::Vector3 fallback) {
    const Engine::Ref<Characters::Player> player = Characters::Player::Instance().GetValue();
    return player ? player->GetTransform().Position() : fallback;
}

void Grenade::OnEnable() {
    if (!_clickTimerData.Enabled) {
        return;
    }
    // Ends any earlier simulation, so that two sets of clicks never overlap. The positions are
    // passed as functions because both the grenade and the player move while it runs.
    StopClicking();
    _clickTimerData.Value.BeginSimulation(
        this, [this] { return GetTransform().Position(); },
        [this] { return PlayerPosition(GetTransform().Position()); }, m_clicking, m_clickVolume);
}

void Grenade::OnDisable() {
    StopClicking();
}

// Emptying each handle after stopping it makes repeated calls do nothing, which matters because
// both OnEnable and OnDisable call this.
void Grenade::StopClicking() {
    for (Engine::RoutineHandle* handle : {&m_clicking, &m_clickVolume}) {
        if (!handle->IsNone()) {
            StopRoutine(*handle);
            *handle = {};
        }
    }
}

void Grenade::OnGetInPool() {
    // Must come before SetColor below, which needs the starting colour and the property id that
    // SetUp finds.
    SetUp();
    m_armed = true;
    if (_trail.Enabled) {
        if (Engine::TrailRenderer* trail = _trail.Value.Get()) {
            // Drops the trail points of the previous flight, which would otherwise be joined to
            // the new launch position.
            trail->Clear();
        }
    }
    SetColor(m_startColor);
}

void Grenade::OnReleaseInPool() {
    SetUp();
    m_armed = false;
    DestroyTiedRopes();
    if (Engine::Rigidbody* body = m_rigidbody.Get()) {
        // RegisterRope lifts the rotation freeze, so it is put back here for the next use.
        body->SetFreezeRotation(true);
    }
    if (Characters::CollidersIgnorer* ignorer = m_collidersIgnorer.Get()) {
        ignorer->ResetIgnoreMatrixAndClearColliders();
    }
    // Raised last, so that listeners see a grenade already disarmed, untied and reset.
    ReleasedToPool.Raise(this);
}

void Grenade::SetDamage(const Runtime::Damage& damage) {
    m_damage = damage;
    // Replaces whatever agent the given damage carried, so that the grenade itself counts as the
    // source.
    m_damage.Agent.Reset(this);
}

Engine::Vector3 Grenade::Velocity() const {
    const Engine::Rigidbody* body = m_rigidbody.Get();
    return body ? body->Velocity() : Engine::Vector3(0);
}

void Grenade::SetVelocity(Engine::Vector3 velocity) {
    SetUp();
    if (Engine::Rigidbody* body = m_rigidbody.Get()) {
        body->SetVelocity(velocity);
    }
}

void Grenade::SetCollidersIgnoreMatrix(std::span<Engine::Collider* const> colliders) {
    SetUp();
    if (Characters::CollidersIgnorer* ignorer = m_collidersIgnorer.Get()) {
        ignorer->SetCollidersIgnoreMatrix(colliders, true);
    }
}

// Calling this again while the timer runs restarts the countdown from zero.
void Grenade::StartExplodeTimer() {
    if (!m_arming.IsNone()) {
        StopRoutine(m_arming);
    }
    m_arming = StartRoutine(ArmRoutine());
}

// Counts frame time up to the delay, which is read anew each frame so that a changed setting
// applies at once. A delay of zero explodes on the first pass. With a delay of 2, _blinkFromTime
// of 0.5 and _blinkInterval of 0.2, colour switches begin just after 1 second; the first writes
// the starting colour and the next the blink colour.
Engine::Routine Grenade::ArmRoutine() {
    float elapsed = 0;
    float blinkTimer = 0;
    bool phase = false;
    while (true) {
        const float delay = _settings.ExplosionDelay;
        if (elapsed >= delay) {
            // Emptied before the explosion, so that a timer started during it does not try to stop
            // the routine that is still executing.
            m_arming = {};
            Explode();
            co_return;
        }
        const float fraction = delay > 0 ? std::clamp(elapsed / delay, 0.0f, 1.0f) : 0.0f;
        const float dt = Engine::Time::Delta();
        elapsed += dt;
        blinkTimer += dt;
        if (fraction > _blinkFromTime && blinkTimer >= _blinkInterval) {
            SetColor(phase ? _blinkColor : m_startColor);
            phase = !phase;
            // Keeps the remainder so the rhythm does not drift: at 0.25 with an interval of 0.2
            // the next count starts from 0.05. An interval of zero skips fmod, which would give
            // NaN, and switches the colour every frame.
            blinkTimer = _blinkInterval > 0 ? std::fmod(blinkTimer, _blinkInterval) : 0.0f;
        }
        co_await Engine::Wait::NextFrame();
    }
}

void Grenade::SetColor(Engine::Color color) {
    Engine::Renderer* renderer = _renderer.Get();
    if (!renderer) {
        return;
    }
    m_block.SetColor(m_colorPropertyId, color);
    renderer->SetPropertyOverrides(m_block, _blinkSlot);
}

namespace {

// What one explosion remembers while it runs. A hit may set off another explosion at once (a
// barrel, a drone), so each level of nesting has its own, made once and kept.
struct ExplosionScratch {
    std::array<Engine::Collider*, Grenade::kOverlapBufferSize> colliders{};
    std::vector<IDamagable*> damaged;
    std::vector<Engine::Rigidbody*> pushed;

    ExplosionScratch() {
        // Each collider adds at most one entry to either list, so this capacity is enough and the
        // lists do not grow during an explosion.
        damaged.reserve(Grenade::kOverlapBufferSize);
        pushed.reserve(Grenade::kOverlapBufferSize);
    }
};

// Lends scratch memory in stack order. An outer explosion takes entry 0 and one set off inside it
// takes entry 1; when both have ended the depth is 0 again and the next explosion reuses entry 0.
// The depth counter is unsynchronised, so explosions must stay on one thread.
class ScratchLease {
public:
    ScratchLease() {
        // Held by pointer, so that growing the vector for a nested explosion does not move the
        // scratch an outer one is still using.
        static std::vector<std::unique_ptr<ExplosionScratch>> all;
        if (s_depth == all.size()) {
            all.push_back(std::make_unique<ExplosionScratch>());
        }
        m_scratch = all[s_depth++].get();
        m_scratch->damaged.clear();
        m_scratch->pushed.clear();
    }
    ~ScratchLease() { --s_depth; }
    // A copy would lower the depth a second time when destroyed, so copying is ruled out.
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    ExplosionScratch& operator*() const { return *m_scratch; }

private:
    inline static std::size_t s_depth = 0;
    ExplosionScratch* m_scratch;
};

template <typename T>
bool Contains(const std::vector<T*>& set, const T* item) {
    return std::find(set.begin(), set.end(), item) != set.end();
}

} // namespace

// Has no effect on a disarmed grenade, such as one whose timer ends after its release.
void Grenade::Explode() {
    if (!m_armed) {
        return;
    }
    // Disarmed at once: a grenade no pool made (a drone's) has no release to do it, and a hit may
    // call back into this explosion.
    m_armed = false;
    const Engine::Vector3 at = GetTransform().Position();
    if (_explosionFXPool.IsValid()) {
        // The game's pools are not in the framework's "Pooling" settings; built on first use.
        if (!_explosionFXPool.Pool()->IsBuilt()) {
            _explosionFXPool.Pool()->Init();
        }
        if (Tavrin::Pooling::Runtime::PoolableParticle* fx = _explosionFXPool.Get()) {
            fx->GetTransform().SetPosition(at);
            if (Engine::ParticleSystem* system = fx->ParticleSystem()) {
                system->Play();
            }
        }
    }

    ScratchLease lease;
    ExplosionScratch& scratch = *lease;
    // The buffer size caps the result, so colliders beyond it are neither damaged nor pushed.
    const int found = Engine::PhysicsWorld::Current().OverlapSphereNonAlloc(at, _settings.ExplosionRadius,
                                                                            scratch.colliders);
    Runtime::Damage hit = Runtime::Damage::WithPosition(m_damage, at);
    hit.Agent.Reset(this);
    for (int i = 0; i < found; ++i) {
        Engine::Collider* collider = scratch.colliders[static_cast<std::size_t>(i)];
        IDamagableProvider* provider = collider->GetComponentInParent<IDamagableProvider>();
        IDamagable* damagable = provider ? provider->GetDamagable() : nullptr;
        // Several colliders can lead to one damagable, which takes damage only once. For a
        // character with three colliders on three bodies, the first collider deals the damage and
        // is pushed only if the hit is accepted; the other two go straight to Push.
        if (damagable && !Contains(scratch.damaged, damagable)) {
            scratch.damaged.push_back(damagable);
            if (damagable->TakeDamage(hit)) {
                Push(collider, scratch.pushed);
            }
            continue;
        }
        Push(collider, scratch.pushed);
    }

    if (_explosionSound.Enabled) {
        _explosionSound.Value.Invoke(at);
    }
    // Done here too, because a grenade outside any pool gets no release callback. For a pooled one
    // the list is then already empty when the release runs.
    DestroyTiedRopes();
    ReturnToPool();
}

void Grenade::Push(Engine::Collider* collider, std::vector<Engine::Rigidbody*>& pushed) const {
    Engine::Rigidbody* body = collider->AttachedRigidbody();
    // Colliders that share a body would otherwise multiply the force: a body with four colliders
    // in range is pushed once, not four times.
    if (!body || Contains(pushed, body)) {
        return;
    }
    pushed.push_back(body);
    body->AddExplosionForce(_settings.ExplosionForce, GetTransform().Position(), _settings.ExplosionRadius,
                            _settings.ExplosionUpMod, _settings.ExplosionMode);
}

void Grenade::RegisterRope(Rope* rope, const Connection& /*connection*/,
                           const Runtime::Weapons::ConnectedPoint& point, bool /*isNewConnection*/) {
    SetUp();
    if (const RopeSkin* skin = rope ? rope->CurrentSkin() : nullptr) {
        StaticRopeMesh* mesh = nullptr;
        Extenstions::TrySpawn(skin->SmallStaticMesh(), point, mesh);
    }
    if (Engine::Rigidbody* body = m_rigidbody.Get()) {
        // Clears only the rotation flags and keeps any position constraints, so that a roped
        // grenade can swing and turn.
        body->SetConstraints(body->Constraints() & ~Engine::RigidbodyConstraints::FreezeRotation);
    }
    if (rope &&
        std::none_of(m_ropes.begin(), m_ropes.end(), [rope](const auto& r) { return r.Get() == rope; })) {
        m_ropes.emplace_back(rope);
    }
}

void Grenade::UnregisterRope(Rope* rope, const Connection& /*connection*/,
                             const Runtime::Weapons::ConnectedPoint& /*point*/) {
    // Also sweeps out references to ropes that no longer exist.
    std::erase_if(m_ropes, [rope](const Engine::Ref<Rope>& r) { return !r || r.Get() == rope; });
}

void Grenade::DestroyTiedRopes() {
    // Untying a rope calls UnregisterRope, which edits the list.
    while (!m_ropes.empty()) {
        // Copied before the pop, which destroys the list's own entry. Removing the rope before
        // untying it means each pass shortens the list, so the loop ends even if untying changes
        // nothing.
        const Engine::Ref<Rope> rope = m_ropes.back();
        m_ropes.pop_back();
        if (Rope* r = rope.Get(); r && r->CurrentConnection()) {
            r->DestroyConnectionAndReturnToPool();
        }
    }
}

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Glider
