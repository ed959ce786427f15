/*
 * Turns one hide flag into four different effects, one for each kind of target. A constructor's
 * processor receives isHide through OnHideProcess; the scene object and canvas group kinds pass
 * the negated flag to RuleLook::Show, while the menu and interactable kinds act on their target
 * directly. Each one tolerates an unset target and keeps no state between calls.
 */
#include "Game/Scripts/Runtime/UI/Rules/HideIfProcessors.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"
#include "Game/Scripts/Runtime/UI/Rules/RuleLook.h"

namespace Game::Scripts::Runtime::UI {

using Constructor = HideIfConstructor;

void Constructor::SceneObjectProcessor::Reflect(Engine::TypeBuilder<SceneObjectProcessor>& type) {
    type.Name("Game.Scripts.Runtime.UI.HideIfConstructor.SceneObjectProcessor")
        .Base<Processor>()
        .Field("_target", &SceneObjectProcessor::_target);
}
ENGINE_REFLECT_MEMBER(Constructor::SceneObjectProcessor);

// The flag says hide while RuleLook::Show expects visible, hence the negation: isHide true becomes
// SetActive(false). The null check is inside Show.
void Constructor::SceneObjectProcessor::OnHideProcess(bool isHide) {
    RuleLook::Show(_target.Get(), !isHide);
}

void Constructor::CanvasGroupProcessor::Reflect(Engine::TypeBuilder<CanvasGroupProcessor>& type) {
    type.Name("Game.Scripts.Runtime.UI.HideIfConstructor.CanvasGroupProcessor")
        .Base<Processor>()
        .Field("_canvasGroup", &CanvasGroupProcessor::_canvasGroup);
}
ENGINE_REFLECT_MEMBER(Constructor::CanvasGroupProcessor);

void Constructor::CanvasGroupProcessor::OnHideProcess(bool isHide) {
    RuleLook::Show(_canvasGroup.Get(), !isHide);
}

void Constructor::MenuProcessor::Reflect(Engine::TypeBuilder<MenuProcessor>& type) {
    type.Name("Game.Scripts.Runtime.UI.HideIfConstructor.MenuProcessor")
        .Base<Processor>()
        .Field("_menu", &MenuProcessor::_menu);
}
ENGINE_REFLECT_MEMBER(Constructor::MenuProcessor);

void Constructor::MenuProcessor::OnHideProcess(bool isHide) {
    // Unlike the RuleLook overloads, Open and Close are called on the menu itself, so the null
    // check has to be made here.
    if (Tavrin::Components::Runtime::Menu* menu = _menu.Get()) {
        isHide ? menu->Close() : menu->Open();
    }
}

void Constructor::InteractableProcessor::Reflect(Engine::TypeBuilder<InteractableProcessor>& type) {
    type.Name("Game.Scripts.Runtime.UI.HideIfConstructor.InteractableProcessor")
        .Base<Processor>()
        .Field("_canvasGroup", &InteractableProcessor::_canvasGroup);
}
ENGINE_REFLECT_MEMBER(Constructor::InteractableProcessor);

void Constructor::InteractableProcessor::OnHideProcess(bool isHide) {
    // Bypasses RuleLook::Show, because that would write the alpha as well.
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(!isHide);
    }
}

} // namespace Game::Scripts::Runtime::UI
