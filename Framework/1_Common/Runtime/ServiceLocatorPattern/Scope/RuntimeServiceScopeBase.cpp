/*
 * Describes the scope component to the engine's reflection and, on creation, takes a locator from
 * the derived class and has that class fill it.
 */
#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Scope/RuntimeServiceScopeBase.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Core::Runtime::ServiceLocatorPattern {

ENGINE_REFLECT(RuntimeServiceScopeBase) {
    type.Name("Tavrin.Core.Runtime.ServiceLocatorPattern.RuntimeServiceScopeBase")
        .Module("Tavrin.Common.Runtime")
        .Base<Engine::Component>()
        .Implements<IServiceScope>()
        .ExecutionOrder(-1);
}

void RuntimeServiceScopeBase::OnCreate() {
    // Stored before Configure runs, so Locator() already returns it to code called from there.
    m_locator = CreateLocator();
    if (!m_locator) {
        throw Engine::InvalidOperationError(
            fmt::format("{0}.CreateLocator returned no locator", Type().FullName()));
    }
    Configure(*m_locator);
}

} // namespace Tavrin::Core::Runtime::ServiceLocatorPattern
