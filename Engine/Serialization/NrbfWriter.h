#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Serialization/NrbfGraph.h"

namespace Engine::Nrbf {

struct WriterSettings {
    /// Deepest nesting of value-type objects written inline (a cycle of value types ends here).
    int maxDepth = 64;
};

// Writes a graph as one stream: header, the root and every object it reaches, message end.
// Value-type classes are written inline where they are used; other classes and arrays once, at the
// top level, and referenced by id. Repeated strings and class layouts are written once.
class Writer {
public:
    static std::vector<std::uint8_t> Write(const Graph& graph, const WriterSettings& settings = {});
    // Appends the stream to out.
    static void Write(const Graph& graph, std::vector<std::uint8_t>& out,
                      const WriterSettings& settings = {});
};

} // namespace Engine::Nrbf
