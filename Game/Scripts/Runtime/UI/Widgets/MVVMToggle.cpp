/*
 * Flips a bool property on each button click and plays a tween that matches its value. Click only
 * writes the property and raises the sound; the tween is started by PlayLook, which is connected
 * to the property's change, so a change made elsewhere in the model moves the look too. The button
 * stays connected from creation to destruction, the property only while enabled.
 */
#include "Game/Scripts/Runtime/UI/Widgets/MVVMToggle.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Selectable.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunnerBase.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweeningExtentions.h"

namespace Game::Scripts::Runtime::UI {

using Tavrin::Tweening::Runtime::TweeningExtentions;
using Tavrin::Tweening::Runtime::TweenRunnerBase;

void MVVMToggle::Reflect(Engine::TypeBuilder<MVVMToggle>& type) {
    type.Name("Game.Scripts.Runtime.UI.MVVMToggle")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Engine::Button>()
        .Field("_state", &MVVMToggle::_state)
        .Field("_activeTween", &MVVMToggle::_activeTween)
        .Field("_inactiveTween", &MVVMToggle::_inactiveTween)
        .Field("_enableSound", &MVVMToggle::_enableSound)
        .Field("_disableSound", &MVVMToggle::_disableSound);
}
ENGINE_REFLECT_MEMBER(MVVMToggle);

MVVMToggle::MVVMToggle() = default;
MVVMToggle::~MVVMToggle() = default;

void MVVMToggle::SetTweens(TweenRunnerBase* active, TweenRunnerBase* inactive) {
    _activeTween.Reset(active);
    _inactiveTween.Reset(inactive);
}

void MVVMToggle::OnCreate() {
    if (auto* button = GetComponent<Engine::Button>()) {
        m_click = button->onClick.ConnectScoped([this] { Click(); });
    }
}

void MVVMToggle::OnEnable() {
    m_changed = _state.VoidValueChanged().Connect<&MVVMToggle::PlayLook>(this);
    // The value may have changed while nothing was connected, so the look is brought up to date on
    // each enable.
    PlayLook();
}

void MVVMToggle::OnDestroy() {
    m_click.Disconnect();
    if (m_handle) {
        m_handle->StopIfAlive();
    }
}

void MVVMToggle::Click() {
    const bool state = !_state.Value();
    _state.SetValue(state);
    // Chosen by the new state: going from false to true raises _enableSound, going back raises
    // _disableSound.
    Tavrin::Core::Runtime::Optional<AudioEvent>& sound = state ? _enableSound : _disableSound;
    if (sound.Enabled) {
        sound.Value.Invoke();
    }
}

void MVVMToggle::PlayLook() {
    // The previous tween is stopped first, so that the two looks do not run against each other.
    if (m_handle) {
        m_handle->StopIfAlive();
    }
    // An empty reference for this state starts nothing, though the other state's tween has been
    // stopped by then.
    if (TweenRunnerBase* runner = (_state.Value() ? _activeTween : _inactiveTween).Get()) {
        TweeningExtentions::ConstructTweenAndPush(*runner, m_handle, false);
    }
}

} // namespace Game::Scripts::Runtime::UI
