#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

class SceneObject;
class Component;

// An asset reference a read has set, and how to empty it: the loader empties those whose asset
// fails to load after the reference was read.
struct AssetUse {
    const Asset* asset = nullptr;
    std::string file;
    std::string pointer;
    std::function<void()> clear;
};

// Where a read is in its file, for error messages, plus how references are resolved.
struct ReadContext {
    std::string file;
    std::vector<std::string> path;
    // Objects and components of the same file by their local id.
    std::function<Object*(const std::string& id)> resolveLocal;
    // Assets by GUID.
    std::function<Asset*(const std::string& guid)> resolveAsset;
    // Assets of the load left out because this program lacks their type (already reported).
    std::function<bool(const std::string& guid)> isSkipped;
    // Set by a read that met such an asset, for the list that holds it to leave the entry out.
    bool readSkipped = false;
    // Reads a template of the same load that is not read yet, so templates may be built on
    // templates whatever the order of the files.
    std::function<void(Asset* prefab)> readTemplate;
    // Reference fix-ups run after every object of the load exists.
    std::vector<std::function<void()>> fixups;
    // Where asset references are noted (NoteUse); null when nobody asks.
    std::vector<AssetUse>* uses = nullptr;
    // How many errors Error reported: the read went past them, with what they concern left empty
    // or at its default, so the file did not load whole.
    int errors = 0;

    std::string Pointer() const;
    // Malformed input the read cannot go past: throws a ContentError naming the file and pointer.
    [[noreturn]] void Fail(const std::string& message) const;
    // A fault the read goes past: logged as an error naming the file and pointer, and counted.
    void Error(const std::string& message);
    // Something the read ignores that may be a mistake: logged as a warning naming the file and pointer.
    void Warn(const std::string& message) const;
    // Notes a reference to the asset at the current pointer; clear empties it.
    void NoteUse(const Asset* asset, std::function<void()> clear);

    struct Scope {
        ReadContext& ctx;
        Scope(ReadContext& c, std::string segment) : ctx(c) { ctx.path.push_back(std::move(segment)); }
        ~Scope() { ctx.path.pop_back(); }
    };
};

struct WriteContext {
    // Local id of an object or component of the same file; empty when it lies outside.
    std::function<std::string(const Object*)> idOf;
};

