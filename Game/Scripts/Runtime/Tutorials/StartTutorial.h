#pragma once

#include "Engine/Core/Routine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/BaseTweenData.h"
#include "Game/Scripts/Runtime/Tutorials/ShotTutorial.h"

namespace Game::Scripts::Runtime::Tutorials {

// The first levels' hint: stage 1 stops game time until a shot, stage 2 lets the game run until the
// next one, then the menu closes. It runs on levels up to its level number only. The stop is eased:
// a slow-motion curve from the current time scale to 0 by the time-stop tween's ease and duration,
// ending in the tutorial's time lock; a shot before its end cancels it.
class StartTutorial : public ShotTutorial {
public:
    static void Reflect(Engine::TypeBuilder<StartTutorial>& type);

    void OnCreate() override { ShowStage(Stages(), 0); }
    void OnActivation() override;

    // Authoring from code.
    void SetStages(Engine::SceneObject* stage1, Engine::SceneObject* stage2);
    Tavrin::MVVM::Runtime::Property<int>& LevelNumber() { return _levelNumber; }
    void SetActiveUponLevel(int level) { _activeUponLevel = level; }
    void SetTimeStop(const Tavrin::Tweening::Runtime::BaseTweenData& data) { _timeStopTweenData = data; }

    static bool ShowsOn(int activeUponLevel, int levelNumber) { return activeUponLevel >= levelNumber; }

protected:
    std::string_view TypeName() const override { return "StartTutorial"; }
    void OnShot() override;
    void OnStopped() override { CancelSlowDown(); }

private:
    std::vector<Engine::SceneObject*> Stages() const override { return {_stage1.Get(), _stage2.Get()}; }
    void SlowDown();
    void CancelSlowDown();
    Engine::Routine LockAfter(float seconds);

    Engine::Ref<Engine::SceneObject> _stage1;
    Engine::Ref<Engine::SceneObject> _stage2;
    Tavrin::MVVM::Runtime::Property<int> _levelNumber;
    int _activeUponLevel = 3;
    Tavrin::Tweening::Runtime::BaseTweenData _timeStopTweenData =
        Tavrin::Tweening::Runtime::BaseTweenData::Default();

    Engine::RoutineHandle m_slowDown;
};

} // namespace Game::Scripts::Runtime::Tutorials
