#include "Game/Scripts/Runtime/Tutorials/StartTutorial.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Tutorials {

void StartTutorial::Reflect(Engine::TypeBuilder<StartTutorial>& type) {
    type.Name("Game.Scripts.Runtime.Tutorials.StartTutorial")
        .Module("Game.Scripts.Runtime")
        .Base<ShotTutorial>()
        .Field("_stage1", &StartTutorial::_stage1)
        .Field("_stage2", &StartTutorial::_stage2)
        .Field("_levelNumber", &StartTutorial::_levelNumber)
        .Field("_activeUponLevel", &StartTutorial::_activeUponLevel);
}
ENGINE_REFLECT_MEMBER(StartTutorial);

void StartTutorial::SetStages(Engine::SceneObject* stage1, Engine::SceneObject* stage2) {
    _stage1.Reset(stage1);
    _stage2.Reset(stage2);
}

void StartTutorial::OnActivation() {
    if (IsActiveAndEnabled() && !m_active && ShowsOn(_activeUponLevel, _levelNumber.Value())) {
        m_active = true;
        ShowStage(Stages(), 1);
        Lock();
        return;
    }
    CloseMenu();
}

void StartTutorial::OnShot() {
    if (m_stage == 1) {
        ShowStage(Stages(), 2);
        Unlock();
        return;
    }
    Finish(Stages());
}

} // namespace Game::Scripts::Runtime::Tutorials
