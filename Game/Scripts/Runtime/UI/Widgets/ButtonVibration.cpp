/*
 * Connects the required button's click to a haptic preset when the component is created. Without a
 * button nothing is connected.
 */
#include "Game/Scripts/Runtime/UI/Widgets/ButtonVibration.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Selectable.h"
#include "Game/Scripts/Runtime/Extenstions.h"

namespace Game::Scripts::Runtime::UI {

void ButtonVibration::Reflect(Engine::TypeBuilder<ButtonVibration>& type) {
    type.Name("Game.Scripts.Runtime.UI.ButtonVibration")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Engine::Button>()
        .Field("_presetType", &ButtonVibration::_presetType);
}
ENGINE_REFLECT_MEMBER(ButtonVibration);

void ButtonVibration::OnCreate() {
    if (auto* button = GetComponent<Engine::Button>()) {
        // The preset is read through this at each click, so a later SetPreset takes effect without
        // reconnecting.
        m_click = button->onClick.ConnectScoped([this] { Extenstions::Play(_presetType); });
    }
}

} // namespace Game::Scripts::Runtime::UI
