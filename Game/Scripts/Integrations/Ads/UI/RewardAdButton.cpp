/*
 * Drives a button that pays a reward for a rewarded video, for a free click or through the skip
 * panel. While enabled with a placement of its own, the component tracks that placement in the ads
 * manager, and each reported change calls UpdateState, which sets whether the button can be
 * pressed and which icons show. A click takes one of the three ways, and each payment goes through
 * GrantReward, which runs the action stored by SetRewardAdCallback. That action must be set before
 * a reward is due.
 */
#include "Game/Scripts/Integrations/Ads/UI/RewardAdButton.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"
#include "Framework/1_Common/Runtime/DelayedCall/DelayedCall.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Game/Scripts/Runtime/UI/NoThanksButton.h"
#include "Game/Scripts/Runtime/UI/SkipRVPanel.h"
#include "Sdk/PublisherSdk/AdType.h"

namespace Game::Scripts::Integrations::NEW {

using Runtime::UI::SkipRVPanel;
using Tavrin::Core::Runtime::CoroutineExt;

namespace {

constexpr std::int32_t Rewarded = static_cast<std::int32_t>(Sdk::Publisher::AdType::RewardedVideo);

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* o = object.Get()) {
        o->SetActive(active);
    }
}

} // namespace

void RewardAdButton::Reflect(Engine::TypeBuilder<RewardAdButton>& type) {
    type.Name("Game.Scripts.Integrations.NEW.RewardAdButton")
        .Module("Game.Scripts.Integrations")
        .Base<Engine::Component>()
        .ExecutionOrder(-1000)
        .Field("_loadingCircle", &RewardAdButton::_loadingCircle)
        .Field("_videoIcon", &RewardAdButton::_videoIcon)
        .Field("_gloss", &RewardAdButton::_gloss)
        .Field("_freeClicksContent", &RewardAdButton::_freeClicksContent)
        .Field("_linkedNoThanksButton", &RewardAdButton::_linkedNoThanksButton)
        .Field("_rewardSound", &RewardAdButton::_rewardSound)
        .Field("_useFreeClicks", &RewardAdButton::_useFreeClicks)
        .Field("_maxFreeClicksCount", &RewardAdButton::_maxFreeClicksCount)
        .Field("_freeClicksProp", &RewardAdButton::_freeClicksProp)
        .Field("_disableNoThanksButtonInFreeMode", &RewardAdButton::_disableNoThanksButtonInFreeMode);
}
ENGINE_REFLECT_MEMBER(RewardAdButton);

AdsManager* RewardAdButton::Ads() {
    // Looked up again for as long as none is cached, so a manager registered after this button was
    // created is still found by a later call.
    if (!m_ads.Get()) {
        AdsManager* ads = nullptr;
        if (IntegrationManager::Locator* locator = IntegrationManager::ServiceLocator();
            locator && locator->TryGet(ads)) {
            m_ads.Reset(ads);
        }
    }
    return m_ads.Get();
}

void RewardAdButton::OnCreate() {
    Ads();
    m_button.Reset(Owner().GetComponent<Engine::Button>());
    if (Engine::Button* button = m_button.Get()) {
        m_click = button->onClick.ConnectScoped([this] { OnClick(); });
    }
}

void RewardAdButton::OnEnable() {
    m_enabled = true;
    if (!(_useFreeClicks && IsFreeClickModeActive()) && m_placement != DEFAULT_PLACEMENT_NAME) {
        AdsManager* ads = Ads();
        // A placement that is already tracked is joined at once. A new one waits a frame, during
        // which UpdatePlacement or OnDisable can still cancel the start.
        if (ads && ads->IsTrackedAdContains(m_placement, Rewarded)) {
            StartTracking();
        } else {
            StartTrackingNextFrame();
        }
    }
    if (_useFreeClicks && _freeClicksProp.HasReference()) {
        // OnClick does not refresh the button after raising the counter; the refresh comes through
        // this subscription.
        m_freeClicksChanged =
            _freeClicksProp.ValueChanged().Connect(this, [this](int, int) { UpdateState(); });
    }
    UpdateState();
}

