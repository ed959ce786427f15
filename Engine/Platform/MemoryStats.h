#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class AsyncOperation;

// Memory figures of the running program. A native program has no managed heap and no allocator
// statistics of its own to report, so these are settable values (zero until set) and the collect
// and unload calls are counted, for the tools that show and trigger them.
class MemoryStats {
public:
    static void Reset();

    // Memory the engine reserved from the system and what of it is in use.
    static std::int64_t TotalReservedMemory();
    static std::int64_t TotalAllocatedMemory();
    static void SetReservedAndAllocated(std::int64_t reserved, std::int64_t allocated);

    // The managed heap's size and used part; a used size of 0 means it cannot be read.
    static std::int64_t ManagedHeapSize();
    static std::int64_t ManagedUsedSize();
    static void SetManagedHeap(std::int64_t heapSize, std::int64_t usedSize);
    // What the garbage collector reports as its total.
    static std::int64_t CollectorTotalMemory();
    static void SetCollectorTotalMemory(std::int64_t bytes);

    // A full garbage collection; counted.
    static void Collect();
    static int CollectCount();
    // Unloads assets nothing refers to; counted, done at once.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    static int UnloadUnusedCount();
};

} // namespace Engine
