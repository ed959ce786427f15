/*
 * Forwards a component's name and transform to its owner, and hands enabling and routines to the
 * runtime.
 */
#include "Engine/Scene/Component.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/HierarchyVersion.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return m_owner->GetTransform();
}

const std::string& Component::Name() const {
    return m_owner->Name();
}

void Component::SetName(std::string name) {
    // The name is the owner's, so this renames the object for all its components.
    m_owner->SetName(std::move(name));
    HierarchyChanged();
}

std::string Component::ToString() const {
    return fmt::format("{0} ({1})", m_owner->Name(), ComponentType().FullName());
}

const TypeInfo& Component::ComponentType() const {
    if (!m_type) {
        m_type = &Type();
    }
    return *m_type;
}

bool Component::IsActiveAndEnabled() const {
    // Follows the lifecycle rather than m_enabled: an enabled component still reports false until
    // OnEnable has run.
    return m_enabledCalled && !m_dead;
}

void Component::SetEnabled(bool enabled) {
    if (!CanBeDisabled() || m_enabled == enabled) {
        return;
    }
    // Stored before the activity check, so on an inactive object the choice is remembered although
    // no activation or deactivation is requested.
    m_enabled = enabled;
    if (!m_owner->ActiveInHierarchy()) {
        return;
    }
    auto& rt = Runtime::Current();
    std::vector<Component*> one{this};
    if (enabled) {
        rt.ActivateBatch(one, false);
    } else {
        rt.DeactivateBatch(one);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Refused routines return a default handle.
    if (!IsActiveAndEnabled()) {
        Log::Error(fmt::format("Routine couldn't be started because {0} is inactive", ToString()));
        return {};
    }
    return Runtime::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    // Stopping does nothing when there is no current runtime.
    if (auto* rt = Runtime::TryCurrent()) {
        rt->StopRoutine(handle);
    }
}

void Component::StopAllRoutines() {
    if (auto* rt = Runtime::TryCurrent()) {
        rt->StopRoutines(this);
    }
}

} // namespace Engine
