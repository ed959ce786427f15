#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Game/Data/Models/SceneManager/SceneManagerModelInterface.h"

namespace Game::Scripts::Runtime {

// Republishes the world graph manager's level events on the scene-manager model while enabled.
class LevelEventsDispatcher : public Engine::Component {
public:
    void OnEnable() override { _sceneManagerModel.BindEvents(); }
    void OnDisable() override { _sceneManagerModel.UnbindEvents(); }

    Tavrin::MVVM::Runtime::SceneManagerModelInterface& SceneManagerModel() { return _sceneManagerModel; }

    static void Reflect(Engine::TypeBuilder<LevelEventsDispatcher>& type);

private:
    /// The model whose events are raised.
    Tavrin::MVVM::Runtime::SceneManagerModelInterface _sceneManagerModel;
};

} // namespace Game::Scripts::Runtime
