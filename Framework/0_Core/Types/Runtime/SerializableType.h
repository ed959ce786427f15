#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Reflection/Serializer.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Core::Runtime {

// A type stored by its full name and module name, so an asset can name a class. It is looked up
// only in the engine's type registry (so stored data can name registered types only), once, and
// again after each save of its value.
class SerializableType {
public:
    SerializableType() = default;
    explicit SerializableType(const Engine::TypeInfo& type) { SetType(type); }
    SerializableType(std::string fullName, std::string module)
        : _type(std::move(fullName)), _assembly(std::move(module)) {}

    // The engine's component, data-asset and object base classes.
    static SerializableType Component();
    static SerializableType DataAsset();
    static SerializableType Object();

    // The resolved type, or null when no registered type has the stored names.
    const Engine::TypeInfo* Get() const;
    operator const Engine::TypeInfo*() const { return Get(); }

    const std::string& TypeString() const { return _type; }
    const std::string& AssemblyString() const { return _assembly; }
    void SetType(const Engine::TypeInfo& type);
    void MarkDirty() const { _isDirty = true; }
    std::string ToString() const;

    static void Reflect(Engine::TypeBuilder<SerializableType>& type);

private:
    std::string _type;
    std::string _assembly;
    mutable const Engine::TypeInfo* _cachedType = nullptr;
    mutable bool _isDirty = true;
};

} // namespace Tavrin::Core::Runtime

namespace Engine {

// Saving marks the value dirty; a loaded value is dirty because it is new.
template <>
struct Serializer<Tavrin::Core::Runtime::SerializableType> {
    using T = Tavrin::Core::Runtime::SerializableType;
    static void Write(const T& v, nlohmann::json& out, WriteContext& ctx) {
        v.MarkDirty();
        out = nlohmann::json::object();
        Detail::WriteFieldsOf(TypeOf<T>(), &v, out, ctx);
    }
    static void Read(T& v, const nlohmann::json& in, ReadContext& ctx) {
        if (!in.is_object()) {
            ctx.Fail(fmt::format("expected an object, found {0}", Detail::TypeNameOfJson(in)));
        }
        Detail::ReadFieldsOf(TypeOf<T>(), &v, in, ctx);
        v.MarkDirty();
    }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

} // namespace Engine
