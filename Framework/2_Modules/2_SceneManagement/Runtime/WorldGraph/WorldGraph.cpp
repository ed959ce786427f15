/*
 * Holds the scene nodes of a graph and answers lookups by handle. Only the node list, the entry
 * and the build flag are reflected; OnAfterDeserialize derives from the nodes a handle-to-index
 * map and an ordered handle list. FindNode, ContainsNode and GetConnections rely on that map, so
 * it must be rebuilt after the nodes are edited.
 */
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/WorldGraph.h"

#include "Engine/Core/Log.h"

namespace Tavrin::SceneManagement::Runtime {

void Connection::Reflect(Engine::TypeBuilder<Connection>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.Connection")
        .Module("Tavrin.SceneManagement.Runtime")
        .Field("_from", &Connection::_from)
        .Field("_to", &Connection::_to);
}
ENGINE_REFLECT_MEMBER(Connection);

void Node::Reflect(Engine::TypeBuilder<Node>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.Node")
        .Module("Tavrin.SceneManagement.Runtime")
        .Field("_sceneHandle", &Node::_sceneHandle)
        .Field("_connections", &Node::_connections);
}
ENGINE_REFLECT_MEMBER(Node);

void EntryNode::Reflect(Engine::TypeBuilder<EntryNode>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.EntryNode")
        .Module("Tavrin.SceneManagement.Runtime")
        .Field("_connection", &EntryNode::_connection);
}
ENGINE_REFLECT_MEMBER(EntryNode);

void WorldGraph::Reflect(Engine::TypeBuilder<WorldGraph>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.WorldGraph")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<Engine::Asset>()
        .Field("_forceIncludeScenesToBuild", &WorldGraph::_forceIncludeScenesToBuild)
        .Field("_entryNode", &WorldGraph::_entryNode)
        .Field("_nodes", &WorldGraph::_nodes);
}
ENGINE_REFLECT_MEMBER(WorldGraph);

void WorldGraph::OnAfterDeserialize() {
    // Clearing first lets the rebuild run repeatedly, as it does on each asset enable, without old
    // entries being taken for duplicates.
    _connectionsDictonary.clear();
    _handlesInOrder.clear();
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        SceneHandle* handle = _nodes[i].Handle();
        if (!handle) {
            continue;
        }
        // The first node of a handle wins: nodes [A, null, B, A] give the map A to 0 and B to 2,
        // and the order [A, B].
        if (_connectionsDictonary.contains(handle)) {
            Engine::Log::Info(
                "There is duplicate entries of SceneHandle's in nodes list, they will be ignored");
            continue;
        }
        // The index into _nodes is stored, not the position among valid handles, so skipped nodes
        // do not shift it.
        _connectionsDictonary.emplace(handle, i);
        _handlesInOrder.push_back(handle);
    }
}

bool WorldGraph::ContainsNode(const SceneHandle* handle) const {
    return handle && _connectionsDictonary.contains(handle);
}

const Node* WorldGraph::FindNode(const SceneHandle* handle) const {
    // Null handles are never added as keys, so a null argument yields null here.
    auto it = _connectionsDictonary.find(handle);
    return it == _connectionsDictonary.end() ? nullptr : &_nodes[it->second];
}

const std::vector<Connection>& WorldGraph::GetConnections(const SceneHandle* handle) const {
    // A static empty vector gives the returned reference something lasting to refer to when there
    // is no node.
    static const std::vector<Connection> none;
    const Node* node = FindNode(handle);
    return node ? node->Connections() : none;
}

bool WorldGraph::TryGetEntryPoint(SceneHandlePassage*& passage) const {
    // The output is overwritten even on failure, when it becomes null.
    passage = _entryNode.Connection();
    return passage != nullptr;
}

} // namespace Tavrin::SceneManagement::Runtime
