#pragma once

#include <chrono>
#include <exception>
#include <string>

#include "Engine/Core/Log.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"

namespace Tavrin::Tweening::Runtime {

// The tweening log: every line reads "TWEENING: <message>".
class TweeningUtil {
public:
    static constexpr const char* Tag = "TWEENING";

    // Editor previews only; a running game never plays tweens in the editor.
    struct EditorPlaybackTweenData {
        TweenHandle handle;
        std::chrono::system_clock::time_point dateStarted{};
        double elapsedTime() const {
            return std::chrono::duration<double>(std::chrono::system_clock::now() - dateStarted).count();
        }
    };
    static constexpr bool isEditorPlayback = false;

    static void Log(const std::string& message, Engine::LogType logType = Engine::LogType::Log);
    // The message followed directly by the exception's text (nothing for no exception).
    static void LogExceptionWithMessage(const std::exception* exception, const std::string& message);
    static bool GetEditorPlaybackData(const TweenHandle& handle, EditorPlaybackTweenData& data);
};

} // namespace Tavrin::Tweening::Runtime
