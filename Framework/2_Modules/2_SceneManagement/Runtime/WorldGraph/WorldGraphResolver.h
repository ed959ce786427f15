#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/WorldGraph.h"

namespace Tavrin::SceneManagement::Runtime {

// The answer to a navigation question: the passage left by, the scene reached and its passage.
class ResolveResult {
public:
    static ResolveResult Success(SceneHandlePassage* ownPassage, SceneHandle* connectedHandle,
                                 SceneHandlePassage* connectedPassage) {
        return ResolveResult(true, ownPassage, connectedHandle, connectedPassage);
    }
    static ResolveResult Fail() { return ResolveResult(false, nullptr, nullptr, nullptr); }

    bool status() const { return _status; }
    SceneHandlePassage* ownPassage() const { return _ownPassage; }
    SceneHandle* connectedHandle() const { return _connectedHandle; }
    SceneHandlePassage* connectedPassage() const { return _connectedPassage; }
    explicit operator bool() const { return _status; }

private:
    ResolveResult(bool status, SceneHandlePassage* own, SceneHandle* handle, SceneHandlePassage* passage)
        : _status(status), _ownPassage(own), _connectedHandle(handle), _connectedPassage(passage) {}

    bool _status;
    SceneHandlePassage* _ownPassage;
    SceneHandle* _connectedHandle;
    SceneHandlePassage* _connectedPassage;
};

// Answers navigation questions over one graph.
class WorldGraphResolver {
public:
    // Fails with a duplicate-key error when two handles of the graph share a GUID.
    explicit WorldGraphResolver(const WorldGraph* graph);
    virtual ~WorldGraphResolver() = default;

    const WorldGraph* Graph() const { return graph; }
    const std::vector<SceneHandle*>& AllSceneHandles() const { return allHandles; }

    virtual ResolveResult ResolveNext(const SceneHandle* startFrom) const = 0;
    virtual ResolveResult ResolvePrevious(const SceneHandle* startFrom) const = 0;
    virtual ResolveResult ResolveEntryPoint() const;

    // The first handle whose scene has this path (build flag set, letter case ignored).
    bool TryGetHandleFromScenePath(const std::string& path, SceneHandle*& handle) const;
    // The handle with the GUID, or the entry point for a GUID the graph does not know.
    ResolveResult ResolveGUID(const std::string& guid) const;

protected:
    // The graph's own handle with the same GUID as the given one, or null.
    SceneHandle* FindGraphHandle(const SceneHandle* handle) const;

    const WorldGraph* graph;
    std::vector<SceneHandle*> allHandles;

private:
    std::unordered_map<std::string, SceneHandle*> _guids;
};

} // namespace Tavrin::SceneManagement::Runtime
