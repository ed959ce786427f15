#pragma once

#include "Engine/UI/Canvas.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Game::Scripts::Runtime::UI {

// The two looks a rule gives its targets; a missing target is skipped.
struct RuleLook {
    // Alpha 1 and interactable, or alpha 0 and not.
    static void Show(Engine::CanvasGroup* group, bool visible) {
        if (group) {
            group->SetAlpha(visible ? 1.0f : 0.0f);
            group->SetInteractable(visible);
        }
    }
    static void Show(Engine::SceneObject* object, bool visible);
};

} // namespace Game::Scripts::Runtime::UI
