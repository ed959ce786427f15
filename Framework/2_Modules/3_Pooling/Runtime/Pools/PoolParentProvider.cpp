/*
 * Keeps one root object for the pools and hangs their parent objects under it. BaseParent finds or
 * makes that root, and both GetParent and RegisterParent go through it, so either may be the first
 * call.
 */
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/PoolParentProvider.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Scene/SceneObject.h"

namespace Tavrin::Pooling::Runtime {

namespace {
// Weak, so a new runtime (or a destroyed "pools_v2") gets a fresh one.
Engine::Ref<Engine::Transform> s_baseParent;
} // namespace

Engine::Transform& PoolParentProvider::BaseParent() {
    Engine::Transform* base = s_baseParent.Get();
    // An owner already marked for destruction can still resolve through the reference, so it is
    // replaced just like a missing one.
    if (!base || base->Owner().IsDestroyPending()) {
        Engine::SceneObject* object = Engine::SceneObject::Create(BaseParentName);
        object->KeepAcrossLoads();
        base = &object->GetTransform();
        s_baseParent.Reset(base);
    }
    return *base;
}

Engine::Transform* PoolParentProvider::GetParent(const std::string& name) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name + ParentSuffix, &BaseParent().Owner());
    return &object->GetTransform();
}

void PoolParentProvider::RegisterParent(Engine::Transform* parent) {
    if (!parent) {
        throw Engine::ArgumentNullError("parent");
    }
    parent->SetParent(&BaseParent());
}

} // namespace Tavrin::Pooling::Runtime
