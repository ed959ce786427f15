/*
 * Shows and hides a hint by toggling its canvas, whose enabled flag is the only record of whether
 * the hint is shown. OnCreate switches the canvas off, then OnStart or an outside caller activates
 * it, subject to an optional level limit. Activate and Deactivate log only on a real change, so
 * repeated calls have no effect.
 */
#include "Game/Scripts/Runtime/Tutorials/WorldTargetTutorial.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/Tutorials/TutorialLog.h"

namespace Game::Scripts::Runtime::Tutorials {

void WorldTargetTutorial::Reflect(Engine::TypeBuilder<WorldTargetTutorial>& type) {
    type.Name("Game.Scripts.Runtime.Tutorials.WorldTargetTutorial")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Implements<Level::InteractiveEnvironment::IWorldTargetTutorial>()
        .Field("_canvas", &WorldTargetTutorial::_canvas)
        .Field("_activateAtStart", &WorldTargetTutorial::_activateAtStart)
        .Field("_maxLevelForShow", &WorldTargetTutorial::_maxLevelForShow);
}
ENGINE_REFLECT_MEMBER(WorldTargetTutorial);

void WorldTargetTutorial::Set(Engine::Canvas* canvas, bool activateAtStart, int maxLevelForShow) {
    _canvas.Reset(canvas);
    _activateAtStart = activateAtStart;
    // A negative limit means no limit: the default -1 switches the check off, while 0 keeps it on
    // and allows level 0 only.
    _maxLevelForShow.Enabled = maxLevelForShow >= 0;
    _maxLevelForShow.Value = maxLevelForShow;
}

void WorldTargetTutorial::OnCreate() {
    if (Engine::Canvas* canvas = _canvas.Get()) {
        // Must come before OnStart, since Activate takes an enabled canvas for a hint already
        // shown and returns. Switching it off directly also avoids logging a completion.
        canvas->SetEnabled(false);
    }
}

void WorldTargetTutorial::OnStart() {
    if (_activateAtStart) {
        Activate();
    }
}

void WorldTargetTutorial::Activate() {
    Engine::Canvas* canvas = _canvas.Get();
    if (!canvas || canvas->Enabled()) {
        return;
    }
    if (_maxLevelForShow.Enabled) {
        auto* manager = Tavrin::SceneManagement::Runtime::WorldGraphManager::CurrentManager();
        // Without a manager the level counts as 0, which passes any limit of 0 or more.
        const int level = manager ? manager->Data().CurrentLevelNumber.Value() : 0;
        // The limit is inclusive: with 3 the hint still shows on level 3 but not on level 4.
        if (_maxLevelForShow.Value < level) {
            return;
        }
    }
    canvas->SetEnabled(true);
    TutorialLog::StageShown("WorldTargetTutorial", *this, 1);
}

void WorldTargetTutorial::Deactivate() {
    Engine::Canvas* canvas = _canvas.Get();
    // A hint that was never shown, for instance because of the level limit, logs no completion.
    if (canvas && canvas->Enabled()) {
        canvas->SetEnabled(false);
        TutorialLog::Done("WorldTargetTutorial", *this);
    }
}

bool WorldTargetTutorial::Shown() const {
    Engine::Canvas* canvas = _canvas.Get();
    return canvas && canvas->Enabled();
}

} // namespace Game::Scripts::Runtime::Tutorials
