#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Runtime/Slowmo/SlowmoConfig.h"

namespace Game::Scripts::Runtime {
struct DamageResult;
namespace Characters {
class DamagableCharacter;
}
} // namespace Game::Scripts::Runtime

namespace Game::Scripts::Runtime::Slowmo {

// Starts slow motion on every N-th character death while enabled: N -1 (or any negative) on every
// death, 0 never.
class KillsSlowmoManager : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    int Deaths() const { return _deaths; }
    void SetTriggerEachNKills(int n) { _triggerSlowmoEachNKills = n; }
    void SetConfig(const SlowmoConfig& config) { _killSlowmoConfig = config; }

    static void Reflect(Engine::TypeBuilder<KillsSlowmoManager>& type);

private:
    void OnDied(Characters::DamagableCharacter* character, const DamageResult& result);

    SlowmoConfig _killSlowmoConfig = SlowmoConfig::Default();
    int _triggerSlowmoEachNKills = 1;
    int _deaths = 0;
};

} // namespace Game::Scripts::Runtime::Slowmo
