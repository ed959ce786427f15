/*
 * Lets a tutorial condition follow the hide state of a constructor. Pass answers on demand and
 * Track forwards later changes, both applying the same inversion so that they agree.
 */
#include "Game/Scripts/Runtime/UI/Rules/HideIfValueRef.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfConstructor.h"

namespace Game::Scripts::Runtime::UI::Rules {

ENGINE_REFLECT(TutorialRule) {
    type.Name("Game.Scripts.Runtime.UI.Rules.TutorialRule");
}

void HideIfValueRef::Reflect(Engine::TypeBuilder<HideIfValueRef>& type) {
    type.Name("Game.Scripts.Runtime.UI.Rules.HideIfValueRef")
        .Base<TutorialRule>()
        .Field("_component", &HideIfValueRef::_component)
        .Field("_invert", &HideIfValueRef::_invert);
}
ENGINE_REFLECT_MEMBER(HideIfValueRef);

bool HideIfValueRef::Pass() {
    HideIfConstructor* component = _component.Get();
    // No component fails the rule whatever _invert says. Otherwise hidden with invert gives true
    // != true, so false.
    return component && component->IsHide() != _invert;
}

void HideIfValueRef::Track() {
    // Dropping the old connection first keeps a repeated Track from leaving two, and leaves none
    // if the component is gone.
    m_changed.Disconnect();
    if (HideIfConstructor* component = _component.Get()) {
        m_changed =
            component->onUpdateHideState.Connect(this, [this](bool hide) { UpdateRequest(hide != _invert); });
    }
}

} // namespace Game::Scripts::Runtime::UI::Rules