// Maps originals to their clones while a hierarchy is copied, so internal references follow the copy.
struct CloneContext {
    std::unordered_map<const Object*, Object*> map;
    Object* Remap(Object* original) const {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

template <typename T, typename = void>
struct Serializer;

namespace Detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

/// Most entries a list in content may hold; authored lists stay below a hundred.
inline constexpr std::size_t MaxListLength = 65536;

// Reads the keys of in that are fields of type. Keys starting with '$' and those in handled (read
// by the caller) are skipped; any other unknown key is a warning naming the nearest field. A number
// outside its field's range is an error, and the field keeps its value.
void ReadFieldsOf(const TypeInfo& type, void* object, const nlohmann::json& in, ReadContext& ctx,
                  std::initializer_list<std::string_view> handled = {});
void WriteFieldsOf(const TypeInfo& type, const void* object, nlohmann::json& out, WriteContext& ctx);
void CopyFieldsOf(const TypeInfo& type, void* dst, const void* src, CloneContext& ctx);
std::string TypeNameOfJson(const nlohmann::json& j);
Object* ResolveRefTarget(const nlohmann::json& in, ReadContext& ctx, const std::type_info& want,
                         bool (*accepts)(Object*));
// The GUID of an asset reference: a string or {"$asset": guid}.
std::string AssetGuidOf(const nlohmann::json& in, ReadContext& ctx);
// The asset a reference names, or null (with the error reported) when it names one that failed to
// load, whose type this program lacks, or that accepts refuses (want names the kind wanted).
// A GUID no asset has is a failure.
Asset* ResolveAsset(const nlohmann::json& in, ReadContext& ctx, const std::string& want,
                    bool (*accepts)(const Asset*));
nlohmann::json WriteRef(const Object* target, WriteContext& ctx);
} // namespace Detail

// The JSON form of one field type; specialise for types with their own form. By default a class
// is written as the JSON object of its registered fields.
template <typename T, typename>
struct Serializer {
    static void Write(const T& v, nlohmann::json& out, WriteContext& ctx) {
        out = nlohmann::json::object();
        Detail::WriteFieldsOf(TypeOf<T>(), &v, out, ctx);
    }
    static void Read(T& v, const nlohmann::json& in, ReadContext& ctx) {
        if (!in.is_object()) {
            ctx.Fail(fmt::format("expected an object, found {0}", Detail::TypeNameOfJson(in)));
        }
        Detail::ReadFieldsOf(TypeOf<T>(), &v, in, ctx);
    }
    static void Copy(T& d, const T& s, CloneContext& ctx) {
        const TypeInfo& type = TypeOf<T>();
        if (type.IsRegistered() && !type.Fields().empty()) {
            Detail::CopyFieldsOf(type, &d, &s, ctx);
        } else if constexpr (std::is_copy_assignable_v<T>) {
            d = s;
        }
    }
};

// Numbers and flags.
template <typename T>
struct Serializer<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static void Write(const T& v, nlohmann::json& out, WriteContext&) { out = v; }
    static void Read(T& v, const nlohmann::json& in, ReadContext& ctx) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!in.is_boolean()) {
                ctx.Fail(fmt::format("expected a boolean, found {0}", Detail::TypeNameOfJson(in)));
            }
            v = in.get<bool>();
        } else {
            if (!in.is_number()) {
                ctx.Fail(fmt::format("expected a number, found {0}", Detail::TypeNameOfJson(in)));
            }
            if constexpr (std::is_integral_v<T>) {
                if (in.is_number_float()) {
                    ctx.Fail("expected an integer, found a fraction");
                }
                if (in.is_number_unsigned()) {
                    auto u = in.get<std::uint64_t>();
                    if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                        ctx.Fail("integer out of range");
                    }
                    v = static_cast<T>(u);
                } else {
                    auto s = in.get<std::int64_t>();
                    if constexpr (std::is_signed_v<T>) {
                        if (s < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                            s > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                            ctx.Fail("integer out of range");
                        }
                    } else if (s < 0) {
                        ctx.Fail("integer out of range");
                    }
                    v = static_cast<T>(s);
                }
            } else {
                v = in.get<T>();
            }
        }
    }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

template <>
struct Serializer<std::string> {
    static void Write(const std::string& v, nlohmann::json& out, WriteContext&) { out = v; }
    static void Read(std::string& v, const nlohmann::json& in, ReadContext& ctx) {
        if (!in.is_string()) {
            ctx.Fail(fmt::format("expected a string, found {0}", Detail::TypeNameOfJson(in)));
        }
        v = in.get<std::string>();
    }
    static void Copy(std::string& d, const std::string& s, CloneContext&) { d = s; }
};

// Enumerations: by value name when registered, else (or as well) by number.
template <typename T>
struct Serializer<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Write(const T& v, nlohmann::json& out, WriteContext&) {
        auto n = static_cast<std::int64_t>(v);
        if (auto* type = TypeRegistry::Instance().Find<T>()) {
            if (auto* name = type->EnumNameOf(n)) {
                out = *name;
                return;
            }
        }
        out = n;
    }
    static void Read(T& v, const nlohmann::json& in, ReadContext& ctx) {
        if (in.is_number_integer()) {
            const auto n = in.get<std::int64_t>();
            // A number outside a registered list would reach code that handles only the listed values.
            if (auto* type = TypeRegistry::Instance().Find<T>();
                type && (!type->EnumAccepts(n) || (in.is_number_unsigned() && n < 0))) {
                ctx.Fail(fmt::format("{0} is not a value of {1}", in.dump(), type->FullName()));
            }
            v = static_cast<T>(n);
            return;
        }
        if (in.is_string()) {
            if (auto* type = TypeRegistry::Instance().Find<T>()) {
                if (auto value = type->EnumValueOf(in.get<std::string>())) {
                    v = static_cast<T>(*value);
                    return;
                }
                ctx.Fail(
                    fmt::format("\"{0}\" is not a value of {1}", in.get<std::string>(), type->FullName()));
            }
        }
        ctx.Fail(fmt::format("expected an enumeration value, found {0}", Detail::TypeNameOfJson(in)));
    }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

