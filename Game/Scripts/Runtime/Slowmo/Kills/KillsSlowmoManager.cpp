/*
 * Counts character deaths while the component is enabled and starts slow motion when the count
 * reaches a multiple of the configured number. Disabling ends the subscription made by OnEnable
 * but keeps the count, so it goes on from there when enabled again.
 */
#include "Game/Scripts/Runtime/Slowmo/Kills/KillsSlowmoManager.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"

#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Slowmo/SlowMotion.h"

namespace Game::Scripts::Runtime::Slowmo {

void KillsSlowmoManager::Reflect(Engine::TypeBuilder<KillsSlowmoManager>& type) {
    type.Name("Game.Scripts.Runtime.Slowmo.KillsSlowmoManager")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_killSlowmoConfig", &KillsSlowmoManager::_killSlowmoConfig)
        .Field("_triggerSlowmoEachNKills", &KillsSlowmoManager::_triggerSlowmoEachNKills);
}
ENGINE_REFLECT_MEMBER(KillsSlowmoManager);

void KillsSlowmoManager::OnEnable() {
    Characters::DamagableCharacter::sDied.Subscribe<&KillsSlowmoManager::OnDied>(this);
}

void KillsSlowmoManager::OnDisable() {
    Characters::DamagableCharacter::sDied.Unsubscribe<&KillsSlowmoManager::OnDied>(this);
}

void KillsSlowmoManager::OnDied(Characters::DamagableCharacter*, const DamageResult&) {
    ++_deaths;
    const int n = _triggerSlowmoEachNKills;
    // The test for n > 0 comes before the remainder, which would divide by zero at n = 0. With n =
    // 3, deaths 3, 6 and 9 trigger.
    if (n < 0 || (n > 0 && _deaths % n == 0)) {
        SlowMotion::Start(_killSlowmoConfig);
        Engine::Log::Info(fmt::format("Slow motion: started by kill {0}", _deaths));
    }
}

} // namespace Game::Scripts::Runtime::Slowmo
