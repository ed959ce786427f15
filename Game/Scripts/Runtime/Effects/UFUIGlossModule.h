/*
 * Declares a tween module whose only state of its own is the effect to move, with no start or end
 * value, since the progress itself is the location.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModule.h"
#include "Sdk/Presentation/ShineEffect.h"

namespace Game::Scripts::Runtime::Effects {

// Sweeps a UI shine across its graphic as the tween runs.
class UFUIGlossModule final : public Tavrin::Tweening::Runtime::TweenModule<UFUIGlossModule> {
public:
    static UFUIGlossModule* Get(Sdk::Presentation::ShineEffect* effect);

    // The location is written as an absolute value, so there is no starting value to add to.
    bool RelativeValues() const override { return false; }
    void OnUpdate(float tweenProgress) override;
    Sdk::Presentation::ShineEffect* Effect() const { return _effect.Get(); }

    static void Reflect(Engine::TypeBuilder<UFUIGlossModule>& type);

protected:
    // Nothing to capture when the tween begins, for the same reason.
    void Activate() override {}
    // A copy drives the same effect as its source.
    void CopyValuesTo(UFUIGlossModule& to) const override { to._effect = _effect; }

private:
    Engine::Ref<Sdk::Presentation::ShineEffect> _effect;
};

} // namespace Game::Scripts::Runtime::Effects
