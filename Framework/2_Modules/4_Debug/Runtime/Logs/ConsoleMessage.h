#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Framework/0_Core/Types/Runtime/GUIDField.h"

namespace Tavrin::Core::Runtime::Debugging {

// One message the log console received, with its previews computed once on first use.
class ConsoleMessage {
public:
    static constexpr int MessagePreviewLength = 180;
    static constexpr int StackTracePreviewLength = 120;

    ConsoleMessage(std::string message, std::string stackTrace, Engine::LogType logType,
                   std::optional<Engine::LocalDateTime> dateTime);
    // The texts, kind and count of another; a new GUID and no time.
    ConsoleMessage(const ConsoleMessage& other);
    ConsoleMessage& operator=(const ConsoleMessage&) = delete;

    GUIDField GUID;
    // None is the zero date.
    std::optional<Engine::LocalDateTime> DateTime;
    Engine::LogType LogType;
    std::string Message;
    std::string StackTrace;
    int Count = 1;

    // "[HH:mm:ss]", empty without a time.
    const std::string& TimeMessage();
    // "[Error]" and the like.
    const std::string& TypeMessage();
    // The first line, cut to its preview length in characters.
    const std::string& MessagePreview();
    const std::string& StackTracePreview();

    // The same object, or equal texts and kind.
    bool Matches(const ConsoleMessage& other) const;

    // The kind's name; a kind outside the engine's five is written as its number.
    static std::string TypeName(Engine::LogType type);

private:
    std::optional<std::string> _timeMessage, _typeMessage, _messagePreview, _stackTracePreview;
};

} // namespace Tavrin::Core::Runtime::Debugging