// Fixed-size float and int tuples as arrays.
template <typename T, std::size_t N>
struct TupleSerializer {
    static void Write(const T& v, nlohmann::json& out, WriteContext&) {
        out = nlohmann::json::array();
        for (std::size_t i = 0; i < N; ++i) {
            out.push_back((&v[0])[i]);
        }
    }
    static void Read(T& v, const nlohmann::json& in, ReadContext& ctx) {
        using E = std::remove_reference_t<decltype(v[0])>;
        if (!in.is_array() || in.size() != N) {
            ctx.Fail(fmt::format("expected an array of {0} numbers", N));
        }
        for (std::size_t i = 0; i < N; ++i) {
            ReadContext::Scope s(ctx, std::to_string(i));
            Serializer<E>::Read((&v[0])[i], in[i], ctx);
        }
    }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};
template <>
struct Serializer<Vector2> : TupleSerializer<Vector2, 2> {};
template <>
struct Serializer<Vector3> : TupleSerializer<Vector3, 3> {};
template <>
struct Serializer<Vector4> : TupleSerializer<Vector4, 4> {};
template <>
struct Serializer<Vector2Int> : TupleSerializer<Vector2Int, 2> {};
template <>
struct Serializer<Vector3Int> : TupleSerializer<Vector3Int, 3> {};

// Rotations as [x, y, z, w].
template <>
struct Serializer<Quaternion> {
    static void Write(const Quaternion& q, nlohmann::json& out, WriteContext&) {
        out = nlohmann::json::array({q.x, q.y, q.z, q.w});
    }
    static void Read(Quaternion& q, const nlohmann::json& in, ReadContext& ctx);
    static void Copy(Quaternion& d, const Quaternion& s, CloneContext&) { d = s; }
};

template <>
struct Serializer<Color> {
    static void Write(const Color& c, nlohmann::json& out, WriteContext&) {
        out = nlohmann::json::array({c.r, c.g, c.b, c.a});
    }
    static void Read(Color& c, const nlohmann::json& in, ReadContext& ctx);
    static void Copy(Color& d, const Color& s, CloneContext&) { d = s; }
};

template <>
struct Serializer<Rect> {
    static void Write(const Rect& r, nlohmann::json& out, WriteContext&) {
        out = nlohmann::json::array({r.x, r.y, r.width, r.height});
    }
    static void Read(Rect& r, const nlohmann::json& in, ReadContext& ctx);
    static void Copy(Rect& d, const Rect& s, CloneContext&) { d = s; }
};

template <typename T, typename A>
struct Serializer<std::vector<T, A>> {
    static void Write(const std::vector<T, A>& v, nlohmann::json& out, WriteContext& ctx) {
        out = nlohmann::json::array();
        for (const auto& e : v) {
            nlohmann::json j;
            Serializer<T>::Write(e, j, ctx);
            out.push_back(std::move(j));
        }
    }
    static void Read(std::vector<T, A>& v, const nlohmann::json& in, ReadContext& ctx) {
        if (!in.is_array()) {
            ctx.Fail(fmt::format("expected an array, found {0}", Detail::TypeNameOfJson(in)));
        }
        if (in.size() > Detail::MaxListLength) {
            ctx.Fail(fmt::format("a list of {0} entries, more than the {1} a list may hold", in.size(),
                                 Detail::MaxListLength));
        }
        v.clear();
        v.resize(in.size());
        std::size_t kept = 0;
        for (std::size_t i = 0; i < in.size(); ++i) {
            ReadContext::Scope s(ctx, std::to_string(i));
            if constexpr (std::is_same_v<T, bool>) {
                bool b{};
                Serializer<bool>::Read(b, in[i], ctx);
                v[kept++] = b;
            } else {
                ctx.readSkipped = false;
                Serializer<T>::Read(v[kept], in[i], ctx);
                if constexpr (std::is_pointer_v<T>) {
                    if (ctx.readSkipped) {
                        ctx.readSkipped = false;
                        continue;
                    }
                }
                ++kept;
            }
        }
        v.resize(kept);
    }
    static void Copy(std::vector<T, A>& d, const std::vector<T, A>& s, CloneContext& ctx) {
        d.clear();
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                d[i] = s[i];
            } else {
                Serializer<T>::Copy(d[i], s[i], ctx);
            }
        }
    }
};

