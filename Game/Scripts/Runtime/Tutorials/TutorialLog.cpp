/*
 * Formats the tutorials' progress messages and writes them to the info log, naming each tutorial
 * by the type text its caller passes and by the scene object that owns it.
 */
#include "Game/Scripts/Runtime/Tutorials/TutorialLog.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Runtime::Tutorials {

void TutorialLog::StageShown(std::string_view type, const Engine::Component& tutorial, int stage) {
    Engine::Log::Info(fmt::format("{0} ({1}): stage {2} shown", type, tutorial.Owner().Name(), stage));
}

void TutorialLog::Done(std::string_view type, const Engine::Component& tutorial) {
    Engine::Log::Info(fmt::format("{0} ({1}): done", type, tutorial.Owner().Name()));
}

} // namespace Game::Scripts::Runtime::Tutorials
