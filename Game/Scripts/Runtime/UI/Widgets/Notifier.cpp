/*
 * Shows or hides a badge by setting its canvas group's alpha to 1 or 0.
 */
#include "Game/Scripts/Runtime/UI/Widgets/Notifier.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Canvas.h"

namespace Game::Scripts::Runtime::UI {

void Notifier::Reflect(Engine::TypeBuilder<Notifier>& type) {
    type.Name("Game.Scripts.Runtime.UI.Notifier")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Engine::CanvasGroup>()
        .ExecutionOrder(-200);
}
ENGINE_REFLECT_MEMBER(Notifier);

// The object itself stays active when hidden, so its components are not disabled; without a canvas
// group the call does nothing.
void Notifier::SetActive(bool active) {
    if (auto* group = GetComponent<Engine::CanvasGroup>()) {
        group->SetAlpha(active ? 1.0f : 0.0f);
    }
}

} // namespace Game::Scripts::Runtime::UI