template <typename T, std::size_t N>
struct Serializer<std::array<T, N>> {
    static void Write(const std::array<T, N>& v, nlohmann::json& out, WriteContext& ctx) {
        out = nlohmann::json::array();
        for (const auto& e : v) {
            nlohmann::json j;
            Serializer<T>::Write(e, j, ctx);
            out.push_back(std::move(j));
        }
    }
    static void Read(std::array<T, N>& v, const nlohmann::json& in, ReadContext& ctx) {
        if (!in.is_array() || in.size() != N) {
            ctx.Fail(fmt::format("expected an array of {0} values", N));
        }
        for (std::size_t i = 0; i < N; ++i) {
            ReadContext::Scope s(ctx, std::to_string(i));
            Serializer<T>::Read(v[i], in[i], ctx);
        }
    }
    static void Copy(std::array<T, N>& d, const std::array<T, N>& s, CloneContext& ctx) {
        for (std::size_t i = 0; i < N; ++i) {
            Serializer<T>::Copy(d[i], s[i], ctx);
        }
    }
};

// Asset references: a GUID string (or null).
template <typename T>
struct Serializer<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Write(T* const& v, nlohmann::json& out, WriteContext&) {
        out = v ? nlohmann::json(v->Guid()) : nlohmann::json(nullptr);
    }
    // What reads as none leaves a list (the list leaves the entry out).
    static void Read(T*& v, const nlohmann::json& in, ReadContext& ctx) {
        v = nullptr;
        if (in.is_null()) {
            return;
        }
        Asset* a = Detail::ResolveAsset(in, ctx, TypeOf<T>().FullName(),
                                        [](const Asset* x) { return dynamic_cast<const T*>(x) != nullptr; });
        if (!a) {
            ctx.readSkipped = true;
            return;
        }
        v = dynamic_cast<T*>(a);
        ctx.NoteUse(a, [&v] { v = nullptr; });
    }
    static void Copy(T*& d, T* const& s, CloneContext& ctx) {
        auto* mapped = ctx.Remap(s);
        d = mapped ? dynamic_cast<T*>(mapped) : nullptr;
    }
};

// Object and component references: a local id ({"$ref": id} or the id text), an asset template
// ({"$asset": guid}, meaning its root object), or null. Resolved once the whole load exists.
template <typename T>
struct Serializer<Ref<T>> {
    static void Write(const Ref<T>& v, nlohmann::json& out, WriteContext& ctx) {
        out = Detail::WriteRef(v.Get(), ctx);
    }
    static void Read(Ref<T>& v, const nlohmann::json& in, ReadContext& ctx) {
        v.Reset();
        if (in.is_null()) {
            return;
        }
        auto* field = &v;
        auto capturedPath = ctx.path;
        ctx.fixups.push_back([field, in, capturedPath, &ctx]() {
            auto saved = ctx.path;
            ctx.path = capturedPath;
            Object* target = Detail::ResolveRefTarget(
                in, ctx, typeid(T), [](Object* o) { return dynamic_cast<T*>(o) != nullptr; });
            field->Reset(dynamic_cast<T*>(target));
            if (auto* asset = dynamic_cast<const Asset*>(target)) {
                ctx.NoteUse(asset, [field] { field->Reset(); });
            }
            ctx.path = saved;
        });
    }
    static void Copy(Ref<T>& d, const Ref<T>& s, CloneContext& ctx) {
        T* src = s.Get();
        d.Reset(src ? dynamic_cast<T*>(ctx.Remap(src)) : nullptr);
    }
};

