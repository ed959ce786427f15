/*
 * Runs a staged hint that the level start opens and each player shot moves on, until the shot on
 * the last stage saves the completed-levels count and closes the menu. Activation compares that
 * saved count with the current one to decide whether to show anything. Showing a stage drops the
 * pending pause and the time lock, then schedules a new lock after a delay. m_pause holds the
 * waiting routine, so at most one pause is pending at a time.
 */
#include "Game/Scripts/Runtime/Tutorials/BossTutorial.h"

#include <limits>

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/StaticContainer.h"

namespace Game::Scripts::Runtime::Tutorials {

using Tavrin::Saving::Runtime::SaveSystem;

namespace {
int CompletedLevels() {
    auto* manager = Tavrin::SceneManagement::Runtime::WorldGraphManager::CurrentManager();
    // With no manager the count is 0, so a stored count of 0 or more still lets the hint show.
    return manager ? manager->Data().CompletedLevelsCount.Value() : 0;
}
} // namespace

void BossTutorial::Reflect(Engine::TypeBuilder<BossTutorial>& type) {
    type.Name("Game.Scripts.Runtime.Tutorials.BossTutorial")
        .Module("Game.Scripts.Runtime")
        .Base<ShotTutorial>()
        .Field("_saveID", &BossTutorial::_saveID)
        .Field("_stages", &BossTutorial::_stages)
        .Field("_activationDelay", &BossTutorial::_activationDelay)
        .Field("_pauseDelayBetween", &BossTutorial::_pauseDelayBetween);
}
ENGINE_REFLECT_MEMBER(BossTutorial);

void BossTutorial::SetStages(const std::vector<Engine::SceneObject*>& stages) {
    _stages.assign(stages.begin(), stages.end());
}

std::vector<Engine::SceneObject*> BossTutorial::Stages() const {
    std::vector<Engine::SceneObject*> out;
    out.reserve(_stages.size());
    for (const Engine::Ref<Engine::SceneObject>& s : _stages) {
        // An empty reference stays in the list as null, so later stages keep their numbers;
        // ShowStage skips nulls.
        out.push_back(s.Get());
    }
    return out;
}

void BossTutorial::OnActivation() {
    auto* container = SaveSystem::Container();
    // A missing container or key reads as the largest int, which is not below any count, so a hint
    // never completed shows. After 4 is stored, it shows at 4 completed levels but not at 5.
    const int stored = container ? container->GetInt(SaveKey(), std::numeric_limits<int>::max())
                                 : std::numeric_limits<int>::max();
    if (IsActiveAndEnabled() && !m_active && !_stages.empty() && ShowsAt(stored, CompletedLevels())) {
        m_active = true;
        Show(1, _activationDelay);
        return;
    }
    CloseMenu();
}

void BossTutorial::OnShot() {
    // Stages are 1-based: with 3 of them, shots on stages 1 and 2 move on and a shot on stage 3
    // completes the hint.
    if (m_stage < static_cast<int>(_stages.size())) {
        Show(m_stage + 1, _pauseDelayBetween);
        return;
    }
    if (auto* container = SaveSystem::Container()) {
        container->SetInt(SaveKey(), CompletedLevels());
    }
    CancelPause();
    Finish(Stages());
}

void BossTutorial::Show(int stage, float pauseDelay) {
    ShowStage(Stages(), stage);
    // The old pause must go before the unlock, or a routine from the previous stage could lock
    // time early in this one.
    CancelPause();
    Unlock();
    if (pauseDelay <= 0) {
        Lock();
    } else {
        m_pause = StartRoutine(PauseAfter(pauseDelay));
    }
}

void BossTutorial::CancelPause() {
    StopRoutine(m_pause);
    m_pause = {};
}

Engine::Routine BossTutorial::PauseAfter(float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    // The routine is ending by itself, so its handle is cleared and a later CancelPause has
    // nothing to stop.
    m_pause = {};
    Lock();
}

} // namespace Game::Scripts::Runtime::Tutorials
