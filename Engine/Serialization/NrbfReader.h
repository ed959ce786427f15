#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "Engine/Serialization/NrbfGraph.h"

namespace Engine::Nrbf {

// Bounds for untrusted streams. A stream past any of them is rejected as malformed.
struct ReaderSettings {
    /// Deepest nesting of records written inline in other records.
    int maxDepth = 64;
    /// Most objects (classes, arrays, strings) in one stream.
    std::size_t maxObjects = 1u << 20;
    /// Most array elements and class members in one stream, all together; null runs count every null.
    std::size_t maxElements = 1u << 21;
    /// Most bytes of text copied by references to strings written once.
    std::size_t maxTextCopies = 1u << 26;
};

// Reads one stream into a graph. Every malformed, truncated or oversized input throws FormatError
// naming the byte offset where reading failed.
class Reader {
public:
    static Graph Read(std::span<const std::uint8_t> bytes, const ReaderSettings& settings = {});
};

} // namespace Engine::Nrbf
