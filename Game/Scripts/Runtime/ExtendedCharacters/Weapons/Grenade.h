#pragma once

#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Rendering/MaterialProperties.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolElementBehaviour.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObjectReference.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolableParticle.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Runtime/Audio/AudioSimulator.h"
#include "Game/Scripts/Runtime/Audio/SoundVolumeByDistanceModifire.h"
#include "Game/Scripts/Runtime/Damage/Damage.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgentProvider.h"

namespace Engine {
class Collider;
class Renderer;
class Rigidbody;
class TrailRenderer;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Characters {
class CollidersIgnorer;
}

namespace Game::Scripts::Runtime::ExtendedCharacters::Glider {

// A pooled grenade: armed while it is out of its pool, it clicks, blinks towards the end of its
// delay and then explodes, hurting each damageable in its radius once and pushing each body there
// once. Ropes may tie it, so the player can drag it about.
class Grenade : public Tavrin::Pooling::Runtime::PoolElementBehaviour,
                public IRopeAgent,
                public IRopeAgentProvider {
public:
    struct Settings {
        /// Metres.
        float ExplosionRadius = 2;
        /// Seconds from the throw to the explosion.
        float ExplosionDelay = 2;
        float ExplosionForce = 400;
        /// How far below the grenade the push seems to come from, so it lifts (metres).
        float ExplosionUpMod = 0.5f;
        Engine::ForceMode ExplosionMode = Engine::ForceMode::Impulse;

        Settings() = default;
        Settings(float explosionRadius, float explosionDelay, float explosionForce, float explosionUpMod,
                 Engine::ForceMode explosionMode)
            : ExplosionRadius(explosionRadius), ExplosionDelay(explosionDelay),
              ExplosionForce(explosionForce), ExplosionUpMod(explosionUpMod), ExplosionMode(explosionMode) {}
        static Settings Default() { return {}; }

        static void Reflect(Engine::TypeBuilder<Settings>& type);
    };

    // A sound whose volume follows its distance from the player.
    class SoundByDistance {
    public:
        void Invoke(Engine::Vector3 targetPosition);

        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>& GetEvent() {
            return _event;
        }
        Audio::SoundVolumeByDistanceModifire& Modifier() { return _mod; }

        static void Reflect(Engine::TypeBuilder<SoundByDistance>& type);

    private:
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData> _event;
        Audio::SoundVolumeByDistanceModifire _mod;
    };

    using ReleasedCallback = Tavrin::Core::Runtime::MulticastEvent<Grenade*>;

    static constexpr int kOverlapBufferSize = 50;

    /// Raised when the grenade went back to its pool.
    ReleasedCallback ReleasedToPool;

    // The hit every damageable in the radius takes; it names this grenade as its agent.
    const Runtime::Damage& Damage() const { return m_damage; }
    void SetDamage(const Runtime::Damage& damage);
    Engine::Vector3 Velocity() const;
    void SetVelocity(Engine::Vector3 velocity);
    bool Armed() const { return m_armed; }
    const Settings& GetSettings() const { return _settings; }
    void SetSettings(const Settings& settings) { _settings = settings; }
    // Authoring from code (the editor's fields).
    Tavrin::Core::Runtime::Optional<Audio::AudioSimulator>& ClickTimerData() { return _clickTimerData; }
    Tavrin::Core::Runtime::Optional<SoundByDistance>& ExplosionSound() { return _explosionSound; }

    // The grenade's colliders ignore these, in place of the ones they ignored before.
    void SetCollidersIgnoreMatrix(std::span<Engine::Collider* const> colliders);
    void StartExplodeTimer();
    // Nothing once the grenade is back in its pool, so it never explodes twice.
    void Explode();

    Runtime::ConnectionConfig ConnectionConfig() const override {
        return Runtime::ConnectionConfig(false, 0.5f);
    }
    void RegisterRope(Rope* rope, const Connection& connection, const Runtime::Weapons::ConnectedPoint& point,
                      bool isNewConnection) override;
    void UnregisterRope(Rope* rope, const Connection& connection,
                        const Runtime::Weapons::ConnectedPoint& point) override;
    IRopeAgent* GetRopetAgent() override { return this; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGetInPool() override;
    void OnReleaseInPool() override;

    static void Reflect(Engine::TypeBuilder<Grenade>& type);

private:
    void SetUp();
    Engine::Routine ArmRoutine();
    void SetColor(Engine::Color color);
    void StopClicking();
    void DestroyTiedRopes();
    void Push(Engine::Collider* collider, std::vector<Engine::Rigidbody*>& pushed) const;
    static Engine::Vector3 PlayerPosition(Engine::Vector3 fallback);

    Settings _settings;
    Tavrin::Pooling::Runtime::PoolObjectReference<Tavrin::Pooling::Runtime::PoolableParticle>
        _explosionFXPool;
    Tavrin::Core::Runtime::Optional<Engine::Ref<Engine::TrailRenderer>> _trail;
    Tavrin::Core::Runtime::Optional<Audio::AudioSimulator> _clickTimerData;
    Tavrin::Core::Runtime::Optional<SoundByDistance> _explosionSound;
    Engine::Ref<Engine::Renderer> _renderer;
    /// The material slot that blinks.
    int _blinkSlot = 0;
    std::string _blinkColorProp;
    /// Fraction of the delay after which blinking starts (0 to 1).
    float _blinkFromTime = 0.5f;
    Engine::Color _blinkColor{1, 0, 0, 1};
    /// Seconds between colour changes.
    float _blinkInterval = 0.5f;

    bool m_setUp = false;
    Engine::Ref<Engine::Rigidbody> m_rigidbody;
    Engine::Ref<Characters::CollidersIgnorer> m_collidersIgnorer;
    Runtime::Damage m_damage;
    int m_colorPropertyId = 0;
    Engine::PropertyOverrides m_block;
    Engine::Color m_startColor{1, 1, 1, 1};
    bool m_armed = true;
    Engine::RoutineHandle m_clicking;
    Engine::RoutineHandle m_clickVolume;
    Engine::RoutineHandle m_arming;
    // The ropes tied to the grenade; a handful at most.
    std::vector<Engine::Ref<Rope>> m_ropes;
};

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Glider
