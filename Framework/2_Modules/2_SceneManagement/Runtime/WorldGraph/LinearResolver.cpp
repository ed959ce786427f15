/*
 * Walks a world graph as a chain by taking the first connection of each node. SceneChain's
 * iterator starts at the resolver's entry point and asks ResolveNext for each further scene, so
 * nothing is collected up front. ResolvePrevious has no back links to use and instead replays the
 * chain from the entry until it meets the wanted scene.
 */
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/LinearResolver.h"

#include <fmt/format.h>

#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneManager/SceneManager.h"

namespace Tavrin::SceneManagement::Runtime {

SceneChain::iterator SceneChain::begin() const {
    iterator it;
    const ResolveResult entry = _resolver->ResolveEntryPoint();
    // Without an entry the iterator keeps a null current handle, which equals end(), so the loop
    // body never runs.
    if (!entry) {
        return it;
    }
    it._resolver = _resolver;
    it._entry = entry.connectedHandle();
    it._current = it._entry;
    it._endless = _endless;
    if (!_endless) {
        // Copies of an iterator share this set, so the sequence is single-pass: advancing one copy
        // affects the loop check of the others.
        it._passed = std::make_shared<std::unordered_set<const SceneHandle*>>();
    }
    return it;
}

SceneChain::iterator& SceneChain::iterator::operator++() {
    const ResolveResult next = _resolver->ResolveNext(_current);
    const bool wasAtEntry = _atEntry;
    _atEntry = false;
    if (!next) {
        _current = nullptr;
        return *this;
    }
    SceneHandle* handle = next.connectedHandle();
    // With A as entry, A-B-C-A yields A, B, C and stops quietly, while A-B-C-B also yields A, B, C
    // but logs an error at the second B.
    if (!_endless) {
        // The return to the entry is tested from the third scene on, so an entry linked to itself
        // is passed twice.
        if (!wasAtEntry && handle == _entry) {
            _current = nullptr;
            return *this;
        }
        if (handle != _entry && !_passed->insert(handle).second) {
            _resolver->LogEndlessLoop(handle);
            _current = nullptr;
            return *this;
        }
    }
    _current = handle;
    return *this;
}

ResolveResult LinearResolver::ResolveNext(const SceneHandle* startFrom) const {
    // The lookup goes by GUID, so a different handle object with the same GUID also finds its
    // node.
    SceneHandle* own = FindGraphHandle(startFrom);
    const Node* node = own ? graph->FindNode(own) : nullptr;
    if (!node || node->ConnectionsCount() == 0) {
        return ResolveResult::Fail();
    }
    const Connection& connection = (*node)[0];
    // A connection that leads nowhere ends the chain.
    if (!connection.To() || !connection.To()->Handle()) {
        return ResolveResult::Fail();
    }
    return ResolveResult::Success(connection.From(), connection.To()->Handle(), connection.To());
}

ResolveResult LinearResolver::ResolvePrevious(const SceneHandle* startFrom) const {
    SceneHandle* own = FindGraphHandle(startFrom);
    if (!own || !graph->ContainsNode(own)) {
        return ResolveResult::Fail();
    }
    // A cyclic chain needs to pass its entry twice; a walk longer than that loops without passing
    // the start.
    const std::size_t limit = 2 * (allHandles.size() + 1);
    std::size_t steps = 0;
    SceneHandle* previous = nullptr;
    // For A-B-C-A with three handles the limit is 8: asking for A skips the first visit, which has
    // no previous scene, and answers C on the fourth step.
    for (SceneHandle* current : CollectScenes(true)) {
        if (++steps > limit) {
            LogEndlessLoop(current);
            return ResolveResult::Fail();
        }
        if (current == own && previous) {
            const Node* node = graph->FindNode(previous);
            if (node && node->ConnectionsCount() > 0) {
                const Connection& connection = (*node)[0];
                if (connection.From() && connection.From()->Handle()) {
                    // The passages are swapped because the link is travelled backwards: its To is
                    // the one left by, its From the one reached.
                    return ResolveResult::Success(connection.To(), connection.From()->Handle(),
                                                  connection.From());
                }
            }
        }
        previous = current;
    }
    return ResolveResult::Fail();
}

// The chain owns the resolver but its iterators hold a plain pointer, so they must not outlive the
// chain. A null graph throws from the resolver's constructor.
SceneChain LinearResolver::CollectScenes(const WorldGraph* graph, bool allowInfiniteCollection) {
    return SceneChain(std::make_shared<const LinearResolver>(graph), allowInfiniteCollection);
}

void LinearResolver::LogEndlessLoop(const SceneHandle* at) const {
    SceneManager::Log(
        fmt::format("The chain loops at {0} without coming back to its start; the walk stops there",
                    at ? at->Name() : std::string("null")),
        graph, Engine::LogType::Error);
}

} // namespace Tavrin::SceneManagement::Runtime
