#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"

namespace Tavrin::SceneManagement::Runtime {

// A link from a passage of the node's own scene to a passage of another scene.
struct Connection {
    /// The passage of the node's own scene.
    SceneHandlePassage* _from = nullptr;
    /// The passage of the scene it leads to.
    SceneHandlePassage* _to = nullptr;

    Connection() = default;
    Connection(SceneHandlePassage* from, SceneHandlePassage* to) : _from(from), _to(to) {}
    SceneHandlePassage* From() const { return _from; }
    SceneHandlePassage* To() const { return _to; }

    static void Reflect(Engine::TypeBuilder<Connection>& type);
};

class NodeBase {
protected:
    NodeBase() = default;
};

// One scene of the graph and where it leads.
class Node : public NodeBase {
public:
    Node() = default;
    Node(SceneHandle* handle, std::vector<Connection> connections)
        : _sceneHandle(handle), _connections(std::move(connections)) {}

    SceneHandle* Handle() const { return _sceneHandle; }
    const std::vector<Connection>& Connections() const { return _connections; }
    std::size_t ConnectionsCount() const { return _connections.size(); }
    const Connection& operator[](std::size_t i) const { return _connections.at(i); }

    static void Reflect(Engine::TypeBuilder<Node>& type);

private:
    /// The node's scene.
    SceneHandle* _sceneHandle = nullptr;
    /// Where the scene leads; the first one is the chain's next scene.
    std::vector<Connection> _connections;
};

// The passage the graph starts from.
class EntryNode : public NodeBase {
public:
    SceneHandlePassage* Connection() const { return _connection; }
    void SetConnection(SceneHandlePassage* passage) { _connection = passage; }

    static void Reflect(Engine::TypeBuilder<EntryNode>& type);

private:
    /// The entry passage; its handle is the entry scene.
    SceneHandlePassage* _connection = nullptr;
};

// Scene handles joined passage to passage, with an entry passage; in this game the ordered levels.
class WorldGraph : public Engine::Asset {
public:
    bool ForceIncludeScenesToBuild() const { return _forceIncludeScenesToBuild; }
    const EntryNode& Entry() const { return _entryNode; }
    const std::vector<Node>& Nodes() const { return _nodes; }

    bool ContainsNode(const SceneHandle* handle) const;
    // The node of a handle, or null.
    const Node* FindNode(const SceneHandle* handle) const;
    // The node's connections in order; none when the handle is not a node.
    const std::vector<Connection>& GetConnections(const SceneHandle* handle) const;
    bool TryGetEntryPoint(SceneHandlePassage*& passage) const;
    // The node handles in node order, duplicates left out.
    const std::vector<SceneHandle*>& GetAllSceneHandles() const { return _handlesInOrder; }

    // Authoring; call OnAfterDeserialize once the nodes are in place.
    void SetEntryPoint(SceneHandlePassage* passage) { _entryNode.SetConnection(passage); }
    std::vector<Node>& EditNodes() { return _nodes; }
    void SetForceIncludeScenesToBuild(bool include) { _forceIncludeScenesToBuild = include; }

    // Rebuilds the lookup from the node list.
    void OnAfterDeserialize();
    void OnAssetEnable() override { OnAfterDeserialize(); }

    static void Reflect(Engine::TypeBuilder<WorldGraph>& type);

private:
    /// Add the graph's scenes to the build when the graph is named in the project settings.
    bool _forceIncludeScenesToBuild = true;
    /// The entry passage.
    EntryNode _entryNode;
    /// The scenes and their connections.
    std::vector<Node> _nodes;

    std::unordered_map<const SceneHandle*, std::size_t> _connectionsDictonary;
    std::vector<SceneHandle*> _handlesInOrder;
};

} // namespace Tavrin::SceneManagement::Runtime
