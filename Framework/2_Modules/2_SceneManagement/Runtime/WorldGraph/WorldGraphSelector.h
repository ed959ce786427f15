#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/LinearResolver.h"

namespace Tavrin::SceneManagement::Runtime {

class WorldGraphManager;

// A graph and the resolver over it.
class GraphContext {
public:
    explicit GraphContext(WorldGraph* graph)
        : graph(graph), resolver(std::make_unique<LinearResolver>(graph)) {}

    WorldGraph* graph;
    std::unique_ptr<WorldGraphResolver> resolver;
};

// Decides which graph and resolver a world graph manager uses.
class WorldGraphSelector : public Engine::Reflectable {
public:
    WorldGraphManager* graphManager() const { return _graphManager; }

    virtual GraphContext& CurrentContext() = 0;
    // Stores the manager, then runs the selector's own initialisation.
    void Init(WorldGraphManager* manager) {
        _graphManager = manager;
        Init();
    }
    virtual std::vector<WorldGraph*> GetAdditionalGraphs() const = 0;

    static void Reflect(Engine::TypeBuilder<WorldGraphSelector>& type);

protected:
    virtual void Init() = 0;

private:
    WorldGraphManager* _graphManager = nullptr;
};

// The manager's own graph, followed linearly.
class DefaultWorldGraphSelector : public WorldGraphSelector {
public:
    GraphContext& CurrentContext() override;
    std::vector<WorldGraph*> GetAdditionalGraphs() const override { return {}; }

    static void Reflect(Engine::TypeBuilder<DefaultWorldGraphSelector>& type);

protected:
    void Init() override;

private:
    std::unique_ptr<GraphContext> _context;
};

} // namespace Tavrin::SceneManagement::Runtime
