/*
 * Runs deferred actions as routines on one hidden component that survives scene loads. Each wait
 * fetches that component through GetEngine and passes it, with the moved callbacks, to the
 * matching CoroutineExt function, whose handle it returns. GetEngine creates the component on
 * demand and caches it in a file-level slot together with the runtime it was made for. Handles go
 * back to the same component to be stopped.
 */
#include "Framework/1_Common/Runtime/DelayedCall/DelayedCall.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"

namespace Tavrin::Common::Runtime {

using Tavrin::Core::Runtime::CoroutineExt;

ENGINE_REFLECT(DelayedCall::Engine) {
    type.Name("Tavrin.Common.Runtime.DelayedCall.Engine")
        .Module("Tavrin.Common.Runtime")
        .Base<::Engine::Component>();
}

namespace {
// One per runtime: tests and tools run several runtimes one after another.
struct EngineSlot {
    ::Engine::Runtime* runtime = nullptr;
    ::Engine::Ref<DelayedCall::Engine> engine;
};
// Shared by all calls in the process and changed without a lock.
EngineSlot g_slot;
} // namespace

DelayedCall::Engine& DelayedCall::GetEngine() {
    ::Engine::Runtime& runtime = ::Engine::Runtime::Current();
    // Both tests are needed: the first catches a component left from an earlier runtime, the
    // second one that is not yet made or has been destroyed.
    if (g_slot.runtime != &runtime || !g_slot.engine) {
        auto* object = ::Engine::SceneObject::Create("delayed_calls");
        object->KeepAcrossLoads();
        // Inside this member, plain Engine names the nested component class; the engine's
        // namespace needs the leading "::".
        g_slot.engine = object->AddComponent<Engine>();
        g_slot.runtime = &runtime;
    }
    return *g_slot.engine;
}

::Engine::RoutineHandle DelayedCall::WaitForFrame(Action action) {
    return CoroutineExt::WaitForFrame(&GetEngine(), std::move(action));
}
::Engine::RoutineHandle DelayedCall::WaitForFrames(int frames, Action action) {
    return CoroutineExt::WaitForFrames(&GetEngine(), frames, std::move(action));
}
::Engine::RoutineHandle DelayedCall::WaitEndOfFrame(Action action) {
    return CoroutineExt::WaitEndOfFrame(&GetEngine(), std::move(action));
}
::Engine::RoutineHandle DelayedCall::WaitForSeconds(float seconds, Action action) {
    return CoroutineExt::WaitForSeconds(&GetEngine(), seconds, std::move(action));
}
::Engine::RoutineHandle DelayedCall::WaitForSecondsRealtime(float seconds, Action action) {
    return CoroutineExt::WaitForSecondsRealtime(&GetEngine(), seconds, std::move(action));
}
::Engine::RoutineHandle DelayedCall::WaitUntil(std::function<bool()> condition, Action action) {
    return CoroutineExt::WaitUntil(&GetEngine(), std::move(condition), std::move(action));
}
void DelayedCall::StopOnVirtualEngine(::Engine::RoutineHandle handle) {
    // Checked first so that stopping an unset handle does not create the "delayed_calls" object
    // for nothing.
    if (!handle.IsNone()) {
        GetEngine().StopRoutine(handle);
    }
}

} // namespace Tavrin::Common::Runtime