void RewardAdButton::OnDisable() {
    // The pending start is cancelled first, so no tracking can begin after StopTracking has run.
    // Once m_enabled is false, UpdateState no longer brings the decline button back.
    CoroutineExt::StopCoroutine(this, m_trackStart);
    m_enabled = false;
    StopTracking();
    m_freeClicksChanged.Disconnect();
    if (auto* noThanks = _linkedNoThanksButton.Get()) {
        noThanks->Owner().SetActive(false);
    }
}

void RewardAdButton::OnDestroy() {
    StopTracking();
    m_click.Disconnect();
}

void RewardAdButton::StartTracking() {
    // A value in m_tracked means this button already holds a count in the manager, so repeated
    // calls do not add a second one that nothing would release.
    if (m_tracked || m_placement == DEFAULT_PLACEMENT_NAME) {
        return;
    }
    AdsManager* ads = Ads();
    if (!ads) {
        return;
    }
    m_tracked = m_placement;
    // The handler is keyed by this, which lets StopTracking name it again from the key alone,
    // without the original lambda.
    ads->TrackAdAvailabilityChange(*m_tracked, Rewarded,
                                   AdsManager::ChangedCallback::Keyed(this, [this] { UpdateState(); }));
}

void RewardAdButton::StartTrackingNextFrame() {
    CoroutineExt::StopCoroutine(this, m_trackStart);
    m_trackStart = CoroutineExt::WaitForFrame(this, [this] {
        m_trackStart = {};
        StartTracking();
        UpdateState();
    });
}

void RewardAdButton::StopTracking() {
    if (!m_tracked) {
        return;
    }
    // The remembered name is released, not m_placement, because the two can differ. m_tracked is
    // emptied before the manager is called, and only the cached manager is used, so teardown does
    // not start a new lookup.
    const std::string placement = std::move(*m_tracked);
    m_tracked.reset();
    if (AdsManager* ads = m_ads.Get()) {
        ads->StopTrackAdAvailabilityChange(placement, Rewarded, AdsManager::ChangedCallback::Keyed(this));
    }
}

void RewardAdButton::UpdatePlacement(const std::string& placement) {
    if (placement == m_placement) {
        return;
    }
    // While disabled only the name is stored, and OnEnable starts tracking with it. While enabled,
    // the old placement is released now and the new one is taken up a frame later, when
    // UpdateState runs again.
    if (m_enabled) {
        CoroutineExt::StopCoroutine(this, m_trackStart);
        StopTracking();
    }
    m_placement = placement;
    if (m_enabled && m_placement != DEFAULT_PLACEMENT_NAME) {
        StartTrackingNextFrame();
    }
    if (m_enabled) {
        UpdateState();
    }
}

void RewardAdButton::SetRewardAdCallback(const std::string& placement, SuccessAction onSuccess) {
    UpdatePlacement(placement);
    // Replaced even when the placement is the same and UpdatePlacement returned early, so a button
    // reused for a new offer pays the new action.
    m_success = std::move(onSuccess);
}

void RewardAdButton::MaxFreeClicksCount(int count) {
    _maxFreeClicksCount = count;
    UpdateState();
}

// An unbound counter could not count the clicks, so it grants none for free.
bool RewardAdButton::IsFreeClickModeActive() const {
    // With a maximum of 3, counter values 0, 1 and 2 give a free click and 3 does not. A maximum
    // of zero or less turns the mode off.
    return _useFreeClicks && _maxFreeClicksCount > 0 && _freeClicksProp.HasReference() &&
           _freeClicksProp.Value() < _maxFreeClicksCount;
}

