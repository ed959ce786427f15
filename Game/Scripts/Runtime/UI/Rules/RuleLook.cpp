#include "Game/Scripts/Runtime/UI/Rules/RuleLook.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"

namespace Game::Scripts::Runtime::UI {

void RuleLook::Show(Engine::CanvasGroup* group, bool visible) {
    if (group) {
        group->SetAlpha(visible ? 1.0f : 0.0f);
        group->SetInteractable(visible);
    }
}

void RuleLook::Show(Engine::SceneObject* object, bool visible) {
    if (object) {
        object->SetActive(visible);
    }
}

} // namespace Game::Scripts::Runtime::UI
