#include "Game/Scripts/Integrations/ABTests/Impls/AdFeatureCanvasSwitcher.h"

#include "Engine/Core/Log.h"

namespace Game::Scripts::Integrations::NEW::Impls {

using Tavrin::MVVM::Runtime::NullableString;

void AdFeatureCanvasSwitcher::Reflect(Engine::TypeBuilder<AdFeatureCanvasSwitcher>& type) {
    type.Name("Game.Scripts.Integrations.NEW.Impls.AdFeatureCanvasSwitcher")
        .Module("Game")
        .Base<Engine::Component>()
        .Field("_canvas", &AdFeatureCanvasSwitcher::_canvas)
        .Field("_rawParams", &AdFeatureCanvasSwitcher::_rawParams);
}
ENGINE_REFLECT_MEMBER(AdFeatureCanvasSwitcher);

// The editor fills the canvas from the component's own object; content that left it out gets the same.
void AdFeatureCanvasSwitcher::OnCreate() {
    if (!_canvas) {
        _canvas.Reset(GetComponent<Engine::Canvas>());
    }
}

void AdFeatureCanvasSwitcher::OnEnable() {
    if (!_rawParams.HasReference()) {
        Engine::Log::ErrorF("AdFeatureCanvasSwitcher ({0}): no parameters property", Owner().Name());
        return;
    }
    _rawParams.ValueChanged().Subscribe<&AdFeatureCanvasSwitcher::OnRawParamsChanged>(this);
    _subscribed = true;
    UpdateCanvas();
}

void AdFeatureCanvasSwitcher::OnDisable() {
    if (_subscribed && _rawParams.HasReference()) {
        _rawParams.ValueChanged().Unsubscribe<&AdFeatureCanvasSwitcher::OnRawParamsChanged>(this);
    }
    _subscribed = false;
}

void AdFeatureCanvasSwitcher::OnRawParamsChanged(const NullableString& /*oldValue*/,
                                                 const NullableString& /*newValue*/) {
    UpdateCanvas();
}

// A malformed text keeps the parameters and the canvas as they were (the parse logs it).
void AdFeatureCanvasSwitcher::UpdateCanvas() {
    if (!Params.TryParse(_rawParams.Value().value_or(std::string()))) {
        return;
    }
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetEnabled(Params.StartLevel() >= 0);
    }
}

} // namespace Game::Scripts::Integrations::NEW::Impls
