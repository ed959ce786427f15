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
    // A member that did not load, or of a kind the reference cannot hold, is an error and the
    // reference stays unbound.
    static void Read(T& v, const nlohmann::json& in, ReadContext& ctx) {
        using Tavrin::MVVM::Runtime::IDataModelMember;
        v.SetReference(nullptr);
        Asset* asset = nullptr;
        if (!in.is_null()) {
            asset = Detail::ResolveAsset(in, ctx, "data model member", [](const Asset* a) {
                return dynamic_cast<const IDataModelMember*>(a) != nullptr;
            });
        }
        if (asset) {
            v.SetReference(dynamic_cast<IDataModelMember*>(asset));
            if (!v.HasReference()) {
                ctx.Error(fmt::format(
                    "the member {0} is a {1}, which a {2} cannot refer to; the reference reads as none",
                    asset->Guid(), asset->Type().FullName(), v.ToString()));
                asset = nullptr;
            }
        }
        v.AfterLoad();
        if (asset && v.HasReference()) {
            ctx.NoteUse(asset, [&v] { v.SetReference(nullptr); });
        } else if (asset) {
            // Refused by the reference's own value check, which logged both types.
            ctx.Error(
                fmt::format("the member {0} does not hold what a {1} holds; the reference reads as none",
                            asset->Guid(), v.ToString()));
        }
    }
    static void Copy(T& d, const T& s, CloneContext&) { d.SetReference(s.Reference()); }
};

} // namespace Engine
