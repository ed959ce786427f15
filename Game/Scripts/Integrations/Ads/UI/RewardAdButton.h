/*
 * Ties a placement name and a reward callback to a button, together with the scene objects that
 * picture the offer's state and an optional allowance of free clicks. The setters defined in the
 * class body only store what they are given, so calling one does not by itself refresh what is
 * displayed. The placement asked for and the placement tracked are held apart, because tracking
 * has its own start, deferred start and stop.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Selectable.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Runtime/UI/NoThanksButton.h"

namespace Game::Scripts::Integrations::NEW {

// The widget of every reward offer: shows whether the offer's rewarded video can be watched, and on
// a click grants the reward for free, through a skip ticket or after the video paid.
class RewardAdButton : public Engine::Component {
public:
    using SuccessAction = std::function<void()>;
    // The placement that stands for none; it is never tracked.
    static constexpr const char* DEFAULT_PLACEMENT_NAME = "none";
    static constexpr const char* NoSuccessActionMessage = "The reward button has no success action set";
    static constexpr int DefaultMaxFreeClicks = 2;

    // The callback is taken by value, so the caller's function object may go once the call
    // returns. Objects it captures by pointer or reference must stay alive for as long as it can
    // still be called.
    void SetRewardAdCallback(const std::string& placement, SuccessAction onSuccess);
    void UpdatePlacement(const std::string& placement);
    void UpdateState();
    bool IsFreeClickModeActive() const;
    bool CanBePressed() const { return m_canBePressed; }

    int MaxFreeClicksCount() const { return _maxFreeClicksCount; }
    void MaxFreeClicksCount(int count);

    // Refers to the member itself, so it shows later placement changes; copy the string to keep an
    // old name.
    const std::string& Placement() const { return m_placement; }
    // The placement whose availability it follows now, if any.
    const std::optional<std::string>& TrackedPlacement() const { return m_tracked; }
    Engine::Button* Button() const { return m_button.Get(); }

    // Authoring from code.
    void SetStateObjects(Engine::SceneObject* loadingCircle, Engine::SceneObject* videoIcon,
                         Engine::SceneObject* gloss, Engine::SceneObject* freeClicksContent) {
        // All four objects are replaced together, so changing one means passing the other three
        // again.
        _loadingCircle.Reset(loadingCircle);
        _videoIcon.Reset(videoIcon);
        _gloss.Reset(gloss);
        _freeClicksContent.Reset(freeClicksContent);
    }
    void SetLinkedNoThanksButton(Runtime::UI::NoThanksButton* button) { _linkedNoThanksButton.Reset(button); }
    // Both flags are written on each call. After SetFreeClicks(true, false), a plain
    // SetFreeClicks(true) turns the second flag back on through its default argument.
    void SetFreeClicks(bool use, bool disableNoThanksButtonInFreeMode = true) {
        _useFreeClicks = use;
        _disableNoThanksButtonInFreeMode = disableNoThanksButtonInFreeMode;
    }
    // Callers get the property itself and not a copy, so a value written through it changes this
    // button's count.
    Tavrin::MVVM::Runtime::Property<int>& FreeClicksProp() { return _freeClicksProp; }
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>&
    RewardSound() {
        return _rewardSound;
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<RewardAdButton>& type);

private:
    AdsManager* Ads();
    void OnClick();
    void GrantReward();
    void ShowAd();
    void StartTracking();
    void StartTrackingNextFrame();
    void StopTracking();

    Engine::Ref<Engine::SceneObject> _loadingCircle;
    Engine::Ref<Engine::SceneObject> _videoIcon;
    Engine::Ref<Engine::SceneObject> _gloss;
    Engine::Ref<Engine::SceneObject> _freeClicksContent;
    Engine::Ref<Runtime::UI::NoThanksButton> _linkedNoThanksButton;
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>
        _rewardSound;
    bool _useFreeClicks = false;
    int _maxFreeClicksCount = DefaultMaxFreeClicks;
    Tavrin::MVVM::Runtime::Property<int> _freeClicksProp;
    bool _disableNoThanksButtonInFreeMode = true;

    Engine::Ref<AdsManager> m_ads;
    std::string m_placement = DEFAULT_PLACEMENT_NAME;
    // Empty until a callback is set. Calling an empty std::function throws std::bad_function_call,
    // so test it before use.
    SuccessAction m_success;
    Engine::Ref<Engine::Button> m_button;
    bool m_freeMode = false;
    bool m_enabled = false;
    // Starts false, so CanBePressed refuses until the state has been worked out.
    bool m_canBePressed = false;
    // What it tracks, so that it stops only a key it holds.
    std::optional<std::string> m_tracked;
    Engine::RoutineHandle m_trackStart;
    Engine::RoutineHandle m_rewardSoundCall;
    Engine::ScopedConnection m_click;
    Engine::ScopedConnection m_freeClicksChanged;
};

} // namespace Game::Scripts::Integrations::NEW
