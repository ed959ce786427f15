/*
 * Queues log messages from all threads and hands them to its listeners on the main thread. A
 * single listener on Log feeds the queue; Flush drains it, called after a main-thread write or at
 * the start of a frame. One mutex-guarded state holds the queue, the listeners and the delivering
 * flag that keeps deliveries from nesting. Listeners run with the mutex released, so they may log
 * or change the listener list.
 */
#include "Engine/Core/MainThreadLog.h"

#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {
// Flushes the queue at the start of each frame, so that other threads' messages arrive even when
// the main thread writes nothing.
class MainThreadLogSystem : public EngineSystem {
public:
    void OnFrameBegin() override { MainThreadLog::Flush(); }
};

struct State {
    std::mutex mutex;
    std::deque<LogMessage> queue;
    std::vector<std::pair<std::uint64_t, MainThreadLog::Listener>> listeners;
    std::uint64_t nextToken = 1;
    // Token of the one listener on Log: 0 before subscribing, all bits set while the subscription
    // is being made.
    std::uint64_t logToken = 0;
    std::thread::id mainThread;
    bool mainThreadSet = false;
    bool delivering = false;
};

State& S() {
    static State state;
    return state;
}

// The caller must hold the mutex, which guards both fields.
bool OnMainThread(State& s) {
    return s.mainThreadSet && std::this_thread::get_id() == s.mainThread;
}
// Locks the mutex itself, so it must not be called with the mutex held.
bool IsListening(State& s, std::uint64_t token) {
    std::lock_guard lock(s.mutex);
    for (const auto& entry : s.listeners) {
        if (entry.first == token) {
            return true;
        }
    }
    return false;
}
} // namespace

void MainThreadLog::SetMainThread() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.mainThread = std::this_thread::get_id();
    s.mainThreadSet = true;
}

std::uint64_t MainThreadLog::AddListener(Listener listener) {
    State& s = S();
    bool subscribe = false;
    std::uint64_t token;
    {
        std::lock_guard lock(s.mutex);
        if (!s.mainThreadSet) {
            s.mainThread = std::this_thread::get_id();
            s.mainThreadSet = true;
        }
        token = s.nextToken++;
        s.listeners.emplace_back(token, std::move(listener));
        subscribe = s.logToken == 0;
        if (subscribe) {
            // Claims the subscription before the lock is released, so that a second thread adding
            // a listener now sees a nonzero token and does not subscribe again, which would queue
            // each message twice.
            s.logToken = ~std::uint64_t{0};
        }
    }
    if (subscribe) {
        const std::uint64_t logToken = Log::AddListener([](const LogMessage& m) {
            State& st = S();
            bool deliverNow;
            {
                std::lock_guard lock(st.mutex);
                st.queue.push_back(m);
                // Decided under the lock but acted on after it, since Flush locks again. During a
                // delivery the message just stays queued for the loop already running.
                deliverNow = OnMainThread(st) && !st.delivering;
            }
            if (deliverNow) {
                Flush();
            }
        });
        std::lock_guard lock(s.mutex);
        s.logToken = logToken;
    }
    if (Runtime* rt = Runtime::TryCurrent()) {
        rt->System<MainThreadLogSystem>();
    }
    return token;
}

void MainThreadLog::RemoveListener(std::uint64_t token) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // The listener on Log stays even when this list runs empty; Flush then takes messages off the
    // queue without delivering them.
    std::erase_if(s.listeners, [&](auto& p) { return p.first == token; });
}

void MainThreadLog::Flush() {
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        if (!OnMainThread(s) || s.delivering) {
            return;
        }
        s.delivering = true;
    }
    // Messages written by a listener join the queue and are delivered by this loop, after the one
    // being handled.
    for (;;) {
        LogMessage message;
        std::vector<std::pair<std::uint64_t, Listener>> listeners;
        {
            std::lock_guard lock(s.mutex);
            if (s.queue.empty()) {
                s.delivering = false;
                return;
            }
            message = std::move(s.queue.front());
            s.queue.pop_front();
            // Taken anew for each message, so a listener added while one is handled hears from the
            // next one on.
            listeners = s.listeners;
        }
        try {
            for (auto& [token, listener] : listeners) {
                // One removed by an earlier listener of this message hears no more.
                if (IsListening(s, token)) {
                    listener(message);
                }
            }
        } catch (...) {
            // A throwing listener ends this flush. Later listeners miss the current message, the
            // rest of the queue waits, and the flag is cleared because otherwise no flush would
            // ever run again.
            std::lock_guard lock(s.mutex);
            s.delivering = false;
            throw;
        }
    }
}

std::size_t MainThreadLog::PendingCount() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

} // namespace Engine
