#pragma once

#include <atomic>
#include <cstdint>

namespace Tavrin::Core::Runtime::Detail {

// Which threads are inside a raise, so that an event frees an old listener list only when no raise
// can still be reading it. A raise pays two plain stores to its own thread's record; the rare writer
// that frees pays for the check (one memory barrier across the process when several threads ever
// raised).
struct RaiseRecord {
    std::atomic<std::uint32_t> depth{0};
    RaiseRecord* next = nullptr;
    bool inUse = false;
};

RaiseRecord* RegisterRaiseThread();
// Whether no thread is inside a raise (or a list copy) right now: lists unlinked before the call are
// then out of every reader's hands.
bool NoRaiseRunning();

// A listener list that was replaced, or whose event is gone, waiting to be freed.
struct Retired {
    Retired* nextRetired = nullptr;
    void (*release)(Retired*) = nullptr;
};
// Queues a list for freeing; a raise may still be reading it.
void Retire(Retired* list);
// Frees the queued lists if no raise is running now (else they wait for the next change or
// destruction of any event).
[[gnu::cold]] void Reclaim() noexcept;
inline std::atomic<Retired*> g_retired{nullptr};

inline constinit thread_local RaiseRecord* t_raiseRecord = nullptr;
// Set where the process cannot order other threads' stores on demand: raises then fence.
inline std::atomic<bool> g_raiseFence{false};

// Marks the calling thread as reading a listener list for the scope's lifetime.
class RaiseGuard {
public:
    RaiseGuard() {
        RaiseRecord* r = t_raiseRecord;
        if (!r) [[unlikely]] {
            r = RegisterRaiseThread();
        }
        m_record = r;
        m_depth = r->depth.load(std::memory_order_relaxed);
        r->depth.store(m_depth + 1, std::memory_order_relaxed);
        if (g_raiseFence.load(std::memory_order_relaxed)) [[unlikely]] {
            std::atomic_thread_fence(std::memory_order_seq_cst);
        } else {
            std::atomic_signal_fence(std::memory_order_seq_cst);
        }
    }
    ~RaiseGuard() { m_record->depth.store(m_depth, std::memory_order_release); }
    RaiseGuard(const RaiseGuard&) = delete;
    RaiseGuard& operator=(const RaiseGuard&) = delete;

private:
    RaiseRecord* m_record;
    std::uint32_t m_depth;
};

} // namespace Tavrin::Core::Runtime::Detail
