/*
 * Stores memory figures set from outside and counts the collect and unload calls, all in one
 * static State; nothing is measured or freed here.
 */
#include "Engine/Platform/MemoryStats.h"

#include "Engine/Core/AsyncOperation.h"

namespace Engine {

namespace {
// The members start at zero, so assigning a fresh State in Reset clears the figures and both
// counters together.
struct State {
    std::int64_t reserved = 0, allocated = 0;
    std::int64_t heap = 0, used = 0, collectorTotal = 0;
    int collects = 0, unloads = 0;
};
State& S() {
    static State state;
    return state;
}
} // namespace

void MemoryStats::Reset() {
    S() = {};
}

std::int64_t MemoryStats::TotalReservedMemory() {
    return S().reserved;
}
std::int64_t MemoryStats::TotalAllocatedMemory() {
    return S().allocated;
}
void MemoryStats::SetReservedAndAllocated(std::int64_t reserved, std::int64_t allocated) {
    S().reserved = reserved;
    S().allocated = allocated;
}
std::int64_t MemoryStats::ManagedHeapSize() {
    return S().heap;
}
std::int64_t MemoryStats::ManagedUsedSize() {
    return S().used;
}
void MemoryStats::SetManagedHeap(std::int64_t heapSize, std::int64_t usedSize) {
    S().heap = heapSize;
    S().used = usedSize;
}
std::int64_t MemoryStats::CollectorTotalMemory() {
    return S().collectorTotal;
}
void MemoryStats::SetCollectorTotalMemory(std::int64_t bytes) {
    S().collectorTotal = bytes;
}
// Raises the counter and leaves the heap figures as they were set.
void MemoryStats::Collect() {
    ++S().collects;
}
int MemoryStats::CollectCount() {
    return S().collects;
}
// The operation is already complete when returned, with its progress set to 1 beforehand, so a
// caller has nothing left to wait for. Each call returns a new one.
std::shared_ptr<AsyncOperation> MemoryStats::UnloadUnusedAssets() {
    ++S().unloads;
    auto op = std::make_shared<AsyncOperation>();
    op->SetProgress(1);
    op->Complete();
    return op;
}
int MemoryStats::UnloadUnusedCount() {
    return S().unloads;
}

} // namespace Engine
