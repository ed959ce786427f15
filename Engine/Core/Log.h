#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* ToString(LogType type);

struct LogMessage {
    LogType type = LogType::Log;
    std::string message;
    std::string stackTrace;
};

using LogListener = std::function<void(const LogMessage&)>;

// The engine's log. Listeners are called synchronously on the calling thread in the order they were added.
class Log {
public:
    static void Write(LogType type, std::string message, std::string stackTrace = {});

    static void Info(std::string message) { Write(LogType::Log, std::move(message)); }
    static void Warning(std::string message) { Write(LogType::Warning, std::move(message)); }
    static void Error(std::string message) { Write(LogType::Error, std::move(message)); }
    static void Assert(std::string message) { Write(LogType::Assert, std::move(message)); }
    static void Exception(const std::exception& e);

    template <typename... Args>
    static void InfoF(fmt::format_string<Args...> f, Args&&... args) {
        Info(fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void WarningF(fmt::format_string<Args...> f, Args&&... args) {
        Warning(fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void ErrorF(fmt::format_string<Args...> f, Args&&... args) {
        Error(fmt::format(f, std::forward<Args>(args)...));
    }

    // Returns a token for RemoveListener.
    static std::uint64_t AddListener(LogListener listener);
    static void RemoveListener(std::uint64_t token);

    // The default sink prints to stderr; tests and tools may silence it.
    static void SetStderrEnabled(bool enabled);
    static bool StderrEnabled();
};

// Collects every message written while it lives. Used by tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogMessage>& Messages() const { return m_messages; }
    std::vector<std::string> Texts(LogType type) const;
    bool Contains(LogType type, const std::string& fragment) const;
    std::size_t Count(LogType type) const;
    void Clear() { m_messages.clear(); }

private:
    std::vector<LogMessage> m_messages;
    std::uint64_t m_token;
    bool m_previousStderr;
};

} // namespace Engine
