/*
 * Declares the component that answers player damage with a tween, holding a reference to the
 * runner that builds it and sole ownership of the newest handle.
 */
#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/ITweenHandle.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Tavrin::Tweening::Runtime {
class TweenRunner;
}

namespace Game::Scripts::Runtime {
struct DamageResult;
}

namespace Game::Scripts::Runtime::Effects {

// Flashes the screen's damage overlay each time the player is hit.
class PlayerDamage : public Engine::Component {
public:
    static constexpr const char* DamagedLine = "Player damaged: playing the damage effect";

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<PlayerDamage>& type);

private:
    void OnPlayerDamaged(const DamageResult& result);

    // May be empty; enabling and taking damage both check it before they build a tween.
    Engine::Ref<Tavrin::Tweening::Runtime::TweenRunner> _damageTween;

    // Null until a runner first builds a tween. It is kept after a disable, and the next enable
    // with a runner replaces it.
    std::unique_ptr<Tavrin::Tweening::Runtime::ITweenHandle> m_tween;
};

} // namespace Game::Scripts::Runtime::Effects
