/*
 * Registers both selector types with reflection and implements the default selector, which builds
 * one context from the manager's own graph and hands out that same context until it is initialised
 * again.
 */
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/WorldGraphSelector.h"

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"

namespace Tavrin::SceneManagement::Runtime {

void WorldGraphSelector::Reflect(Engine::TypeBuilder<WorldGraphSelector>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.WorldGraphSelector").Module("Tavrin.SceneManagement.Runtime");
}
ENGINE_REFLECT_MEMBER(WorldGraphSelector);

void DefaultWorldGraphSelector::Reflect(Engine::TypeBuilder<DefaultWorldGraphSelector>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.DefaultWorldGraphSelector")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<WorldGraphSelector>();
}
ENGINE_REFLECT_MEMBER(DefaultWorldGraphSelector);

void DefaultWorldGraphSelector::Init() {
    // Init(manager) stores the manager before calling this, so graphManager() is already set.
    // Initialising again replaces the context and ends references to the old one.
    _context = std::make_unique<GraphContext>(graphManager()->DefaultGraph());
}

GraphContext& DefaultWorldGraphSelector::CurrentContext() {
    if (!_context) {
        throw Engine::InvalidOperationError("The graph selector has not been initialised");
    }
    return *_context;
}

} // namespace Tavrin::SceneManagement::Runtime
