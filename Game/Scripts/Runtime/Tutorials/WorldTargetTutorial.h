#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/IWorldTargetTutorial.h"

namespace Engine {
class Canvas;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Tutorials {

// The world-space hint over a prop: shown while the prop waits for a rope, up to a level number.
class WorldTargetTutorial : public Engine::Component,
                            public Level::InteractiveEnvironment::IWorldTargetTutorial {
public:
    static void Reflect(Engine::TypeBuilder<WorldTargetTutorial>& type);

    void OnCreate() override;
    void OnStart() override;

    void Activate() override;
    void Deactivate() override;
    bool Shown() const;

    // Authoring from code.
    void Set(Engine::Canvas* canvas, bool activateAtStart, int maxLevelForShow = -1);

private:
    Engine::Ref<Engine::Canvas> _canvas;
    bool _activateAtStart = false;
    Tavrin::Core::Runtime::Optional<int> _maxLevelForShow;
};

} // namespace Game::Scripts::Runtime::Tutorials
