#pragma once

#include "Engine/Core/Object.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfConstructor.h"

namespace Engine {
class CanvasGroup;
}
namespace Tavrin::Components::Runtime {
class Menu;
}

namespace Game::Scripts::Runtime::UI {

// Deactivates its object on hide, activates it on show.
class HideIfConstructor::SceneObjectProcessor final : public HideIfConstructor::Processor {
public:
    static void Reflect(Engine::TypeBuilder<SceneObjectProcessor>& type);
    void OnHideProcess(bool isHide) override;
    Engine::Ref<Engine::SceneObject> _target;
};

// Alpha 0 and not interactable on hide; alpha 1 and interactable on show.
class HideIfConstructor::CanvasGroupProcessor final : public HideIfConstructor::Processor {
public:
    static void Reflect(Engine::TypeBuilder<CanvasGroupProcessor>& type);
    void OnHideProcess(bool isHide) override;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

// Closes its menu on hide, opens it on show.
class HideIfConstructor::MenuProcessor final : public HideIfConstructor::Processor {
public:
    static void Reflect(Engine::TypeBuilder<MenuProcessor>& type);
    void OnHideProcess(bool isHide) override;
    Engine::Ref<Tavrin::Components::Runtime::Menu> _menu;
};

// Switches only interactability; the alpha stays.
class HideIfConstructor::InteractableProcessor final : public HideIfConstructor::Processor {
public:
    static void Reflect(Engine::TypeBuilder<InteractableProcessor>& type);
    void OnHideProcess(bool isHide) override;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Game::Scripts::Runtime::UI
