/*
 * Presents the saved weapon record each time the object is enabled. Without a valid record
 * OnEnable hides the group and raises BarLerpCompleted at once; otherwise it starts a routine that
 * feeds the applicators, waits and then raises the events. BarLerpCompleted therefore comes on
 * both paths, while ItemOpened follows it only for an opened weapon. Disabling stops the routine,
 * so events it has not yet raised are dropped.
 */
#include "Game/Scripts/Runtime/UI/ItemsOpening/ItemOpenerUI.h"

#include <any>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"

namespace Game::Scripts::Runtime::UI {

void ItemOpenerUI::Reflect(Engine::TypeBuilder<ItemOpenerUI>& type) {
    type.Name("Game.Scripts.Runtime.UI.ItemOpenerUI")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Engine::CanvasGroup>()
        .Field("_menuOpenDelay", &ItemOpenerUI::_menuOpenDelay)
        .Field("_save", &ItemOpenerUI::_save)
        .Field("_textApplicator", &ItemOpenerUI::_textApplicator)
        .Field("_progressBarApplicator", &ItemOpenerUI::_progressBarApplicator);
}
ENGINE_REFLECT_MEMBER(ItemOpenerUI);

bool ItemOpenerUI::HasItemToShow() const {
    return _save && _save->Opening().Weapon.IsValid();
}

void ItemOpenerUI::OnEnable() {
    const bool valid = HasItemToShow();
    if (auto* group = Owner().GetComponent<Engine::CanvasGroup>()) {
        // Written in both cases, so that a group hidden by an earlier enable becomes visible again
        // once there is a weapon.
        group->SetAlpha(valid ? 1.0f : 0.0f);
    }
    if (!valid) {
        BarLerpCompleted.Raise();
        return;
    }
    // The opened state is read here and passed in, so a change to the record during the waits does
    // not alter whether ItemOpened is raised.
    m_routine = StartRoutine(ShowProgress(_save->Opening().Weapon.IsOpened()));
}

void ItemOpenerUI::OnDisable() {
    StopAllRoutines();
    m_routine = {};
}

Engine::Routine ItemOpenerUI::ShowProgress(bool opened) {
    // The applicators bind during the frame the menu opens; values set before would be overwritten.
    co_await Engine::Wait::EndOfFrame();
    const auto& record = _save->Opening().Weapon;
    const float last = record.LastProgress();
    const float progress = record.Progress();
    if (auto* bar = _progressBarApplicator.Get()) {
        bar->SetProgress(last, true);
        bar->SetProgress(progress, false);
    }
    if (auto* text = _textApplicator.Get()) {
        // A last progress of 0.25 and a new one of 0.5 make the text start at 25 and run to 50. A
        // progress of 0 writes a plain 0 with no run, whatever the last value was.
        if (progress != 0) {
            text->SetValue(0, std::any(last * 100.0f), true);
            text->SetValue(0, std::any(progress * 100.0f), false);
        } else {
            text->SetValue(0, std::any(0), true);
        }
    }
    // BarLerpCompleted marks the end of this fixed delay and not a signal from the bar, so the
    // delay has to cover the bar's run.
    co_await Engine::Wait::Seconds(_menuOpenDelay);
    BarLerpCompleted.Raise();
    if (opened) {
        ItemOpened.Raise();
    }
}

} // namespace Game::Scripts::Runtime::UI
