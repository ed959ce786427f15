/*
 * Turns a timer and application events into save requests, each gated by its own setting. They all
 * pass through Request, which raises onBeforeAutoSave only when saving is allowed and someone
 * listens. Initialize replaces the default settings.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/AutoSaver/AutoSaver.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Tavrin::Saving::Runtime {

ENGINE_REFLECT(AutosavingSettings) {
    type.Name("Tavrin.Saving.Runtime.AutosavingSettings")
        .Module("Tavrin.Saving.Runtime")
        .Field("autosaveInterval", &AutosavingSettings::autosaveInterval)
        .Field("onApplicationQuit", &AutosavingSettings::onApplicationQuit)
        .Field("onApplicationLooseFocus", &AutosavingSettings::onApplicationLooseFocus)
        .Field("onApplicationPause", &AutosavingSettings::onApplicationPause);
}
ENGINE_REFLECT(AutoSaver) {
    type.Name("Tavrin.Saving.Runtime.AutoSaver")
        .Module("Tavrin.Saving.Runtime")
        .Base<Engine::Component>()
        .Field("saveAllowed", &AutoSaver::saveAllowed);
}

void AutoSaver::Initialize(const AutosavingSettings& settings) {
    _settings = settings;
    Owner().KeepAcrossLoads();
}

void AutoSaver::Request() {
    if (saveAllowed && onBeforeAutoSave.HasSubscribers()) {
        onBeforeAutoSave.Raise();
    }
}

void AutoSaver::OnUpdate() {
    // With the interval off the count is frozen, not cleared, so turning it on again resumes from
    // the time already passed.
    if (!_settings.autosaveInterval.Enabled) {
        return;
    }
    // Game time: the timer stands while the time scale is 0.
    _timePassed += Engine::Time::Delta();
    if (_timePassed >= _settings.autosaveInterval.Value) {
        // The overshoot is dropped: with an interval of 120, a count of 120.4 restarts at 0, not
        // 0.4. The count also restarts when Request then raises nothing, so a blocked save waits a
        // full interval.
        _timePassed = 0.0f;
        Request();
    }
}

void AutoSaver::OnAppQuit() {
    if (_settings.onApplicationQuit) {
        Request();
    }
}

void AutoSaver::OnAppPause(bool paused) {
    if (paused && _settings.onApplicationPause) {
        Request();
    }
}

void AutoSaver::OnAppFocus(bool focused) {
    if (!focused && _settings.onApplicationLooseFocus) {
        Request();
    }
}

} // namespace Tavrin::Saving::Runtime
