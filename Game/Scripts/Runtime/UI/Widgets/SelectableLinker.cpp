/*
 * Forwards pointer events it receives to a list of selectables, so that they react as if the
 * pointer were on them. Each event is passed on at once, in list order, and no state is kept
 * between events.
 */
#include "Game/Scripts/Runtime/UI/Widgets/SelectableLinker.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Selectable.h"

namespace Game::Scripts::Runtime::UI {

void SelectableLinker::Reflect(Engine::TypeBuilder<SelectableLinker>& type) {
    type.Name("Game.Scripts.Runtime.UI.SelectableLinker")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_selectables", &SelectableLinker::_selectables);
}
ENGINE_REFLECT_MEMBER(SelectableLinker);

void SelectableLinker::SetSelectables(const std::vector<Engine::Selectable*>& selectables) {
    _selectables.assign(selectables.begin(), selectables.end());
}

bool SelectableLinker::TakesPointer(Engine::PointerEventType type) const {
    using T = Engine::PointerEventType;
    // Other event types, such as a click, are not taken and so do not reach the linked
    // selectables.
    return type == T::Down || type == T::Up || type == T::Enter || type == T::Exit;
}

void SelectableLinker::OnPointer(Engine::PointerEventType type, Engine::PointerEventData& data) {
    for (const Engine::Ref<Engine::Selectable>& linked : _selectables) {
        Engine::Selectable* selectable = linked.Get();
        // Empty references are skipped, and each target is asked first whether it takes this type.
        // All of them get the same data object, so a change one makes to it is seen by the next.
        if (selectable && selectable != static_cast<Engine::Component*>(this) &&
            selectable->TakesPointer(type)) {
            selectable->OnPointer(type, data);
        }
    }
}

} // namespace Game::Scripts::Runtime::UI
