#pragma once

#include <functional>
#include <optional>

#include "Engine/Core/Routine.h"

namespace Engine {
class Component;
}

namespace Tavrin::Core::Runtime {

// Deferred actions as small routines on a caller's component: they belong to it and end, without
// running, when its object is switched off or destroyed. Each returns the handle that stops it.
class CoroutineExt {
public:
    using Action = std::function<void()>;

    // After the engine finished the instruction; with none, one frame later.
    static Engine::RoutineHandle CustomInstruction(Engine::Component* behaviour, Action action,
                                                   std::optional<Engine::Wait::Awaiter> instruction);
    static Engine::RoutineHandle WaitForFrame(Engine::Component* behaviour, Action action);
    // After that many frames; a count of 0 or less runs the action inside the call.
    static Engine::RoutineHandle WaitForFrames(Engine::Component* behaviour, int frames, Action action);
    // At the end of the current frame, after it was drawn.
    static Engine::RoutineHandle WaitEndOfFrame(Engine::Component* behaviour, Action action);
    // Scaled game time: stands still at time scale 0.
    static Engine::RoutineHandle WaitForSeconds(Engine::Component* behaviour, float seconds, Action action);
    static Engine::RoutineHandle WaitForSecondsRealtime(Engine::Component* behaviour, float seconds,
                                                        Action action);
    // Once the condition is found true (tested once per frame).
    static Engine::RoutineHandle WaitUntil(Engine::Component* behaviour, std::function<bool()> condition,
                                           Action action);

    // Stops the wait held in the variable, if any, and clears the variable.
    static void StopCoroutine(Engine::Component* behaviour, Engine::RoutineHandle& handle);
};

} // namespace Tavrin::Core::Runtime