// Polymorphic owned values: {"$type": "Namespace.Name", ...fields}; only registered types derived from T.
template <typename T>
struct Serializer<std::unique_ptr<T>, std::enable_if_t<std::is_polymorphic_v<T>>> {
    static void Write(const std::unique_ptr<T>& v, nlohmann::json& out, WriteContext& ctx) {
        if (!v) {
            out = nullptr;
            return;
        }
        const TypeInfo& type = v->Type();
        out = nlohmann::json::object();
        out["$type"] = type.FullName();
        Detail::WriteFieldsOf(type, type.FromReflectable(v.get()), out, ctx);
    }
    static void Read(std::unique_ptr<T>& v, const nlohmann::json& in, ReadContext& ctx) {
        v.reset();
        if (in.is_null()) {
            return;
        }
        if (!in.is_object() || !in.contains("$type") || !in["$type"].is_string()) {
            ctx.Fail("expected an object with a \"$type\"");
        }
        const std::string name = in["$type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Instance().FindByName(name);
        if (!type) {
            ctx.Fail(fmt::format("unknown type \"{0}\"", name));
        }
        if (!type->template IsAssignableTo<T>() || !type->CanCreate()) {
            ctx.Fail(fmt::format("type \"{0}\" is not a {1}", name, TypeOf<T>().FullName()));
        }
        std::unique_ptr<Reflectable> made = type->Create();
        T* typed = dynamic_cast<T*>(made.get());
        if (!typed) {
            ctx.Fail(fmt::format("type \"{0}\" is not a {1}", name, TypeOf<T>().FullName()));
        }
        Detail::ReadFieldsOf(*type, type->FromReflectable(made.get()), in, ctx);
        made.release();
        v.reset(typed);
    }
    static void Copy(std::unique_ptr<T>& d, const std::unique_ptr<T>& s, CloneContext& ctx) {
        d.reset();
        if (!s) {
            return;
        }
        const TypeInfo& type = s->Type();
        std::unique_ptr<Reflectable> made = type.Create();
        if (!made) {
            throw NotSupportedError(fmt::format("{0} cannot be created", type.FullName()));
        }
        Detail::CopyFieldsOf(type, type.FromReflectable(made.get()), type.FromReflectable(s.get()), ctx);
        d.reset(dynamic_cast<T*>(made.release()));
    }
};

template <typename T>
struct Serializer<std::shared_ptr<T>, std::enable_if_t<std::is_polymorphic_v<T>>> {
    static void Write(const std::shared_ptr<T>& v, nlohmann::json& out, WriteContext& ctx) {
        if (!v) {
            out = nullptr;
            return;
        }
        const TypeInfo& type = v->Type();
        out = nlohmann::json::object();
        out["$type"] = type.FullName();
        Detail::WriteFieldsOf(type, type.FromReflectable(v.get()), out, ctx);
    }
    static void Read(std::shared_ptr<T>& v, const nlohmann::json& in, ReadContext& ctx) {
        std::unique_ptr<T> u;
        Serializer<std::unique_ptr<T>>::Read(u, in, ctx);
        v = std::move(u);
    }
    static void Copy(std::shared_ptr<T>& d, const std::shared_ptr<T>& s, CloneContext& ctx) {
        std::unique_ptr<T> u;
        if (s) {
            const TypeInfo& type = s->Type();
            std::unique_ptr<Reflectable> made = type.Create();
            if (!made) {
                throw NotSupportedError(fmt::format("{0} cannot be created", type.FullName()));
            }
            Detail::CopyFieldsOf(type, type.FromReflectable(made.get()), type.FromReflectable(s.get()), ctx);
            u.reset(dynamic_cast<T*>(made.release()));
        }
        d = std::move(u);
    }
};

} // namespace Engine
