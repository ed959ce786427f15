/*
 * Declares a toggle whose one source of truth is the bool property _state; it keeps no copy of the
 * value. Two tween runners and two optional sounds are authored per state, while the members with
 * the m_ prefix are runtime only and are not reflected. A single tween handle serves both looks.
 */
#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/ITweenHandle.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}
namespace Tavrin::Tweening::Runtime {
class TweenRunnerBase;
}

namespace Game::Scripts::Runtime::UI {

// A button that flips a bool value, sounds the new state and plays the look of each state.
class MVVMToggle : public Engine::Component {
public:
    using AudioEvent = Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>;

    // Constructor and destructor are defined in the source file, where TweenRunnerBase is a
    // complete type; here it is only forward declared.
    MVVMToggle();
    ~MVVMToggle() override;
    static void Reflect(Engine::TypeBuilder<MVVMToggle>& type);

    void OnCreate() override;
    void OnEnable() override;
    // Only the property is let go here; the click connection lasts until OnDestroy, and PlayLook
    // catches up at the next enable.
    void OnDisable() override { m_changed.Disconnect(); }
    void OnDestroy() override;

    void Click();

    // Authoring from code.
    Tavrin::MVVM::Runtime::Property<bool>& State() { return _state; }
    // Starts no tween by itself; the runners are read the next time PlayLook runs.
    void SetTweens(Tavrin::Tweening::Runtime::TweenRunnerBase* active,
                   Tavrin::Tweening::Runtime::TweenRunnerBase* inactive);
    Tavrin::Core::Runtime::Optional<AudioEvent>& EnableSound() { return _enableSound; }
    Tavrin::Core::Runtime::Optional<AudioEvent>& DisableSound() { return _disableSound; }

private:
    void PlayLook();

    Tavrin::MVVM::Runtime::Property<bool> _state;
    Engine::Ref<Tavrin::Tweening::Runtime::TweenRunnerBase> _activeTween;
    Engine::Ref<Tavrin::Tweening::Runtime::TweenRunnerBase> _inactiveTween;
    Tavrin::Core::Runtime::Optional<AudioEvent> _enableSound;
    Tavrin::Core::Runtime::Optional<AudioEvent> _disableSound;

    // Filled by PlayLook and null until a first tween has been pushed, hence the checks before it
    // is used.
    std::unique_ptr<Tavrin::Tweening::Runtime::ITweenHandle> m_handle;
    Engine::ScopedConnection m_click;
    Engine::ScopedConnection m_changed;
};

} // namespace Game::Scripts::Runtime::UI
