#pragma once

#include <string>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Gui.h"

namespace Tavrin::SceneManagement::Runtime {
class WorldGraphManager;
class SceneHandle;
} // namespace Tavrin::SceneManagement::Runtime

namespace Tavrin::SceneManagement::Runtime::Debug {

// Logs every level workflow event and draws buttons and labels for the world graph manager.
class WorldGraphManagerGUI : public Engine::Component {
public:
    struct Defaults {
        static const Engine::GuiStyle& lableStyle();
        static const Engine::GuiStyle& buttonStyle();
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDrawGui() override;

    static void Reflect(Engine::TypeBuilder<WorldGraphManagerGUI>& type);
};

} // namespace Tavrin::SceneManagement::Runtime::Debug
