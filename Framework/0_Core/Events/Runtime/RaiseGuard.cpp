/*
 * Tracks which threads are raising and frees retired listener lists once none can be reading them.
 * RegisterRaiseThread gives a thread its record on its first raise, and RaiseGuard then touches
 * only that record's depth. Retire pushes onto the g_retired stack without a lock; Reclaim
 * detaches the whole stack, asks NoRaiseRunning, then releases or requeues each entry. The mutex
 * guards the record list, the inUse flags and the thread count.
 */
#include "Framework/0_Core/Events/Runtime/RaiseGuard.h"

#include <mutex>

#if defined(__linux__)
#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace Tavrin::Core::Runtime::Detail {

namespace {

// Never destroyed: events of static objects may be freed after other statics are gone.
std::mutex& RegistryMutex() {
    static auto* m = new std::mutex();
    return *m;
}
RaiseRecord* g_records = nullptr;
int g_threadsInUse = 0;

// Hands the record back when its thread ends.
struct RecordRelease {
    RaiseRecord* record = nullptr;
    ~RecordRelease() {
        if (record) {
            std::lock_guard lock(RegistryMutex());
            record->inUse = false;
            --g_threadsInUse;
            // Once inUse is false another thread may take the record, so this thread must drop its
            // pointer.
            t_raiseRecord = nullptr;
        }
    }
};

bool RegisterBarrier() {
#if defined(__linux__) && defined(SYS_membarrier)
    return syscall(SYS_membarrier, MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED, 0, 0) == 0;
#else
    return false;
#endif
}

// Every thread of the process passes a full barrier before this returns.
bool ProcessBarrier() {
#if defined(__linux__) && defined(SYS_membarrier)
    return syscall(SYS_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0, 0) == 0;
#else
    return false;
#endif
}

// The private expedited barrier works only after registration. If that fails, raises fence for
// themselves and NoRaiseRunning skips the process barrier.
const bool g_barrierReady = [] {
    const bool ok = RegisterBarrier();
    if (!ok) {
        g_raiseFence.store(true, std::memory_order_relaxed);
    }
    return ok;
}();

} // namespace

RaiseRecord* RegisterRaiseThread() {
    static thread_local RecordRelease release;
    std::lock_guard lock(RegistryMutex());
    RaiseRecord* r = g_records;
    while (r && r->inUse) {
        r = r->next;
    }
    if (!r) {
        r = new RaiseRecord(); // kept for the process's life, reused by later threads
        r->next = g_records;
        g_records = r;
    }
    r->inUse = true;
    ++g_threadsInUse;
    release.record = r;
    t_raiseRecord = r;
    return r;
}

bool NoRaiseRunning() {
    std::lock_guard lock(RegistryMutex());
    const RaiseRecord* self = t_raiseRecord;
    // With no other registered thread there are no foreign stores to order, so the barrier is
    // skipped.
    const bool alone = g_threadsInUse == 0 || (g_threadsInUse == 1 && self && self->inUse);
    if (!alone && !g_raiseFence.load(std::memory_order_relaxed) && !(g_barrierReady && ProcessBarrier())) {
        return false;
    }
    std::atomic_thread_fence(std::memory_order_seq_cst);
    for (const RaiseRecord* r = g_records; r; r = r->next) {
        // Acquire pairs with the release store in ~RaiseGuard, so a finished reader's accesses
        // come before the free. The caller's own raise counts too.
        if (r->inUse && r->depth.load(std::memory_order_acquire) != 0) {
            return false;
        }
    }
    return true;
}

void Retire(Retired* list) {
    if (!list) {
        return;
    }
    list->nextRetired = g_retired.load(std::memory_order_relaxed);
    // A failed exchange writes the current head into nextRetired, so the retry needs no reload.
    while (!g_retired.compare_exchange_weak(list->nextRetired, list, std::memory_order_release,
                                            std::memory_order_relaxed)) {
    }
}

void Reclaim() noexcept {
    static std::atomic<bool> reclaiming{false};
    if (!g_retired.load(std::memory_order_acquire) || reclaiming.exchange(true, std::memory_order_acquire)) {
        return;
    }
    // Detach before checking: the check says nothing about lists retired after it.
    Retired* batch = g_retired.exchange(nullptr, std::memory_order_acq_rel);
    const bool free = batch && NoRaiseRunning();
    while (batch) {
        // Read the link first, since release may free the entry and Retire overwrites the link.
        Retired* next = batch->nextRetired;
        if (free) {
            batch->release(batch);
        } else {
            Retire(batch);
        }
        batch = next;
    }
    reclaiming.store(false, std::memory_order_release);
}

} // namespace Tavrin::Core::Runtime::Detail
