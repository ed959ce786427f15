#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <unordered_set>

#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/WorldGraphResolver.h"

namespace Tavrin::SceneManagement::Runtime {

class LinearResolver;

// The chain of a graph from its entry along each node's first connection, walked lazily. Without
// endless collection it ends where a scene has no connection or the chain comes back to the entry;
// a chain that loops elsewhere ends with an error logged. With endless collection a cyclic chain
// never ends by itself.
class SceneChain {
public:
    class iterator {
    public:
        using value_type = SceneHandle*;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;

        iterator() = default;
        SceneHandle* operator*() const { return _current; }
        iterator& operator++();
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& a, const iterator& b) { return a._current == b._current; }

    private:
        friend class SceneChain;
        const LinearResolver* _resolver = nullptr;
        SceneHandle* _entry = nullptr;
        SceneHandle* _current = nullptr;
        bool _atEntry = true;
        bool _endless = false;
        // Handles passed since the entry; a repeat means a loop that misses the entry.
        std::shared_ptr<std::unordered_set<const SceneHandle*>> _passed;
    };

    SceneChain(const LinearResolver* resolver, bool allowInfiniteCollection)
        : _resolver(resolver), _endless(allowInfiniteCollection) {}
    SceneChain(std::shared_ptr<const LinearResolver> owned, bool allowInfiniteCollection)
        : _owned(std::move(owned)), _resolver(_owned.get()), _endless(allowInfiniteCollection) {}
    iterator begin() const;
    iterator end() const { return {}; }

private:
    std::shared_ptr<const LinearResolver> _owned;
    const LinearResolver* _resolver;
    bool _endless;
};

// Follows the first connection of each node, which turns the graph into a chain of levels.
class LinearResolver : public WorldGraphResolver {
public:
    explicit LinearResolver(const WorldGraph* graph) : WorldGraphResolver(graph) {}

    ResolveResult ResolveNext(const SceneHandle* startFrom) const override;
    // In a cyclic chain the entry's previous scene is the last of the cycle; in an open chain the
    // entry has none.
    ResolveResult ResolvePrevious(const SceneHandle* startFrom) const override;

    SceneChain CollectScenes(bool allowInfiniteCollection) const {
        return SceneChain(this, allowInfiniteCollection);
    }
    // The chain over a graph, with a resolver of its own that lives as long as the sequence.
    static SceneChain CollectScenes(const WorldGraph* graph, bool allowInfiniteCollection);

private:
    friend class SceneChain;
    // Logs that the chain loops at the handle without coming back to where it should.
    void LogEndlessLoop(const SceneHandle* at) const;
};

} // namespace Tavrin::SceneManagement::Runtime
