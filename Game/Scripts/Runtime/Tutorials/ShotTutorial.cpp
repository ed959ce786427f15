/*
 * Connects the player's shots and the level start to a tutorial's hooks, and holds the state that
 * its subclasses share: the active flag, the current stage and the time lock. A subclass sets
 * m_active and shows a stage in OnActivation, moves on in OnShot, and ends with Finish. Disabling
 * the component undoes all of this at whatever stage it stands.
 */
#include "Game/Scripts/Runtime/Tutorials/ShotTutorial.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerWeaponController.h"
#include "Game/Scripts/Runtime/Slowmo/SlowMotion.h"
#include "Game/Scripts/Runtime/Tutorials/TutorialLog.h"

namespace Game::Scripts::Runtime::Tutorials {

using Characters::PlayerWeaponController;
using Slowmo::SlowMotion;

void ShotTutorial::Reflect(Engine::TypeBuilder<ShotTutorial>& type) {
    type.Name("Game.Scripts.Runtime.Tutorials.ShotTutorial")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_menu", &ShotTutorial::_menu)
        .Field("_gameEvents", &ShotTutorial::_gameEvents);
}
ENGINE_REFLECT_MEMBER(ShotTutorial);

void ShotTutorial::SetMenu(Tavrin::Components::Runtime::Menu* menu) {
    _menu.Reset(menu);
}

void ShotTutorial::OnEnable() {
    m_shot = PlayerWeaponController::ShootRequested.Connect(this, [this] {
        // The connection lasts as long as the component is enabled, so shots before activation or
        // after the finish must be ignored here.
        if (m_active) {
            OnShot();
        }
    });
    // Without a model there is no event to connect to, and the level start then does not reach
    // OnActivation.
    if (_gameEvents.Model()) {
        m_levelStarted = _gameEvents.LevelStarted().Invoked().Connect(this, [this] { OnActivation(); });
    }
}

void ShotTutorial::OnDisable() {
    m_shot.Disconnect();
    m_levelStarted.Disconnect();
    m_active = false;
    ShowStage(Stages(), 0);
    // Subclasses drop their pending routines here; one left waiting could lock time again after
    // the unlock below.
    OnStopped();
    Unlock();
}

void ShotTutorial::ShowStage(const std::vector<Engine::SceneObject*>& stages, int stage) {
    for (Engine::SceneObject* s : stages) {
        if (s) {
            s->SetActive(false);
        }
    }
    m_stage = stage;
    // A number out of range counts as no stage and is not logged: with 2 stages, 3 acts like 0.
    if (stage <= 0 || stage > static_cast<int>(stages.size())) {
        m_stage = 0;
        return;
    }
    // A null stage still becomes the current one and is logged; there is just nothing to activate.
    if (Engine::SceneObject* s = stages[stage - 1]) {
        s->SetActive(true);
    }
    TutorialLog::StageShown(TypeName(), *this, stage);
}

void ShotTutorial::Lock() {
    // The flag pairs each added locker with one removal, so repeated calls to Lock or Unlock have
    // no further effect.
    if (!m_locked) {
        m_locked = true;
        SlowMotion::AddTimeLocker(this);
    }
}

void ShotTutorial::Unlock() {
    if (m_locked) {
        m_locked = false;
        SlowMotion::RemoveTimeLocker(this);
    }
}

void ShotTutorial::CloseMenu() {
    if (Tavrin::Components::Runtime::Menu* menu = _menu.Get()) {
        menu->Close();
    }
}

void ShotTutorial::Finish(const std::vector<Engine::SceneObject*>& stages) {
    m_active = false;
    ShowStage(stages, 0);
    Unlock();
    TutorialLog::Done(TypeName(), *this);
    CloseMenu();
}

} // namespace Game::Scripts::Runtime::Tutorials
