/*
 * Writes tween progress to a shine effect as its location. Get takes an instance from the module
 * base and points it at an effect; OnUpdate then moves that effect for as long as the reference
 * resolves.
 */
#include "Game/Scripts/Runtime/Effects/UFUIGlossModule.h"

#include <algorithm>

namespace Game::Scripts::Runtime::Effects {

void UFUIGlossModule::Reflect(Engine::TypeBuilder<UFUIGlossModule>& type) {
    type.Name("Game.Scripts.Runtime.Effects.UFUIGlossModule")
        .Module("Game.Scripts.Runtime")
        .Base<Tavrin::Tweening::Runtime::ITweenModule>()
        .Field("_effect", &UFUIGlossModule::_effect);
}
ENGINE_REFLECT_MEMBER(UFUIGlossModule);

UFUIGlossModule* UFUIGlossModule::Get(Sdk::Presentation::ShineEffect* effect) {
    UFUIGlossModule* module = GetInstance();
    module->_effect.Reset(effect);
    return module;
}

void UFUIGlossModule::OnUpdate(float tweenProgress) {
    if (Sdk::Presentation::ShineEffect* effect = _effect.Get()) {
        // Progress that overshoots, as some easing curves do, is held at the ends: 1.2 is written
        // as 1.
        effect->SetLocation(std::clamp(tweenProgress, 0.0f, 1.0f));
    }
}

} // namespace Game::Scripts::Runtime::Effects
