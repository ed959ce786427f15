#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Core/Log.h"

namespace Engine {

// The log as seen from the main thread: listeners get every message in the order it was written,
// always on the main thread and never inside another delivery. A message written on another thread
// waits for the main thread's next write or frame; one written by a listener while it handles a
// message is delivered after it.
class MainThreadLog {
public:
    using Listener = std::function<void(const LogMessage&)>;

    // Returns a token for RemoveListener. The thread that adds the first listener is the main thread
    // unless SetMainThread said otherwise.
    static std::uint64_t AddListener(Listener listener);
    static void RemoveListener(std::uint64_t token);
    // Makes the calling thread the main thread.
    static void SetMainThread();
    // Delivers what other threads wrote; the frame loop calls it, a main-thread write does too.
    static void Flush();
    static std::size_t PendingCount();
};

} // namespace Engine
