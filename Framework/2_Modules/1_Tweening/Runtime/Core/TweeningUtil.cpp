/*
 * Writes tagged tweening messages to the engine log and answers the editor preview query with no
 * data.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweeningUtil.h"

#include <fmt/format.h>

namespace Tavrin::Tweening::Runtime {

void TweeningUtil::Log(const std::string& message, Engine::LogType logType) {
    Engine::Log::Write(logType, fmt::format("{0}: {1}", Tag, message));
}

void TweeningUtil::LogExceptionWithMessage(const std::exception* exception, const std::string& message) {
    Log(exception ? message + exception->what() : message);
}

bool TweeningUtil::GetEditorPlaybackData(const TweenHandle&, EditorPlaybackTweenData& data) {
    // Cleared even though the answer is false, so the caller keeps no values from earlier use.
    data = EditorPlaybackTweenData{};
    return false;
}

} // namespace Tavrin::Tweening::Runtime
