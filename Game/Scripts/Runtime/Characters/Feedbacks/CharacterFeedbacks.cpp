/*
 * Plays pooled particle effects when a character is hit or dies. Init connects two handlers to the
 * character's damage events. Both take an effect through Spawn, which places it, and start it
 * through Play, so a missing pool or an empty one simply means no effect. The death burst is also
 * limited by a minimum interval and turned towards the player.
 */
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterFeedbacks.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"

namespace Game::Scripts::Runtime::Characters {

namespace {

// An effect from the pool, placed and playing; none when the pool has none to give.
Tavrin::Pooling::Runtime::PoolableParticle* Spawn(const CharacterFeedbacks::ParticlePool& pool,
                                                  Engine::Vector3 position) {
    if (!pool.IsValid()) {
        return nullptr;
    }
    // Game pools are not in the framework's settings; one not built yet is built on first use.
    if (!pool.Pool()->IsBuilt()) {
        pool.Pool()->Init();
    }
    Tavrin::Pooling::Runtime::PoolableParticle* fx = pool.Get();
    if (!fx) {
        return nullptr;
    }
    // Placed before Play, so the particles start at the right spot.
    fx->GetTransform().SetPosition(position);
    return fx;
}

void Play(Tavrin::Pooling::Runtime::PoolableParticle* fx) {
    // Accepts null, so the result of Spawn can be passed straight in.
    if (Engine::ParticleSystem* system = fx ? fx->ParticleSystem() : nullptr) {
        system->Play();
    }
}

} // namespace

void CharacterFeedbacks::Reflect(Engine::TypeBuilder<CharacterFeedbacks>& type) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterFeedbacks")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_damageFx", &CharacterFeedbacks::_damageFx)
        .Field("_powerfulDamageFX", &CharacterFeedbacks::_powerfulDamageFX)
        .Field("_powerfulDamageMinInterval", &CharacterFeedbacks::_powerfulDamageMinInterval)
        .Field("_powerfulFXOffset", &CharacterFeedbacks::_powerfulFXOffset);
}
ENGINE_REFLECT_MEMBER(CharacterFeedbacks);

void CharacterFeedbacks::Init() {
    DamagableCharacter* damagable = m_damagable.Find(Owner());
    if (damagable) {
        m_damagable.Hold(damagable->Damaged.Connect<&CharacterFeedbacks::OnDamaged>(this));
        m_damagable.Hold(damagable->Died.Connect<&CharacterFeedbacks::OnDied>(this));
    }
}

void CharacterFeedbacks::OnDamaged(const DamageResult& result) {
    // Rejected hits give no sparks.
    if (!result.Successful || !_damageFx.Enabled) {
        return;
    }
    Play(Spawn(_damageFx.Value, result.Damage.Position));
}

void CharacterFeedbacks::OnDied(const DamageResult&) {
    if (!_powerfulDamageFX.Enabled) {
        return;
    }
    const double now = Engine::Time::Now();
    // With the default interval of 0.5, a burst at 10.0 blocks one at 10.3, since 0.3 is less than
    // 0.5, but allows one at 10.5.
    if (now - m_lastPowerfulTime < static_cast<double>(_powerfulDamageMinInterval)) {
        return;
    }
    m_lastPowerfulTime = now;
    ActiveRagdoll* ragdoll = Ragdoll();
    RigController* physics = ragdoll ? ragdoll->PhysicsRig() : nullptr;
    // Fallback for a character without a physics rig: the burst starts from its own position.
    Engine::Vector3 top = GetTransform().Position();
    if (physics) {
        const Engine::Bounds& bounds = physics->Bounds();
        // Middle of the top of the bounds. With a centre height of 1 and a half height of 0.9 this
        // is 1.9, and the default offset raises the burst to 2.9.
        top = bounds.center + Engine::Vector3(0, bounds.extents.y, 0);
    }
    Tavrin::Pooling::Runtime::PoolableParticle* fx = Spawn(_powerfulDamageFX.Value, top + _powerfulFXOffset);
    if (!fx) {
        return;
    }
    if (const Engine::Ref<Player>& player = Player::Instance().GetValue(); player) {
        const Engine::Vector3 to = player->GetTransform().Position() - fx->GetTransform().Position();
        // The squared length is tested because normalising a vector of almost zero length gives no
        // usable direction. The effect then keeps the rotation it had, as it does when there is no
        // player.
        if (glm::dot(to, to) > 1e-12f) {
            fx->GetTransform().SetRotation(Engine::LookRotation(glm::normalize(to)));
        }
    }
    // Started last, once position and rotation are both set.
    Play(fx);
}

void CharacterFeedbacks::OnDestroy() {
    // Gives up the link that holds the event connections made in Init.
    m_damagable.Let();
}

} // namespace Game::Scripts::Runtime::Characters
