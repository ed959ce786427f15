#pragma once

#include <cstdint>

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
} // namespace Engine

namespace Game::Scripts::Runtime::WorldsManagement {

// A button that reloads or loads the next level behind the transition screen, dimmed while it
// cannot act.
class WorldGraphEventWithTransitionInvokeButton : public Engine::Component {
public:
    enum class Type : std::int32_t { Reload = 0, LoadNext = 1 };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateState();
    void Call();

    Type EventType() const { return _type; }
    void SetEventType(Type type) { _type = type; }

    static void Reflect(Engine::TypeBuilder<WorldGraphEventWithTransitionInvokeButton>& type);

private:
    /// What the button does.
    Type _type = Type::Reload;
    /// Canvas-group alpha while the button cannot act.
    float _disabledAlpha = 0.5f;

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Button> _button;
    Engine::ScopedConnection _click;
};

} // namespace Game::Scripts::Runtime::WorldsManagement
