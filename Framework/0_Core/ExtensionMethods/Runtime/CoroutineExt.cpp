/*
 * Runs an action later by starting a one-shot coroutine on the caller's component.
 * CustomInstruction starts AfterInstruction, which awaits one instruction and then calls the
 * action; the single-frame, end-of-frame, seconds and condition forms only choose that
 * instruction. WaitForFrames uses AfterFrames, which counts the frames itself.
 */
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Scene/Component.h"

namespace Tavrin::Core::Runtime {

namespace {
Engine::Component& Require(Engine::Component* behaviour) {
    if (!behaviour) {
        throw Engine::ArgumentNullError("behaviour");
    }
    return *behaviour;
}

// Parameters are taken by value because the coroutine frame must own them after the starting call
// has returned.
Engine::Routine AfterInstruction(std::optional<Engine::Wait::Awaiter> instruction,
                                 CoroutineExt::Action action) {
    if (instruction) {
        co_await std::move(*instruction);
    } else {
        co_await Engine::Wait::NextFrame();
    }
    action();
}

// The count is tested before each wait: with frames = 2 it waits at i = 0 and i = 1 and acts at i
// = 2, while 0 or less acts without suspending.
Engine::Routine AfterFrames(int frames, CoroutineExt::Action action) {
    for (int i = 0;; ++i) {
        if (i >= frames) {
            action();
            co_return;
        }
        co_await Engine::Wait::NextFrame();
    }
}
} // namespace

Engine::RoutineHandle CoroutineExt::CustomInstruction(Engine::Component* behaviour, Action action,
                                                      std::optional<Engine::Wait::Awaiter> instruction) {
    // Require is evaluated before the arguments, so a null component throws before the coroutine
    // is created or the action moved.
    return Require(behaviour).StartRoutine(AfterInstruction(std::move(instruction), std::move(action)));
}

Engine::RoutineHandle CoroutineExt::WaitForFrame(Engine::Component* behaviour, Action action) {
    return CustomInstruction(behaviour, std::move(action), std::nullopt);
}

Engine::RoutineHandle CoroutineExt::WaitForFrames(Engine::Component* behaviour, int frames, Action action) {
    return Require(behaviour).StartRoutine(AfterFrames(frames, std::move(action)));
}

Engine::RoutineHandle CoroutineExt::WaitEndOfFrame(Engine::Component* behaviour, Action action) {
    return CustomInstruction(behaviour, std::move(action), Engine::Wait::EndOfFrame());
}

Engine::RoutineHandle CoroutineExt::WaitForSeconds(Engine::Component* behaviour, float seconds,
                                                   Action action) {
    return CustomInstruction(behaviour, std::move(action), Engine::Wait::Seconds(seconds));
}

Engine::RoutineHandle CoroutineExt::WaitForSecondsRealtime(Engine::Component* behaviour, float seconds,
                                                           Action action) {
    return CustomInstruction(behaviour, std::move(action), Engine::Wait::RealSeconds(seconds));
}

Engine::RoutineHandle CoroutineExt::WaitUntil(Engine::Component* behaviour, std::function<bool()> condition,
                                              Action action) {
    return CustomInstruction(behaviour, std::move(action), Engine::Wait::Until(std::move(condition)));
}

// An empty handle returns before the component is checked, so null is accepted then; with a held
// handle, a null component throws and the handle stays as it was.
void CoroutineExt::StopCoroutine(Engine::Component* behaviour, Engine::RoutineHandle& handle) {
    if (handle.IsNone()) {
        return;
    }
    Require(behaviour).StopRoutine(handle);
    handle = {};
}

} // namespace Tavrin::Core::Runtime
