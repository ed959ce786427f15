/*
 * Provides the lookups shared by graph resolvers: entry point, scene path and GUID. The
 * constructor takes a snapshot of the graph's handles and indexes them by GUID, so handles added
 * to the graph later are not found by an existing resolver.
 */
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/WorldGraphResolver.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/SceneManager.h"

namespace Tavrin::SceneManagement::Runtime {

WorldGraphResolver::WorldGraphResolver(const WorldGraph* g) : graph(g) {
    if (!graph) {
        throw Engine::ArgumentNullError("graph");
    }
    allHandles = graph->GetAllSceneHandles();
    for (SceneHandle* handle : allHandles) {
        // The graph already drops repeated pointers, so a clash here means two distinct handle
        // objects with one GUID.
        if (!_guids.emplace(handle->GUID(), handle).second) {
            throw Engine::DuplicateKeyError(
                fmt::format("An item with the same key has already been added. Key: {0}", handle->GUID()));
        }
    }
}

ResolveResult WorldGraphResolver::ResolveEntryPoint() const {
    SceneHandlePassage* passage = nullptr;
    if (graph->TryGetEntryPoint(passage) && passage->Handle()) {
        // The own passage is null because no scene is left on the way into the graph.
        return ResolveResult::Success(nullptr, passage->Handle(), passage);
    }
    return ResolveResult::Fail();
}

bool WorldGraphResolver::TryGetHandleFromScenePath(const std::string& path, SceneHandle*& handle) const {
    for (SceneHandle* candidate : allHandles) {
        if (SceneManager::Compare(candidate, path)) {
            handle = candidate;
            return true;
        }
    }
    handle = nullptr;
    return false;
}

ResolveResult WorldGraphResolver::ResolveGUID(const std::string& guid) const {
    if (auto it = _guids.find(guid); it != _guids.end()) {
        return ResolveResult::Success(nullptr, it->second, nullptr);
    }
    // Success therefore does not prove the GUID was known: a direct match has a null connected
    // passage, while this fallback carries the entry passage.
    return ResolveEntryPoint();
}

SceneHandle* WorldGraphResolver::FindGraphHandle(const SceneHandle* handle) const {
    if (!handle) {
        return nullptr;
    }
    // Comparing GUIDs rather than addresses maps a foreign handle object to the one the graph's
    // node map is keyed by.
    auto it = _guids.find(handle->GUID());
    return it == _guids.end() ? nullptr : it->second;
}

} // namespace Tavrin::SceneManagement::Runtime
