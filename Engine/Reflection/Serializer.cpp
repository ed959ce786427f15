#include "Engine/Reflection/Serializer.h"

#include "Engine/Content/Prefab.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

std::string ReadContext::Pointer() const {
    std::string p;
    for (auto& s : path) {
        p += '/';
        for (char c : s) {
            if (c == '~') {
                p += "~0";
            } else if (c == '/') {
                p += "~1";
            } else {
                p += c;
            }
        }
    }
    return p.empty() ? "/" : p;
}

void ReadContext::Fail(const std::string& message) const {
    throw ContentError(fmt::format("{0}: {1}: {2}", file.empty() ? "<memory>" : file, Pointer(), message));
}

void Serializer<Quaternion>::Read(Quaternion& q, const nlohmann::json& in, ReadContext& ctx) {
    if (in.is_object() && in.contains("euler")) {
        Vector3 e;
        ReadContext::Scope s(ctx, "euler");
        Serializer<Vector3>::Read(e, in["euler"], ctx);
        q = EulerDegrees(e);
        return;
    }
    if (!in.is_array() || in.size() != 4) {
        ctx.Fail("expected a rotation [x, y, z, w] or {\"euler\": [x, y, z]}");
    }
    float v[4];
    for (int i = 0; i < 4; ++i) {
        ReadContext::Scope s(ctx, std::to_string(i));
        Serializer<float>::Read(v[i], in[i], ctx);
    }
    q = Quaternion(v[3], v[0], v[1], v[2]);
}

void Serializer<Color>::Read(Color& c, const nlohmann::json& in, ReadContext& ctx) {
    if (in.is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        std::string s = in.get<std::string>();
        if (!s.empty() && s[0] == '#') {
            s.erase(0, 1);
        }
        if ((s.size() != 6 && s.size() != 8) ||
            s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            ctx.Fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
        }
        auto byte = [&](int i) { return std::stoi(s.substr(i * 2, 2), nullptr, 16) / 255.0f; };
        c = Color(byte(0), byte(1), byte(2), s.size() == 8 ? byte(3) : 1.0f);
        return;
    }
    if (!in.is_array() || (in.size() != 3 && in.size() != 4)) {
        ctx.Fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    }
    float v[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < in.size(); ++i) {
        ReadContext::Scope s(ctx, std::to_string(i));
        Serializer<float>::Read(v[i], in[i], ctx);
    }
    c = Color(v[0], v[1], v[2], v[3]);
}

void Serializer<Rect>::Read(Rect& r, const nlohmann::json& in, ReadContext& ctx) {
    if (!in.is_array() || in.size() != 4) {
        ctx.Fail("expected a rectangle [x, y, width, height]");
    }
    float v[4];
    for (int i = 0; i < 4; ++i) {
        ReadContext::Scope s(ctx, std::to_string(i));
        Serializer<float>::Read(v[i], in[i], ctx);
    }
    r = Rect{v[0], v[1], v[2], v[3]};
}

namespace Detail {

std::string TypeNameOfJson(const nlohmann::json& j) {
    switch (j.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::number_float:
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "a number";
    default:
        return "an unknown value";
    }
}

void ReadFieldsOf(const TypeInfo& type, void* object, const nlohmann::json& in, ReadContext& ctx) {
    if (!in.is_object()) {
        ctx.Fail(fmt::format("expected an object, found {0}", TypeNameOfJson(in)));
    }
    for (auto it = in.begin(); it != in.end(); ++it) {
        const std::string& key = it.key();
        if (!key.empty() && key[0] == '$') {
            continue;
        }
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            continue; // unknown keys are ignored, like fields removed from the code
        }
        ReadContext::Scope s(ctx, key);
        field->read(field->Address(object), it.value(), ctx);
    }
}

void WriteFieldsOf(const TypeInfo& type, const void* object, nlohmann::json& out, WriteContext& ctx) {
    for (const FieldInfo& f : type.Fields()) {
        nlohmann::json v;
        f.write(f.Address(object), v, ctx);
        out[f.name] = std::move(v);
    }
}

void CopyFieldsOf(const TypeInfo& type, void* dst, const void* src, CloneContext& ctx) {
    for (const FieldInfo& f : type.Fields()) {
        f.copy(f.Address(dst), f.Address(src), ctx);
    }
}

Object* ResolveRefTarget(const nlohmann::json& in, ReadContext& ctx, const std::type_info& want,
                         bool (*accepts)(Object*)) {
    Object* target = nullptr;
    std::string label;
    if (in.is_object() && in.contains("$asset")) {
        if (!in["$asset"].is_string()) {
            ctx.Fail("\"$asset\" must be a GUID string");
        }
        label = in["$asset"].get<std::string>();
        Asset* asset = ctx.resolveAsset ? ctx.resolveAsset(label) : nullptr;
        if (!asset) {
            ctx.Fail(fmt::format("no asset with GUID {0}", label));
        }
        if (auto* prefab = dynamic_cast<Prefab*>(asset)) {
            target = prefab->Root();
        } else {
            target = asset;
        }
    } else {
        if (in.is_string()) {
            label = in.get<std::string>();
        } else if (in.is_object() && in.contains("$ref") && in["$ref"].is_string()) {
            label = in["$ref"].get<std::string>();
        } else {
            ctx.Fail("expected a reference: an id, {\"$ref\": id} or {\"$asset\": guid}");
        }
        target = ctx.resolveLocal ? ctx.resolveLocal(label) : nullptr;
        if (!target) {
            ctx.Fail(fmt::format("no object or component with id \"{0}\"", label));
        }
    }
    if (!target) {
        ctx.Fail(fmt::format("reference \"{0}\" is empty", label));
    }
    if (accepts(target)) {
        return target;
    }
    if (auto* so = dynamic_cast<SceneObject*>(target)) {
        for (auto& c : so->Components()) {
            if (accepts(c.get())) {
                return c.get();
            }
        }
    } else if (auto* comp = dynamic_cast<Component*>(target)) {
        if (accepts(&comp->Owner())) {
            return &comp->Owner();
        }
    }
    ctx.Fail(fmt::format("\"{0}\" is not a {1}", label, TypeRegistry::Instance().Get(want).FullName()));
}

nlohmann::json WriteRef(const Object* target, WriteContext& ctx) {
    if (!target) {
        return nullptr;
    }
    if (auto* asset = dynamic_cast<const Asset*>(target)) {
        return nlohmann::json{{"$asset", asset->Guid()}};
    }
    std::string id = ctx.idOf ? ctx.idOf(target) : std::string();
    if (id.empty()) {
        return nullptr;
    }
    return nlohmann::json{{"$ref", id}};
}

} // namespace Detail
} // namespace Engine
