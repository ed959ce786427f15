#pragma once

#include <functional>

#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"

namespace Tavrin::Common::Runtime {

// Deferred actions for callers without a component of their own, or whose wait must outlive their
// scene: they run on the persistent "delayed_calls" object, made on first use.
class DelayedCall {
public:
    using Action = std::function<void()>;

    // The component the waits run on; it has no behaviour of its own.
    class Engine : public ::Engine::Component {};

    static ::Engine::RoutineHandle WaitForFrame(Action action);
    static ::Engine::RoutineHandle WaitForFrames(int frames, Action action);
    static ::Engine::RoutineHandle WaitEndOfFrame(Action action);
    static ::Engine::RoutineHandle WaitForSeconds(float seconds, Action action);
    static ::Engine::RoutineHandle WaitForSecondsRealtime(float seconds, Action action);
    static ::Engine::RoutineHandle WaitUntil(std::function<bool()> condition, Action action);
    // Stops a wait started here; an unset or finished handle is ignored.
    static void StopOnVirtualEngine(::Engine::RoutineHandle handle);

    // The "delayed_calls" component of the running runtime, made when missing.
    static Engine& GetEngine();
};

} // namespace Tavrin::Common::Runtime
