/*
 * Reads the member bound to a shared content reference and logs its show and hide request counts
 * on demand. It changes neither the member nor its counts.
 */
#include "Game/Scripts/Runtime/Debug/SharedContentDebugger.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentElementProperty.h"
#include "Game/Scripts/Runtime/Debug/DebugTexts.h"

namespace Game::Scripts::Runtime {

void SharedContentDebugger::Reflect(Engine::TypeBuilder<SharedContentDebugger>& type) {
    type.Name("Game.Scripts.Runtime.SharedContentDebugger")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_property", &SharedContentDebugger::_property);
}
ENGINE_REFLECT_MEMBER(SharedContentDebugger);

void SharedContentDebugger::Debug() const {
    // The cast gives null both when nothing is bound and when the bound member is of another type,
    // so the one warning below covers both cases. The const pointer keeps this a read-only look.
    const auto* element = dynamic_cast<const Tavrin::SharedContents::Runtime::SharedContentElementProperty*>(
        _property.Member());
    if (!element) {
        Engine::Log::Warning(fmt::format("{0}: no shared content element is bound", Owner().Name()));
        return;
    }
    Engine::Log::Info(fmt::format(fmt::runtime(DebugTexts::SharedContentRequests), element->ShowRequests(),
                                  element->HideRequests()));
}

} // namespace Game::Scripts::Runtime
