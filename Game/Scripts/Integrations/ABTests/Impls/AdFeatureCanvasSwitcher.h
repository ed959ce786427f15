/*
 * Declares a component that turns a canvas on or off from a parameter text in the model. It
 * listens to that text only between OnEnable and OnDisable, and each change is parsed into Params
 * before the canvas is touched.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Game/Scripts/Integrations/ABTests/AdFeatureParams.h"

namespace Game::Scripts::Integrations::NEW::Impls {

// Shows a canvas while a remotely tuned ad feature is on (a start level of 0 or more).
class AdFeatureCanvasSwitcher : public Engine::Component {
public:
    // Keeps the result of the last successful parse; a malformed text leaves it unchanged.
    AdFeatureParams Params;

    Engine::Canvas* Canvas() const { return _canvas.Get(); }

    static void Reflect(Engine::TypeBuilder<AdFeatureCanvasSwitcher>& type);

protected:
    void OnCreate() override;
    // Also updates the canvas at once, to catch up with changes made while the component was not
    // listening.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRawParamsChanged(const Tavrin::MVVM::Runtime::NullableString& oldValue,
                            const Tavrin::MVVM::Runtime::NullableString& newValue);
    // A start level of 0 enables the canvas, -1 disables it.
    void UpdateCanvas();

    Engine::Ref<Engine::Canvas> _canvas;
    Tavrin::MVVM::Runtime::Property<Tavrin::MVVM::Runtime::NullableString> _rawParams;
    bool _subscribed = false;
};

} // namespace Game::Scripts::Integrations::NEW::Impls
