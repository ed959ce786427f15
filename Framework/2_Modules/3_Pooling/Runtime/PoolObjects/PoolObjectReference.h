#pragma once

#include <nlohmann/json.hpp>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/Serializer.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/UniversalPoolObject.h"

namespace Tavrin::Pooling::Runtime {

// What the editor reads of any pool reference.
class IPoolObjectReference {
public:
    virtual ~IPoolObjectReference() = default;
    virtual bool IsInvalid() const = 0;
};

// A stored reference to a universal pool definition, typed by what its user takes out of it.
template <typename T>
class PoolObjectReference : public IPoolObjectReference {
public:
    PoolObjectReference() = default;
    explicit PoolObjectReference(UniversalPoolObject* pool) : _pool(pool) { Revalidate(); }

    T* Get() const { return Definition().template Get<T>(); }
    void Release(T* element) const { Definition().template Release<T>(element); }

    // The definition's template as a T, when the reference is valid and the template is one.
    bool TryGetReferencePrefab(T*& prefab) const {
        prefab = IsValid() ? dynamic_cast<T*>(_pool->ElementPrefab()) : nullptr;
        return prefab != nullptr;
    }

    // A definition is set whose element type is T or derives from it.
    bool IsValid() const {
        if (!_pool) {
            return false;
        }
        const Engine::TypeInfo* target = _pool->GetTargetType();
        return target && target->IsAssignableTo(Engine::TypeOf<T>());
    }
    bool IsInvalid() const override { return _isInvalid; }
    UniversalPoolObject* Pool() const { return _pool; }

    // Before a save and after a load.
    void Revalidate() { _isInvalid = _pool != nullptr && !IsValid(); }

private:
    UniversalPoolObject& Definition() const {
        if (!_pool) {
            throw Engine::NullReferenceError("The pool reference names no pool definition");
        }
        return *_pool;
    }

    /// The referenced definition, may be none.
    UniversalPoolObject* _pool = nullptr;
    /// A definition is set whose element type does not fit T (marks the field in the editor).
    bool _isInvalid = false;

    friend struct Engine::Serializer<PoolObjectReference<T>>;
};

} // namespace Tavrin::Pooling::Runtime

namespace Engine {

// {"_pool": guid or null, "_isInvalid": flag}; the flag is worked out again on every save and load.
template <typename T>
struct Serializer<Tavrin::Pooling::Runtime::PoolObjectReference<T>> {
    using R = Tavrin::Pooling::Runtime::PoolObjectReference<T>;
    static void Write(const R& v, nlohmann::json& out, WriteContext& ctx) {
        R saved = v;
        saved.Revalidate();
        out = nlohmann::json::object();
        Serializer<Tavrin::Pooling::Runtime::UniversalPoolObject*>::Write(saved._pool, out["_pool"], ctx);
        out["_isInvalid"] = saved._isInvalid;
    }
    static void Read(R& v, const nlohmann::json& in, ReadContext& ctx) {
        if (!in.is_object()) {
            ctx.Fail(fmt::format("expected an object, found {0}", Detail::TypeNameOfJson(in)));
        }
        v._pool = nullptr;
        if (in.contains("_pool")) {
            ReadContext::Scope scope(ctx, "_pool");
            Serializer<Tavrin::Pooling::Runtime::UniversalPoolObject*>::Read(v._pool, in["_pool"], ctx);
        }
        v.Revalidate();
    }
    static void Copy(R& d, const R& s, CloneContext&) { d = s; }
};

} // namespace Engine
