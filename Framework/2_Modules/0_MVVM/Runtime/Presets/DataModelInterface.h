#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/Serializer.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/DataModelMemberReference.h"

namespace Tavrin::MVVM::Runtime {

// Base of the typed interfaces generated from one model: a derived class declares one reference
// field per member and binds each in CacheMembers by the GUID hash written into its code.
//
// The base constructor only stores the model. While it runs the derived fields do not exist yet and
// a virtual call would not reach the derived class, so every concrete interface resolves its own
// fields at the end of its own constructor (and is final, so that happens exactly once):
//
//   explicit GameEventsInterface(DataModel* model) : DataModelInterface(model) { CacheMembers(); }
class DataModelInterface {
public:
    virtual ~DataModelInterface() = default;

    DataModel* Model() const { return _model.Get(); }
    // Re-resolves every field against the new model.
    void SetModel(DataModel* model) {
        _model.Reset(model);
        CacheMembers();
    }

    // The holder is about to be written: resolve the fields so they are stored bound.
    virtual void OnBeforeSerialize() { CacheMembers(); }
    // The reference fields were read with their own stored members.
    virtual void OnAfterDeserialize() {}

    static void Reflect(Engine::TypeBuilder<DataModelInterface>& type);

protected:
    DataModelInterface() = default;
    explicit DataModelInterface(DataModel* model) : _model(model) {}
    DataModelInterface(const DataModelInterface&) = default;
    DataModelInterface& operator=(const DataModelInterface&) = default;

    // The GUID of the model asset the interface was generated from.
    virtual std::string GetSourceGUID() const = 0;
    virtual void CacheMembers() = 0;

    // Binds the field to the model's member with the hash; with no model it is left unbound and
    // nothing is logged, with a hash the model lacks it is left unbound and an error is logged.
    template <typename T>
    requires std::is_base_of_v<DataModelMemberReference, T> && std::is_default_constructible_v<T>
    void CacheMember(T& reference, std::int32_t guidHash) { CacheReference(reference, guidHash); }

private:
    void CacheReference(DataModelMemberReference& reference, std::int32_t guidHash);

    /// The model the interface reaches.
    Engine::Ref<DataModel> _model;
};

} // namespace Tavrin::MVVM::Runtime

namespace Engine {

// Model interfaces are written as their fields after resolving them, and read as their fields.
template <typename T>
struct Serializer<T, std::enable_if_t<std::is_base_of_v<Tavrin::MVVM::Runtime::DataModelInterface, T>>> {
    static void Write(const T& v, nlohmann::json& out, WriteContext& ctx) {
        // The hook belongs to the holder being saved, which owns v.
        const_cast<T&>(v).OnBeforeSerialize();
        out = nlohmann::json::object();
        Detail::WriteFieldsOf(TypeOf<T>(), &v, out, ctx);
    }
    static void Read(T& v, const nlohmann::json& in, ReadContext& ctx) {
        if (!in.is_object()) {
            ctx.Fail(fmt::format("expected an object, found {0}", Detail::TypeNameOfJson(in)));
        }
        Detail::ReadFieldsOf(TypeOf<T>(), &v, in, ctx);
        v.OnAfterDeserialize();
    }
    static void Copy(T& d, const T& s, CloneContext& ctx) { Detail::CopyFieldsOf(TypeOf<T>(), &d, &s, ctx); }
};

} // namespace Engine
