/*
 * Turns the results of tracked rules into showing or hiding the dimmed tutorial, and a button
 * click into a stored completion. Enabling subscribes to the rules and applies their combined
 * state; later rule events go through SetState, which leads to Show or Hide. These drive the
 * shared TutorialPlaceholder and the set-up and tear-down inherited from the base class. The
 * three-valued m_shown keeps fades and log entries from repeating, and the saved flag makes
 * SetState ignore the rules once the tutorial is done.
 */
#include "Game/Scripts/Runtime/Tutorials/TutorialPlaceholderButton.h"

#include <algorithm>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Selectable.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/StaticContainer.h"
#include "Game/Scripts/Runtime/Tutorials/TutorialLog.h"
#include "Game/Scripts/Runtime/Tutorials/TutorialPlaceholder.h"
#include "Game/Scripts/Runtime/UI/Rules/TutorialRule.h"

namespace Game::Scripts::Runtime::Tutorials {

using Tavrin::Saving::Runtime::SaveSystem;
using UI::Rules::TutorialRule;

void TutorialPlaceholderButton::Reflect(Engine::TypeBuilder<TutorialPlaceholderButton>& type) {
    type.Name("Game.Scripts.Runtime.Tutorials.TutorialPlaceholderButton")
        .Module("Game.Scripts.Runtime")
        .Base<TutorialPlaceholderElement>()
        .Field("_saveID", &TutorialPlaceholderButton::_saveID)
        .Field("_button", &TutorialPlaceholderButton::_button)
        .Field("_targetObject", &TutorialPlaceholderButton::_targetObject)
        .Field("_rules", &TutorialPlaceholderButton::_rules);
}
ENGINE_REFLECT_MEMBER(TutorialPlaceholderButton);

// Defaulted here, where TutorialRule is a complete type: the header only forward-declares it, and
// the unique_ptr elements of _rules need the full type to be destroyed.
TutorialPlaceholderButton::TutorialPlaceholderButton() = default;
TutorialPlaceholderButton::~TutorialPlaceholderButton() = default;

void TutorialPlaceholderButton::Set(std::string saveId, Engine::Button* button, Engine::SceneObject* target) {
    _saveID = Tavrin::Saving::Runtime::SaveID(std::move(saveId));
    _button.Reset(button);
    _targetObject.Reset(target);
    // Drops the link to the previous button even when the new one is null; otherwise the old
    // button could still complete this tutorial.
    m_click.Disconnect();
    if (button) {
        m_click = button->onClick.ConnectScoped([this] { Complete(); });
    }
}

void TutorialPlaceholderButton::OnCreate() {
    if (Engine::Button* button = _button.Get()) {
        m_click = button->onClick.ConnectScoped([this] { Complete(); });
    }
}

void TutorialPlaceholderButton::OnEnable() {
    m_tracked.clear();
    for (const std::unique_ptr<TutorialRule>& rule : _rules) {
        if (!rule) {
            continue;
        }
        rule->onUpdateState.Subscribe(this, [this](bool state) { SetState(state); });
        rule->Track();
        // Raw pointers into _rules, so a tracked rule must stay alive until OnDisable has
        // untracked it. Empty slots never get here.
        m_tracked.push_back(rule.get());
    }
    // With no rules any_of yields false, so the tutorial starts out hidden.
    SetState(std::any_of(m_tracked.begin(), m_tracked.end(), [](TutorialRule* r) { return r->Pass(); }));
}

void TutorialPlaceholderButton::OnDisable() {
    // Calls Hide directly, because SetState returns early for a completed tutorial.
    Hide();
    for (TutorialRule* rule : m_tracked) {
        rule->Untrack();
        rule->onUpdateState.Unsubscribe(this);
    }
    m_tracked.clear();
}

bool TutorialPlaceholderButton::Completed() const {
    auto* container = SaveSystem::Container();
    return container && container->GetBool(_saveID, false);
}

void TutorialPlaceholderButton::SetState(bool show) {
    if (Completed()) {
        return;
    }
    show ? Show() : Hide();
}

void TutorialPlaceholderButton::Show() {
    TutorialPlaceholder* placeholder = TutorialPlaceholder::Instance();
    // Several rules may report true in turn; only the first starts a fade. Without a placeholder
    // m_shown is left alone, so a later true tries again.
    if (m_shown.value_or(false) || !placeholder) {
        return;
    }
    m_shown = true;
    placeholder->FadeIn();
    StartSetUp(_targetObject.Get());
    TutorialLog::StageShown("TutorialPlaceholderButton", *this, 1);
}

void TutorialPlaceholderButton::Hide() {
    // An empty optional equals neither false nor true: the first Hide passes this test, skips the
    // fade-out below and settles m_shown at false.
    if (m_shown == false) {
        return;
    }
    if (m_shown == true) {
        if (TutorialPlaceholder* placeholder = TutorialPlaceholder::Instance()) {
            placeholder->FadeOut();
        }
    }
    m_shown = false;
    TearDown();
}

void TutorialPlaceholderButton::Complete() {
    if (auto* container = SaveSystem::Container()) {
        container->SetBool(_saveID, true);
    }
    // Read before Hide overwrites m_shown. A click while the tutorial is hidden still stores the
    // completion but logs nothing.
    const bool wasShown = m_shown.value_or(false);
    Hide();
    if (wasShown) {
        TutorialLog::Done("TutorialPlaceholderButton", *this);
    }
}

} // namespace Game::Scripts::Runtime::Tutorials
