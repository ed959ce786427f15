/*
 * Resolves a stored element type and template into a working component pool. Init must run before
 * elements are taken or released, since the typed Get and Release in the header pass through
 * CheckRequestedType and then Built.
 */
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/UniversalPoolObject.h"

#include "Engine/Scene/SceneObject.h"

namespace Tavrin::Pooling::Runtime {

void UniversalPoolObject::Reflect(Engine::TypeBuilder<UniversalPoolObject>& type) {
    type.Name("Tavrin.Pooling.Runtime.UniversalPoolObject")
        .Module("Tavrin.Pooling.Runtime")
        .Base<PoolObject<>>()
        .Field("_serializedTargetType", &UniversalPoolObject::_serializedTargetType)
        .Field("_elementPrefab", &UniversalPoolObject::_elementPrefab)
        .Field("_config", &UniversalPoolObject::_config);
}
ENGINE_REFLECT_MEMBER(UniversalPoolObject);

ENGINE_REFLECT(PoolObject<>) {
    type.Name("Tavrin.Pooling.Runtime.PoolObject").Module("Tavrin.Pooling.Runtime").Base<Engine::Asset>();
}

void UniversalPoolObject::Init() {
    if (!_elementPrefab.Get()) {
        throw Engine::Error(MissingPrefabMessage);
    }
    _targetType = _serializedTargetType.Get();
    if (!_targetType) {
        throw Engine::Error(fmt::format("Pool target type not found. Serialized type data: {0}",
                                        _serializedTargetType.ToString()));
    }
    Engine::Component* prefab = ElementPrefab();
    // ElementPrefab gives null only when the stored reference is null, which was ruled out above,
    // so Name() can be read. On a repeated Init the new pool is constructed first, then the old
    // one is destroyed with its free elements.
    _pool = std::make_unique<ComponentPool<>>(prefab, PoolParentProvider::GetParent(prefab->Name()), _config);
}

const Engine::TypeInfo* UniversalPoolObject::GetTargetType() const {
    return _serializedTargetType.Get();
}

// Lets type checks work before Init; the pool itself still comes only from Init.
void UniversalPoolObject::OnAfterLoad() {
    _targetType = _serializedTargetType.Get();
}

void UniversalPoolObject::SetTargetType(const Engine::TypeInfo& type) {
    _serializedTargetType.SetType(type);
    _targetType = _serializedTargetType.Get();
}

Engine::Component* UniversalPoolObject::ElementPrefab() const {
    Engine::Component* prefab = _elementPrefab.Get();
    const Engine::TypeInfo* target = _serializedTargetType.Get();
    if (!prefab || !target || prefab->Type().IsAssignableTo(*target)) {
        return prefab;
    }
    if (Engine::Component* matching = prefab->Owner().GetComponent(*target)) {
        return matching;
    }
    // With no matching component the stored one is still used; a typed Get then finds that the
    // template is not a T and returns null without taking an element.
    return prefab;
}

void UniversalPoolObject::CheckRequestedType(const Engine::TypeInfo& requested) const {
    if (!_targetType) {
        ThrowNotBuilt();
    }
    // The request may be narrower than the target but not wider: with a ParticleSystem target,
    // asking for Component throws.
    if (!requested.IsAssignableTo(*_targetType)) {
        throw Engine::Error(fmt::format("Invalid requested type {0}. Pool target type is {1}.",
                                        requested.FullName(), _targetType->FullName()));
    }
}

ComponentPool<>& UniversalPoolObject::Built() {
    if (!_pool) {
        ThrowNotBuilt();
    }
    return *_pool;
}

} // namespace Tavrin::Pooling::Runtime
