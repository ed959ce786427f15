/*
 * Turns registered types into a stored pair of names and back. SetType records the names and marks
 * the cache stale; Get does the registry lookup on demand and keeps the result until the value is
 * marked dirty again.
 */
#include "Framework/0_Core/Types/Runtime/SerializableType.h"

#include "Engine/Core/Asset.h"
#include "Engine/Scene/Component.h"

namespace Tavrin::Core::Runtime {

void SerializableType::Reflect(Engine::TypeBuilder<SerializableType>& type) {
    type.Name("Tavrin.Core.Runtime.SerializableType")
        .Module("Tavrin.Core.Runtime")
        .Field("_type", &SerializableType::_type)
        .Field("_assembly", &SerializableType::_assembly);
}
ENGINE_REFLECT_MEMBER(SerializableType);

SerializableType SerializableType::Component() {
    return SerializableType(Engine::TypeOf<Engine::Component>());
}
SerializableType SerializableType::DataAsset() {
    return SerializableType(Engine::TypeOf<Engine::Asset>());
}
SerializableType SerializableType::Object() {
    return SerializableType(Engine::TypeOf<Engine::Object>());
}

const Engine::TypeInfo* SerializableType::Get() const {
    // A failed lookup is cached as well: after a null result, a type registered later is found
    // only once MarkDirty or SetType has run.
    if (_isDirty) {
        _cachedType = _type.empty() ? nullptr : Engine::TypeRegistry::Instance().FindByName(_type, _assembly);
        _isDirty = false;
    }
    return _cachedType;
}

void SerializableType::SetType(const Engine::TypeInfo& type) {
    _assembly = type.Module();
    _type = type.FullName();
    // Without this, Get would go on returning the type cached for the previous names.
    _isDirty = true;
}

std::string SerializableType::ToString() const {
    return "SerializableType asm " + _assembly + " t " + _type;
}

} // namespace Tavrin::Core::Runtime
