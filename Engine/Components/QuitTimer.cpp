/*
 * Counts down scaled game time on each update and asks the runtime to quit at zero.
 */
#include "Engine/Components/QuitTimer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

void QuitTimer::OnUpdate() {
    seconds -= Time::Delta();
    // The count keeps falling below zero, so without the second test later updates would log and
    // ask again.
    if (seconds <= 0 && !Runtime::Current().QuitRequested()) {
        Log::Info(fmt::format("{0} asks to quit", ToString()));
        Runtime::Current().RequestQuit();
    }
}

ENGINE_REFLECT(QuitTimer) {
    type.Name("Engine.QuitTimer").Module("Engine").Base<Component>().Field("seconds", &QuitTimer::seconds);
}

} // namespace Engine
