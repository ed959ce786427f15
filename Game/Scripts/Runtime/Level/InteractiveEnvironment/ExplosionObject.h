#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Physics/PhysicsCallbacks.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObjectReference.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolableParticle.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Weapons/Grenade.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgentProvider.h"

namespace Engine {
class Rigidbody;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime {
class IDamagable;
class IDamagableProvider;
} // namespace Game::Scripts::Runtime

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// A barrel or crate that blows up when it touches an enemy (usually dragged there by a rope): each
// character in its radius is hit once, its ropes go, and it is gone.
class ExplosionObject : public Engine::Component,
                        public Engine::PhysicsCallbacks,
                        public ILevelActor,
                        public IRopeAgentProvider,
                        public IRopeAgent {
public:
    using Settings = ExtendedCharacters::Glider::Grenade::Settings;

    void OnSectionEnter(LevelSection&) override {}
    void OnSectionExit(LevelSection&) override {}
    void OnActorActivated() override { m_activeInSection = true; }
    void OnActorDeactivated() override { m_activeInSection = false; }
    Runtime::ConnectionConfig ConnectionConfig() const override {
        return Runtime::ConnectionConfig(true, 0.5f, 0);
    }
    void RegisterRope(Rope* rope, const Connection& connection, const Weapons::ConnectedPoint& connectedPoint,
                      bool isNewConnection) override;
    void UnregisterRope(Rope* rope, const Connection& connection,
                        const Weapons::ConnectedPoint& connectedPoint) override;
    IRopeAgent* GetRopetAgent() override { return this; }

    void OnCollisionEnter(const Engine::Collision& collision) override;

    // A character's part (a bone, unless bones only is off) that is not the player's, unless the player
    // may set it off.
    bool IsValidCharacter(IDamagableProvider* provider) const;
    void Explode();

    bool Exploded() const { return m_exploded; }
    bool ActiveInSection() const { return m_activeInSection; }
    // Live tied ropes.
    std::vector<Rope*> TiedRopes() const;

    // Authoring from code (the editor's fields).
    void SetSettings(const Settings& settings) { _settings = settings; }
    void SetDamage(float damage) { _damage = damage; }
    void SetOnlyWithBones(bool onlyWithBones) { _onlyWithBones = onlyWithBones; }
    void SetInteractWithPlayer(bool interact) { _interactWithPlayer = interact; }
    void SetExplosionSound(Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData> sound) {
        _explosionSound = std::move(sound);
    }

    static void Reflect(Engine::TypeBuilder<ExplosionObject>& type);

private:
    Settings _settings;
    float _damage = 100;
    bool _onlyWithBones = true;
    bool _interactWithPlayer = false;
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>
        _explosionSound;
    Tavrin::Pooling::Runtime::PoolObjectReference<Tavrin::Pooling::Runtime::PoolableParticle> _explosionFX;
    Tavrin::Core::Runtime::Optional<Engine::Ref<Engine::Rigidbody>> _disableKinematic;

    bool m_activeInSection = false;
    bool m_exploded = false;
    std::vector<Engine::Ref<Rope>> m_ropes;
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
