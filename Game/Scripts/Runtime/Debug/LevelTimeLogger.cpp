/*
 * Times a level with an optional start time that doubles as the running flag. The bound start
 * event fills it through BeginLevel; the completion and failure events both lead to EndLevel,
 * which empties it and logs the elapsed seconds. Subscriptions last from OnEnable to OnDisable,
 * and an unbound start event or level number is tolerated.
 */
#include "Game/Scripts/Runtime/Debug/LevelTimeLogger.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/StringExt.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/Debug/DebugTexts.h"
#include "Game/Scripts/Runtime/Level/SectionsManager.h"

namespace Game::Scripts::Runtime {

using Tavrin::Core::Runtime::StringExt;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

void LevelTimeLogger::Reflect(Engine::TypeBuilder<LevelTimeLogger>& type) {
    type.Name("Game.Scripts.Runtime.LevelTimeLogger")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_levelStart", &LevelTimeLogger::_levelStart)
        .Field("_levelNumber", &LevelTimeLogger::_levelNumber);
}
ENGINE_REFLECT_MEMBER(LevelTimeLogger);

LevelTimeLogger::LevelTimeLogger() : _clock([] { return Engine::Time::RealSinceStartup(); }) {}

// The two end events are subscribed first, so they are in place even when the start event turns
// out to be unbound. In that case a level end reaches EndLevel with no start time and only warns.
void LevelTimeLogger::OnEnable() {
    WorldGraphManager::AfterLevelCompletion().Subscribe<&LevelTimeLogger::OnLevelCompleted>(this);
    Level::SectionsManager::LevelFailed().Subscribe<&LevelTimeLogger::OnLevelFailed>(this);
    try {
        _levelStart.Invoked().Subscribe<&LevelTimeLogger::BeginLevel>(this);
        // Set only after Subscribe returns, so a throw leaves it false and OnDisable skips the
        // start event.
        _levelStartSubscribed = true;
    } catch (const Engine::NullReferenceError&) {
        Engine::Log::Warning(
            fmt::format("{0}: no level start event is bound; no level is timed", Owner().Name()));
    }
}

void LevelTimeLogger::OnDisable() {
    // The manager's event is touched only while a runtime is current; the other two are released
    // regardless.
    if (Engine::Runtime::TryCurrent()) {
        WorldGraphManager::AfterLevelCompletion().Unsubscribe<&LevelTimeLogger::OnLevelCompleted>(this);
    }
    Level::SectionsManager::LevelFailed().Unsubscribe<&LevelTimeLogger::OnLevelFailed>(this);
    if (_levelStartSubscribed) {
        // The binding may have gone since OnEnable, so the same error is swallowed here and the
        // flag is still cleared.
        try {
            _levelStart.Invoked().Unsubscribe<&LevelTimeLogger::BeginLevel>(this);
        } catch (const Engine::NullReferenceError&) {
        }
        _levelStartSubscribed = false;
    }
}

void LevelTimeLogger::OnLevelCompleted(WorldGraphManager*, Tavrin::SceneManagement::Runtime::SceneHandle*,
                                       Engine::Scene) {
    EndLevel(true);
}

// A second start before an end replaces the first, so the time counts from the latest start.
void LevelTimeLogger::BeginLevel() {
    _stopwatch = _clock();
}

void LevelTimeLogger::EndLevel(bool win) {
    if (!_stopwatch) {
        // A level completed or failed by a tool, without its start, is not worth an error.
        Engine::Log::Warning(DebugTexts::LevelTimeNotRunning);
        return;
    }
    const double elapsed = _clock() - *_stopwatch;
    // Cleared before the line is built, so a second end event for the same level warns instead of
    // logging another time.
    _stopwatch.reset();
    std::string number;
    try {
        number = std::to_string(_levelNumber.Value());
    } catch (const Engine::NullReferenceError&) {
        // An unbound level number costs only the number; the time is still logged.
        number = "?";
    }
    // For level 7 won in 12.346 seconds the text reads "Level 7 took 12.35 s: won", apart from the
    // colouring, with the result in green or, for a failure, red.
    const std::string line =
        DebugTexts::LevelTimePrefix + StringExt::Yellow(number) + DebugTexts::LevelTimeTook +
        fmt::format(fmt::runtime(DebugTexts::LevelTimeFormat), elapsed) + DebugTexts::LevelTimeSeconds +
        (win ? StringExt::Color(DebugTexts::LevelWon, Engine::Color{0, 1, 0, 1})
             : StringExt::Color(DebugTexts::LevelFailedText, Engine::Color{1, 0, 0, 1}));
    Engine::Log::Info(StringExt::Color(line, Engine::Color{0, 1, 1, 1}));
}

} // namespace Game::Scripts::Runtime
