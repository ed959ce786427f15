/*
 * Defined out of line because the header only forward-declares SceneObject, whose full type
 * SetActive needs.
 */
#include "Game/Scripts/Runtime/UI/Rules/RuleLook.h"

#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Runtime::UI {

void RuleLook::Show(Engine::SceneObject* object, bool visible) {
    if (object) {
        object->SetActive(visible);
    }
}

} // namespace Game::Scripts::Runtime::UI