void RewardAdButton::UpdateState() {
    m_freeMode = IsFreeClickModeActive();
    AdsManager* ads = m_ads.Get();
    const bool available =
        ads && m_placement != DEFAULT_PLACEMENT_NAME && ads->IsTrackedAdAvailable(m_placement, Rewarded);
    // A free click needs no loaded video, so in free mode the button stays pressable and the
    // loading circle stays hidden even when no ad is available.
    m_canBePressed = m_freeMode || available;
    if (Engine::Button* button = m_button.Get()) {
        button->SetInteractable(m_canBePressed);
    }
    SetActive(_videoIcon, m_canBePressed);
    SetActive(_gloss, m_canBePressed);
    SetActive(_loadingCircle, !m_canBePressed);
    SetActive(_freeClicksContent, m_freeMode);
    // A hidden offer keeps its decline button hidden.
    if (auto* noThanks = _linkedNoThanksButton.Get(); noThanks && m_enabled) {
        // With the option set, the decline button is hidden while clicks are free and comes back
        // at the first update after they run out.
        noThanks->Owner().SetActive(!(_disableNoThanksButtonInFreeMode && m_freeMode));
    }
}

void RewardAdButton::OnClick() {
    // The ways are tried in a fixed order: free click, skip panel, then video. The mode is worked
    // out afresh here instead of being taken from m_freeMode, which is only as recent as the last
    // UpdateState.
    if (IsFreeClickModeActive()) {
        const Engine::Ref<RewardAdButton> self(this);
        GrantReward();
        // The reward action may destroy this button or change its free-click settings, so both are
        // checked again before the click is counted. With a maximum of 3 and a counter of 2, this
        // writes 3 and ends the free mode.
        if (self.Get() && IsFreeClickModeActive()) {
            _freeClicksProp.SetValue(_freeClicksProp.Value() + 1);
        }
        return;
    }
    SkipRVPanel* panel = SkipRVPanel::Instance();
    if (panel && panel->IsCanUse()) {
        const Engine::Ref<RewardAdButton> self(this);
        // The player's choice arrives later, when the button may be gone. Both callbacks therefore
        // go through a reference and do nothing if it no longer resolves.
        panel->BeginSelection(
            [self] {
                if (RewardAdButton* button = self.Get()) {
                    button->GrantReward();
                }
            },
            [self] {
                if (RewardAdButton* button = self.Get()) {
                    button->ShowAd();
                }
            });
        return;
    }
    ShowAd();
}

void RewardAdButton::GrantReward() {
    if (_rewardSound.Enabled) {
        const Engine::Ref<RewardAdButton> self(this);
        // The sound waits for the end of the frame, so the reward action runs before it. If that
        // action removes the button, the reference comes back empty and no sound is played.
        Tavrin::Common::Runtime::DelayedCall::WaitEndOfFrame([self] {
            if (RewardAdButton* button = self.Get(); button && button->_rewardSound.Value.HasReference()) {
                button->_rewardSound.Value.Invoke();
            }
        });
    }
    // The exception also leaves OnClick before its counter is raised, so a free click without an
    // action is not used up.
    if (!m_success) {
        throw Engine::InvalidOperationError(NoSuccessActionMessage);
    }
    // A copy: the action may set up another offer on this button.
    SuccessAction success = m_success;
    success();
}

void RewardAdButton::ShowAd() {
    AdsManager* ads = Ads();
    if (!ads) {
        Engine::Log::ErrorF("RewardAdButton ({0}): no ads manager; the video at {1} is not shown",
                            Owner().Name(), m_placement);
        return;
    }
    const Engine::Ref<RewardAdButton> self(this);
    // The callback calls GrantReward, which reads m_success when the video is paid, not when it
    // was requested. An action replaced in the meantime is the one that runs, and a button
    // destroyed during the video pays nothing.
    ads->ShowRewardedVideo(m_placement, [self] {
        if (RewardAdButton* button = self.Get()) {
            button->GrantReward();
        }
    });
}

} // namespace Game::Scripts::Integrations::NEW
