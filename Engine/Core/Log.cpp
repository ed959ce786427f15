/*
 * Sends each log message to stderr and to the registered listeners, on the calling thread. One
 * mutex-guarded state holds the listeners, the token counter and the stderr switch; Write copies
 * what it needs under the lock and calls out after releasing it. LogCapture is an ordinary
 * listener that also silences stderr while it lives.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, LogListener>> listeners;
    std::uint64_t nextToken = 1;
    bool stderrEnabled = true;
};

LogState& State() {
    // Built on first use, so code that logs during static initialization finds it ready.
    static LogState state;
    return state;
}
} // namespace

const char* ToString(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, std::string message, std::string stackTrace) {
    LogMessage entry{type, std::move(message), std::move(stackTrace)};
    std::vector<std::pair<std::uint64_t, LogListener>> listeners;
    bool toStderr;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // A copy, so that a listener may write, add or remove listeners without deadlocking on the
        // mutex or upsetting the loop below. The price is that a listener removed meanwhile can
        // still get this message.
        listeners = s.listeners;
        toStderr = s.stderrEnabled;
    }
    if (toStderr) {
        std::fprintf(stderr, "[%s] %s\n", ToString(type), entry.message.c_str());
    }
    for (auto& [token, listener] : listeners) {
        listener(entry);
    }
}

void Log::Exception(const std::exception& e) {
    Write(LogType::Exception, e.what());
}

std::uint64_t Log::AddListener(LogListener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Tokens start at 1, which leaves 0 free to mean "not subscribed" for callers.
    auto token = s.nextToken++;
    s.listeners.emplace_back(token, std::move(listener));
    return token;
}

void Log::RemoveListener(std::uint64_t token) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [&](auto& p) { return p.first == token; });
}

void Log::SetStderrEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = enabled;
}

bool Log::StderrEnabled() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.stderrEnabled;
}

// The stderr switch is read before it is turned off, so that the destructor can put it back;
// nested captures must therefore end in reverse order. The listener keeps this pointer, so the
// object has to stay where it was built.
LogCapture::LogCapture() : m_previousStderr(Log::StderrEnabled()) {
    m_token = Log::AddListener([this](const LogMessage& m) { m_messages.push_back(m); });
    Log::SetStderrEnabled(false);
}

LogCapture::~LogCapture() {
    Log::RemoveListener(m_token);
    Log::SetStderrEnabled(m_previousStderr);
}

std::vector<std::string> LogCapture::Texts(LogType type) const {
    std::vector<std::string> out;
    for (auto& m : m_messages) {
        if (m.type == type) {
            out.push_back(m.message);
        }
    }
    return out;
}

bool LogCapture::Contains(LogType type, const std::string& fragment) const {
    for (auto& m : m_messages) {
        // An empty fragment matches every message of the type.
        if (m.type == type && m.message.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::size_t LogCapture::Count(LogType type) const {
    std::size_t n = 0;
    for (auto& m : m_messages) {
        n += m.type == type ? 1 : 0;
    }
    return n;
}

} // namespace Engine
