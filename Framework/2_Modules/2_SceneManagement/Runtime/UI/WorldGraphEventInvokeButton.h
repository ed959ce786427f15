#pragma once

#include <cstdint>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
} // namespace Engine

namespace Tavrin::SceneManagement::Runtime {
class WorldGraphManager;
class SceneHandle;
} // namespace Tavrin::SceneManagement::Runtime

namespace Game::Scripts::Runtime {

// A button that reloads, completes or moves between levels through the current world graph
// manager, dimmed while it cannot act.
class WorldGraphEventInvokeButton : public Engine::Component {
public:
    enum class Type : std::int32_t { Reload = 0, LoadNext = 1, Complete = 2, LoadPrevious = 3 };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateState();
    void Call();

    Type EventType() const { return _type; }
    void SetEventType(Type type) { _type = type; }
    float DisabledAlpha() const { return _disabledAlpha; }

    static void Reflect(Engine::TypeBuilder<WorldGraphEventInvokeButton>& type);

private:
    void OnLevelEvent(Tavrin::SceneManagement::Runtime::WorldGraphManager*,
                      Tavrin::SceneManagement::Runtime::SceneHandle*) {
        UpdateState();
    }

    /// What the button does.
    Type _type = Type::Reload;
    /// Canvas-group alpha while the button cannot act.
    float _disabledAlpha = 0.5f;

    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Ref<Engine::Button> _button;
    std::uint64_t _clickToken = 0;
};

} // namespace Game::Scripts::Runtime
