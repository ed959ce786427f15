/*
 * Plays a damage tween for each player damage event while the component is enabled. Enabling
 * subscribes and runs a tween straight to its end; each hit stops the current tween and builds a
 * new one; disabling unsubscribes and completes whatever is left. All three work on the one handle
 * in m_tween.
 */
#include "Game/Scripts/Runtime/Effects/PlayerDamage.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunner.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"

namespace Game::Scripts::Runtime::Effects {

using Characters::Player;
namespace Tw = Tavrin::Tweening::Runtime;

void PlayerDamage::Reflect(Engine::TypeBuilder<PlayerDamage>& type) {
    type.Name("Game.Scripts.Runtime.Effects.PlayerDamage")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_damageTween", &PlayerDamage::_damageTween);
}
ENGINE_REFLECT_MEMBER(PlayerDamage);

void PlayerDamage::OnEnable() {
    Player::sDamaged.Subscribe<&PlayerDamage::OnPlayerDamaged>(this);
    if (Tw::TweenRunner* runner = _damageTween.Get()) {
        // Settles the overlay in its end state before the first hit.
        m_tween = runner->ConstructTween();
        m_tween->CompleteIfAlive();
    }
}

void PlayerDamage::OnDisable() {
    Player::sDamaged.Unsubscribe<&PlayerDamage::OnPlayerDamaged>(this);
    // Null when no runner has been there to build a tween.
    if (m_tween) {
        m_tween->CompleteIfAlive();
    }
}

void PlayerDamage::OnPlayerDamaged(const DamageResult&) {
    Engine::Log::Info(DamagedLine);
    Tw::TweenRunner* runner = _damageTween.Get();
    // Without a runner the hit is still logged, and the earlier handle is left as it is.
    if (!runner) {
        return;
    }
    // The old tween is stopped before its handle is replaced, so two quick hits leave one tween
    // running, not two driving the same overlay.
    if (m_tween) {
        m_tween->StopIfAlive();
    }
    m_tween = runner->ConstructTween();
    m_tween->Push(Tw::UpdateType::Update);
}

} // namespace Game::Scripts::Runtime::Effects
