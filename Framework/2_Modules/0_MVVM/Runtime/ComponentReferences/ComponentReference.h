/*
 * Lets a field name a scene component either directly or through a model property, and defines how
 * that choice is written, read and cloned. Reference looks only at the field that _refrenceType
 * selects, while the serializer handles all four, so the unselected ones keep their data. Nothing
 * resolved is cached: each use looks the component up again and may get null.
 */
#pragma once

#include <cstdint>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/Serializer.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Tavrin::MVVM::Runtime {

enum class ComponentRefrenceType : std::int32_t {
    DirectReference = 0,
    LinkReference = 1, // obsolete: resolves to nothing
    MVVMPropertyReference = 2,
    MVVMComponentReference = 3,
};

// A scene component named directly or read from a model property that another component fills.
template <typename T>
class ComponentReference {
public:
    using RefrenceType = ComponentRefrenceType;

    T* Reference() const {
        switch (_refrenceType) {
        case RefrenceType::DirectReference:
            return _directReference.Get();
        // Handled explicitly so that data with this mode yields null instead of reaching the throw
        // below.
        case RefrenceType::LinkReference:
            return nullptr;
        case RefrenceType::MVVMPropertyReference:
            // The property is read only once it has a reference; an unset one gives null, just
            // like an empty component.
            return _mvvmProperty.HasReference() ? _mvvmProperty.Value().Get() : nullptr;
        case RefrenceType::MVVMComponentReference:
            // This property can hold any component type, so the cast decides: one that is not a T
            // comes back as null.
            return _mvvmComponentProperty.HasReference()
                       ? dynamic_cast<T*>(_mvvmComponentProperty.Value().Get())
                       : nullptr;
        }
        // Reached only when the mode holds a number outside the enumerators, such as 7.
        throw Engine::OutOfRangeError("Specified argument was out of the range of valid values.");
    }
    void SetDirectReference(T* value) {
        // The mode changes along with the reference; otherwise a property mode set earlier would
        // keep hiding the new component.
        _refrenceType = RefrenceType::DirectReference;
        _directReference.Reset(value);
    }
    operator T*() const { return Reference(); }

    RefrenceType _refrenceType = RefrenceType::DirectReference;
    Engine::Ref<T> _directReference;
    Property<Engine::Ref<T>> _mvvmProperty;
    Property<Engine::Ref<Engine::Component>> _mvvmComponentProperty;
};

} // namespace Tavrin::MVVM::Runtime

namespace Engine {

template <typename T>
struct Serializer<Tavrin::MVVM::Runtime::ComponentReference<T>> {
    using R = Tavrin::MVVM::Runtime::ComponentReference<T>;
    using Kind = Tavrin::MVVM::Runtime::ComponentRefrenceType;

    static void Write(const R& v, nlohmann::json& out, WriteContext& ctx) {
        out = nlohmann::json::object();
        Serializer<Kind>::Write(v._refrenceType, out["_refrenceType"], ctx);
        Serializer<Ref<T>>::Write(v._directReference, out["_directReference"], ctx);
        Serializer<decltype(v._mvvmProperty)>::Write(v._mvvmProperty, out["_mvvmProperty"], ctx);
        Serializer<decltype(v._mvvmComponentProperty)>::Write(v._mvvmComponentProperty,
                                                              out["_mvvmComponentProperty"], ctx);
    }
    static void Read(R& v, const nlohmann::json& in, ReadContext& ctx) {
        // Any non-object value, JSON null included, goes to the plain reference reader, and the
        // two properties stay untouched.
        if (!in.is_object()) {
            // A bare reference names the component directly.
            v._refrenceType = Kind::DirectReference;
            Serializer<Ref<T>>::Read(v._directReference, in, ctx);
            return;
        }
        auto field = [&](const char* key, auto& target) {
            // A missing key leaves its target as it was: an object holding only "_refrenceType"
            // changes the mode and nothing else.
            if (in.contains(key)) {
                ReadContext::Scope s(ctx, key);
                // The generic parameter makes decltype(target) a reference type, which has to be
                // stripped to find the Serializer of the field's own type.
                Serializer<std::remove_reference_t<decltype(target)>>::Read(target, in[key], ctx);
            }
        };
        field("_refrenceType", v._refrenceType);
        field("_directReference", v._directReference);
        field("_mvvmProperty", v._mvvmProperty);
        field("_mvvmComponentProperty", v._mvvmComponentProperty);
    }
    static void Copy(R& d, const R& s, CloneContext& ctx) {
        d._refrenceType = s._refrenceType;
        Serializer<Ref<T>>::Copy(d._directReference, s._directReference, ctx);
        // The properties take over the source's member references, whereas the direct component
        // reference above is copied with the clone context.
        d._mvvmProperty.SetReference(s._mvvmProperty.Reference());
        d._mvvmComponentProperty.SetReference(s._mvvmComponentProperty.Reference());
    }
};

} // namespace Engine
