/*
 * Holds a logged message and builds the short texts its list row shows. Each text is built on the
 * first request and kept, so a later change to the public fields does not reach a text already
 * built.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Logs/ConsoleMessage.h"

#include <fmt/format.h>

namespace Tavrin::Core::Runtime::Debugging {

namespace {
// The text before the first line feed, at most `length` characters of it; never cuts a character.
std::string FirstLine(const std::string& text, int length) {
    // Without a line feed find gives npos, the largest value, so the minimum falls back to the
    // whole text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::size_t at = 0;
    int characters = 0;
    while (at < end && characters < length) {
        ++at;
        // UTF-8 continuation bytes have the form 10xxxxxx and belong to the character before them.
        // With length 1, a two-byte character at the start moves the position to 2, so both its
        // bytes are kept.
        while (at < end && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
            ++at;
        }
        ++characters;
    }
    return text.substr(0, at);
}
} // namespace

ConsoleMessage::ConsoleMessage(std::string message, std::string stackTrace, Engine::LogType logType,
                               std::optional<Engine::LocalDateTime> dateTime)
    : DateTime(dateTime), LogType(logType), Message(std::move(message)), StackTrace(std::move(stackTrace)) {
    GUID.Validate();
}

// The built texts are not copied either; the copy makes its own when asked.
ConsoleMessage::ConsoleMessage(const ConsoleMessage& other)
    : LogType(other.LogType), Message(other.Message), StackTrace(other.StackTrace), Count(other.Count) {
    GUID.Validate();
}

const std::string& ConsoleMessage::TimeMessage() {
    static const std::string empty;
    if (!DateTime) {
        return empty;
    }
    if (!_timeMessage) {
        // 9:05:03 becomes "[09:05:03]".
        _timeMessage = fmt::format("[{:02}:{:02}:{:02}]", DateTime->hour, DateTime->minute, DateTime->second);
    }
    return *_timeMessage;
}

const std::string& ConsoleMessage::TypeMessage() {
    if (!_typeMessage) {
        _typeMessage = "[" + TypeName(LogType) + "]";
    }
    return *_typeMessage;
}

const std::string& ConsoleMessage::MessagePreview() {
    if (!_messagePreview) {
        _messagePreview = FirstLine(Message, MessagePreviewLength);
    }
    return *_messagePreview;
}

const std::string& ConsoleMessage::StackTracePreview() {
    if (!_stackTracePreview) {
        _stackTracePreview = FirstLine(StackTrace, StackTracePreviewLength);
    }
    return *_stackTracePreview;
}

bool ConsoleMessage::Matches(const ConsoleMessage& other) const {
    // The time, the GUID and Count are left out, so repeats of one message match.
    return this == &other ||
           (Message == other.Message && StackTrace == other.StackTrace && LogType == other.LogType);
}

std::string ConsoleMessage::TypeName(Engine::LogType type) {
    switch (type) {
    case Engine::LogType::Error:
    case Engine::LogType::Assert:
    case Engine::LogType::Warning:
    case Engine::LogType::Log:
    case Engine::LogType::Exception:
        return Engine::ToString(type);
    }
    // Reached by a value outside the enumerators above, which a cast can produce.
    return std::to_string(static_cast<int>(type));
}

} // namespace Tavrin::Core::Runtime::Debugging
