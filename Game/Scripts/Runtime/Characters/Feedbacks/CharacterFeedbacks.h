/*
 * Declares a module with two optional effect pools, one for hits and one for death. The damage
 * link feeds both private handlers, and the time of the last burst is kept per character, so one
 * character's death does not hold back another's.
 */
#pragma once

#include <limits>

#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObjectReference.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolableParticle.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/DamagableLink.h"
#include "Game/Scripts/Runtime/Damage/DamageResult.h"

namespace Game::Scripts::Runtime::Characters {

// Hit sparks where each accepted hit lands, and a bigger burst over the body when the character dies.
class CharacterFeedbacks : public CharacterModule {
public:
    using ParticlePool =
        Tavrin::Pooling::Runtime::PoolObjectReference<Tavrin::Pooling::Runtime::PoolableParticle>;

    // Reports only the option's switch, not whether its pool is valid.
    bool powerfulDamageEnabled() const { return _powerfulDamageFX.Enabled; }

    // Authoring from code.
    void SetDamageFx(ParticlePool pool) { _damageFx = Tavrin::Core::Runtime::Optional<ParticlePool>(pool); }
    void SetPowerfulDamageFX(ParticlePool pool) {
        _powerfulDamageFX = Tavrin::Core::Runtime::Optional<ParticlePool>(pool);
    }
    void SetPowerfulDamageMinInterval(float seconds) { _powerfulDamageMinInterval = seconds; }

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<CharacterFeedbacks>& type);

protected:
    void Init() override;

private:
    void OnDamaged(const DamageResult& result);
    // The result is not read; the burst is placed from the body instead of the hit point.
    void OnDied(const DamageResult& result);

    Tavrin::Core::Runtime::Optional<ParticlePool> _damageFx;
    Tavrin::Core::Runtime::Optional<ParticlePool> _powerfulDamageFX;
    /// (unit: seconds of game time)
    float _powerfulDamageMinInterval = 0.5f;
    // Added to the top of the body in world axes, so it does not turn with the character.
    Engine::Vector3 _powerfulFXOffset{0, 1, 0};

    // The lowest double makes the elapsed time enormous, so the first death passes the interval
    // check even at time 0.
    double m_lastPowerfulTime = std::numeric_limits<double>::lowest();
    DamagableLink m_damagable;
};

} // namespace Game::Scripts::Runtime::Characters
