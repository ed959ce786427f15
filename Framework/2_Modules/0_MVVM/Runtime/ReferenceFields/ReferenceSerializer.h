#pragma once

#include <type_traits>

#include "Engine/Reflection/Serializer.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/DataModelMemberReference.h"

namespace Engine {

// Member references are stored as the member asset's GUID (or null) and validated once read.
template <typename T>
struct Serializer<T,
                  std::enable_if_t<std::is_base_of_v<Tavrin::MVVM::Runtime::DataModelMemberReference, T>>> {
    static void Write(const T& v, nlohmann::json& out, WriteContext&) {
        auto* asset = dynamic_cast<const Asset*>(v.Reference());
        out = asset ? nlohmann::json(asset->Guid()) : nlohmann::json(nullptr);
    }
    static void Read(T& v, const nlohmann::json& in, ReadContext& ctx) {
        v.SetReference(nullptr);
        if (!in.is_null()) {
            Asset* asset = nullptr;
            Serializer<Asset*>::Read(asset, in, ctx);
            auto* member = dynamic_cast<Tavrin::MVVM::Runtime::IDataModelMember*>(asset);
            if (!member) {
                ctx.Fail(fmt::format("asset {0} is not a data model member", asset->Guid()));
            }
            v.SetReference(member);
        }
        v.AfterLoad();
    }
    static void Copy(T& d, const T& s, CloneContext&) { d.SetReference(s.Reference()); }
};

} // namespace Engine
