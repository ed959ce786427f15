/*
 * Offers a choice between spending a skip ticket and watching an ad. BeginSelection stores the two
 * actions and opens the menu; a button press leads to TrySkipRV or WatchAd, and both end in Run,
 * which calls the chosen action and closes the menu. The ticket count is a bound property, and the
 * time lock is tracked apart from the choice.
 */
#include "Game/Scripts/Runtime/UI/SkipRVPanel.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/BindingUtil.h"
#include "Game/Scripts/Runtime/Slowmo/SlowMotion.h"

namespace Game::Scripts::Runtime::UI {

using Slowmo::SlowMotion;

namespace {

// A function-local static is built on first use, so it does not depend on the initialization order
// of other globals.
Engine::Ref<SkipRVPanel>& CurrentInstance() {
    static Engine::Ref<SkipRVPanel> instance;
    return instance;
}

} // namespace

void SkipRVPanel::Reflect(Engine::TypeBuilder<SkipRVPanel>& type) {
    type.Name("Game.Scripts.Runtime.UI.SkipRVPanel")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_rvSkips", &SkipRVPanel::_rvSkips)
        .Field("_menu", &SkipRVPanel::_menu)
        .Field("_skipItCanvasGroup", &SkipRVPanel::_skipItCanvasGroup)
        .Field("_skipItButton", &SkipRVPanel::_skipItButton)
        .Field("_watchAdButton", &SkipRVPanel::_watchAdButton);
}
ENGINE_REFLECT_MEMBER(SkipRVPanel);

SkipRVPanel* SkipRVPanel::Instance() {
    return CurrentInstance().Get();
}

void SkipRVPanel::OnCreate() {
    CurrentInstance().Reset(this);
}

void SkipRVPanel::OnStart() {
    if (Engine::Button* skip = _skipItButton.Get()) {
        m_clicks += skip->onClick.ConnectScoped([this] { TrySkipRV(); });
    }
    if (Engine::Button* watch = _watchAdButton.Get()) {
        m_clicks += watch->onClick.ConnectScoped([this] { WatchAd(); });
    }
}

void SkipRVPanel::OnEnable() {
    if (Engine::CanvasGroup* group = _skipItCanvasGroup.Get()) {
        // Only dims the skip choice at half alpha; the refusal itself is made in TrySkipRV.
        group->SetAlpha(IsCanUse() ? 1.0f : NoTicketAlpha);
    }
}

void SkipRVPanel::OnDestroy() {
    m_clicks.Clear();
    // Gives back a time lock still held, so a destroyed panel does not keep the game stopped.
    EnableTime();
    // A newer panel may have taken the slot in its OnCreate; only the current holder may empty it.
    if (CurrentInstance().Get() == this) {
        CurrentInstance().Reset();
    }
}

bool SkipRVPanel::IsCanUse() const {
    // The reference is checked first, so an unbound property counts as no tickets and its value is
    // not read.
    return _rvSkips.HasReference() && _rvSkips.Value() > 0;
}

Tavrin::MVVM::Runtime::MemberReferences SkipRVPanel::GetUsedMembers() {
    Tavrin::MVVM::Runtime::MemberReferences out;
    out.push_back(Tavrin::MVVM::Runtime::BindingUtil::GetReference(&_rvSkips));
    return out;
}

void SkipRVPanel::BeginSelection(Action onSkip, Action onWatchAd) {
    m_onSkip = std::move(onSkip);
    m_onWatchAd = std::move(onWatchAd);
    if (auto* menu = _menu.Get()) {
        menu->Open();
    }
}

// The choice runs, then the menu closes. Both actions are dropped first, so a second press cannot
// pay the offer twice.
void SkipRVPanel::Run(Action& chosen) {
    // chosen refers to m_onSkip or m_onWatchAd itself, so it must be moved to a local before both
    // are cleared, or the action would be lost.
    Action action = std::move(chosen);
    m_onSkip = nullptr;
    m_onWatchAd = nullptr;
    if (action) {
        action();
    }
    if (auto* menu = _menu.Get()) {
        menu->Close();
    }
}

void SkipRVPanel::TrySkipRV() {
    if (!IsCanUse()) {
        return;
    }
    // The ticket is paid before the action runs: with 3 tickets the action already sees 2.
    _rvSkips.SetValue(_rvSkips.Value() - 1);
    Run(m_onSkip);
}

void SkipRVPanel::WatchAd() {
    Run(m_onWatchAd);
}

void SkipRVPanel::StopTime() {
    // The flag makes repeated calls harmless: two StopTime calls add one locker, and a single
    // EnableTime removes it.
    if (!m_timeLocked) {
        m_timeLocked = true;
        SlowMotion::AddTimeLocker(this);
    }
}

void SkipRVPanel::EnableTime() {
    if (m_timeLocked) {
        m_timeLocked = false;
        SlowMotion::RemoveTimeLocker(this);
    }
}

} // namespace Game::Scripts::Runtime::UI
