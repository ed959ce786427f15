/*
 * Reads engine values from JSON, writes them back as JSON and copies them between objects, driven
 * by the fields a type has registered. ReadFieldsOf matches JSON keys to fields and hands each
 * value to that field's own read function; the rotation, colour and rectangle readers handle
 * values with special forms. References go through ResolveRefTarget or ResolveAsset, which turn an
 * id or GUID into a live pointer. ReadContext is shared by the whole read: its path must mirror
 * the current nesting, since messages and noted asset uses take their position from it. Input that
 * cannot be read throws through Fail, while Error counts a fault and lets the read go on.
 */
#include "Engine/Reflection/Serializer.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "Engine/Content/Prefab.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

// Joins the path as a JSON Pointer. A segment's own '~' and '/' are escaped so they can't pass for
// separators: the path "a/b", "0" gives "/a~1b/0". An empty path gives "/".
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

// The text is built before the throw, while the enclosing Scopes still hold their segments;
// unwinding then pops them. The error count is left alone, since the exception itself carries the
// failure.
void ReadContext::Fail(const std::string& message) const {
    throw ContentError(fmt::format("{0}: {1}: {2}", file.empty() ? "<memory>" : file, Pointer(), message));
}

void ReadContext::Error(const std::string& message) {
    ++errors;
    Log::Error(fmt::format("{0}: {1}: {2}", file.empty() ? "<memory>" : file, Pointer(), message));
}

void ReadContext::Warn(const std::string& message) const {
    Log::Warning(fmt::format("{0}: {1}: {2}", file.empty() ? "<memory>" : file, Pointer(), message));
}

// The position is stored as text because the path will have moved on by the time the entry is
// looked at. Without a list, or for a null asset, nothing is noted.
void ReadContext::NoteUse(const Asset* asset, std::function<void()> clear) {
    if (uses && asset) {
        uses->push_back({asset, file, Pointer(), std::move(clear)});
    }
}

// An object with "euler" holds three angles in degrees; an object without it falls through to the
// array check and fails there.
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
    // Reading into a temporary keeps q whole: if the third entry is not a number, the throw leaves
    // the old rotation in place.
    float v[4];
    for (int i = 0; i < 4; ++i) {
        ReadContext::Scope s(ctx, std::to_string(i));
        Serializer<float>::Read(v[i], in[i], ctx);
    }
    // The file order is x, y, z, w but the constructor takes w first, so [0, 0, 0, 1] becomes
    // Quaternion(1, 0, 0, 0), the identity.
    q = Quaternion(v[3], v[0], v[1], v[2]);
}

void Serializer<Color>::Read(Color& c, const nlohmann::json& in, ReadContext& ctx) {
    if (in.is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        std::string s = in.get<std::string>();
        // The '#' is optional: "FF8000" reads like "#FF8000".
        if (!s.empty() && s[0] == '#') {
            s.erase(0, 1);
        }
        if ((s.size() != 6 && s.size() != 8) ||
            s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            ctx.Fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
        }
        // Takes the i-th pair of hex digits and scales it to 0..1: in "FF8000", byte(1) reads
        // "80", which is 128 / 255, about 0.502. The check above guarantees that stoi meets only
        // hex digits and that the pair exists.
        auto byte = [&](int i) { return std::stoi(s.substr(i * 2, 2), nullptr, 16) / 255.0f; };
        c = Color(byte(0), byte(1), byte(2), s.size() == 8 ? byte(3) : 1.0f);
        return;
    }
    if (!in.is_array() || (in.size() != 3 && in.size() != 4)) {
        ctx.Fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    }
    // The preset 1 is the alpha of a three-entry array. Array entries are taken as they are,
    // without scaling or clamping.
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

namespace {

// Edits between two names, letters compared without case.
std::size_t Distance(std::string_view a, std::string_view b) {
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast to unsigned char.
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    // A single row of the edit-distance table is kept. After pass i, row[j] is the number of edits
    // between the first i letters of a and the first j of b; "sped" against "Speed" ends at 1.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // At this point row[j] is still the value from the previous pass, row[j - 1] is
            // already from this one, and diagonal is the previous pass's row[j - 1], saved before
            // it was overwritten.
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The nearest name is suggested however far off it is, and on a tie the field listed first wins.
// Only a type without fields gets the shorter message.
std::string UnknownField(const TypeInfo& type, const std::string& key) {
    const FieldInfo* nearest = nullptr;
    std::size_t best = 0;
    for (const FieldInfo& f : type.Fields()) {
        const std::size_t d = Distance(key, f.name);
        if (!nearest || d < best) {
            nearest = &f;
            best = d;
        }
    }
    if (!nearest) {
        return fmt::format("\"{0}\" has no field \"{1}\", nor any other; the value is ignored",
                           type.FullName(), key);
    }
    return fmt::format("\"{0}\" has no field \"{1}\" (the nearest is \"{2}\"); the value is ignored",
                       type.FullName(), key, nearest->name);
}

// A number, or each number of an array, within the field's range.
bool WithinRange(const FieldInfo& field, const nlohmann::json& v) {
    // An array passes when all its entries do, so an empty one passes and nested arrays are
    // checked to the bottom.
    if (v.is_array()) {
        return std::all_of(v.begin(), v.end(),
                           [&](const nlohmann::json& e) { return WithinRange(field, e); });
    }
    if (!v.is_number()) {
        return true; // the field's own read names what is wrong with it
    }
    const double x = v.get<double>();
    // Both bounds are inclusive, and an absent one becomes an infinity that no finite number
    // crosses.
    return x >= field.min.value_or(-std::numeric_limits<double>::infinity()) &&
           x <= field.max.value_or(std::numeric_limits<double>::infinity());
}

// Needs at least one bound, as the last line reads max unchecked; ReadFieldsOf calls it only for
// such fields. With a min set, a max at or above the largest float counts as no upper limit, so
// the text is "0 or more" instead of a huge number.
std::string RangeText(const FieldInfo& field) {
    if (field.min && field.max && *field.max < std::numeric_limits<float>::max()) {
        return fmt::format("from {0} to {1}", *field.min, *field.max);
    }
    if (field.min) {
        return fmt::format("{0} or more", *field.min);
    }
    return fmt::format("{0} or less", *field.max);
}

} // namespace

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

void ReadFieldsOf(const TypeInfo& type, void* object, const nlohmann::json& in, ReadContext& ctx,
                  std::initializer_list<std::string_view> handled) {
    if (!in.is_object()) {
        ctx.Fail(fmt::format("expected an object, found {0}", TypeNameOfJson(in)));
    }
    // A field read twice (under its name and an old one) would free what the first read noted.
    std::vector<const FieldInfo*> read;
    // By default nlohmann::json keeps object keys sorted, so they arrive in that order, not the
    // file's. Of two names for one field, the one that sorts first is used. Fields without a key
    // are not touched and keep their values.
    for (auto it = in.begin(); it != in.end(); ++it) {
        const std::string& key = it.key();
        if (!key.empty() && key[0] == '$') {
            continue;
        }
        const FieldInfo* field = type.FindField(key);
        // Opened before the checks so that the warnings and errors below point at this key.
        ReadContext::Scope s(ctx, key);
        if (!field) {
            // Stored content may carry fields a later version dropped, so the load goes on.
            if (std::find(handled.begin(), handled.end(), key) == handled.end()) {
                ctx.Warn(UnknownField(type, key));
            }
            continue;
        }
        if (std::find(read.begin(), read.end(), field) != read.end()) {
            ctx.Warn(fmt::format("\"{0}\" is given twice, under two of its names; this one is ignored",
                                 field->name));
            continue;
        }
        // Recorded before the range check, so a value refused there still uses up the field, and a
        // second name for it is ignored.
        read.push_back(field);
        if ((field->min || field->max) && !WithinRange(*field, it.value())) {
            ctx.Error(fmt::format("\"{0}\" must be {1}, not {2}; it keeps its value", key, RangeText(*field),
                                  it.value().dump()));
            continue;
        }
        field->read(field->Address(object), it.value(), ctx);
    }
}

// Writes each field under its current name, including those still at their defaults. A type
// without fields adds nothing, so out should already be an object.
void WriteFieldsOf(const TypeInfo& type, const void* object, nlohmann::json& out, WriteContext& ctx) {
    for (const FieldInfo& f : type.Fields()) {
        nlohmann::json v;
        f.write(f.Address(object), v, ctx);
        out[f.name] = std::move(v);
    }
}

// Both pointers must address objects of exactly this type, since field addresses are worked out
// from untyped memory. The context lets references inside a copied hierarchy point at the clones.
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
        // Accepts any kind of asset here, because the wanted type can only be tested once a prefab
        // has been swapped for its root object.
        Asset* asset = ResolveAsset(in, ctx, "asset", [](const Asset*) { return true; });
        if (!asset) {
            return nullptr;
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
        // An unset resolver counts as an unknown id. Ids resolve only when their objects exist,
        // which is why Ref reads defer this call to a fix-up.
        target = ctx.resolveLocal ? ctx.resolveLocal(label) : nullptr;
        if (!target) {
            ctx.Fail(fmt::format("no object or component with id \"{0}\"", label));
        }
    }
    // Only a prefab without a root gets here with null; the other paths have already returned or
    // thrown.
    if (!target) {
        ctx.Fail(fmt::format("reference \"{0}\" is empty", label));
    }
    if (accepts(target)) {
        return target;
    }
    // A scene object can stand for one of its components: the first accepted one, in component
    // order. A component can stand for its owner, but its sibling components are not searched.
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
    ctx.Error(fmt::format("\"{0}\" is a {1}, not a {2}; the reference reads as none", label,
                          target->Type().FullName(), TypeRegistry::Instance().Get(want).FullName()));
    return nullptr;
}

std::string AssetGuidOf(const nlohmann::json& in, ReadContext& ctx) {
    if (in.is_string()) {
        return in.get<std::string>();
    }
    if (in.is_object() && in.contains("$asset") && in["$asset"].is_string()) {
        return in["$asset"].get<std::string>();
    }
    ctx.Fail("expected an asset GUID");
}

Asset* ResolveAsset(const nlohmann::json& in, ReadContext& ctx, const std::string& want,
                    bool (*accepts)(const Asset*)) {
    const std::string guid = AssetGuidOf(in, ctx);
    // Without a resolver, each GUID counts as not found. The skipped list is asked only after the
    // lookup fails, so a known asset takes precedence.
    Asset* a = ctx.resolveAsset ? ctx.resolveAsset(guid) : nullptr;
    if (!a) {
        // A program without an area reads the rest of the content: what names that area's assets
        // reads as none.
        if (ctx.isSkipped && ctx.isSkipped(guid)) {
            ctx.Error(fmt::format(
                "the asset {0} is of a type this program does not know; the reference reads as none", guid));
            return nullptr;
        }
        ctx.Fail(fmt::format("no asset with GUID {0}", guid));
    }
    // Tested before the type, so an asset that failed to load is reported as that and not as a
    // wrong kind.
    if (a->LoadFailed()) {
        ctx.Error(fmt::format("the asset {0} did not load; the reference reads as none", guid));
        return nullptr;
    }
    if (!accepts(a)) {
        ctx.Error(fmt::format("asset {0} is a {1}, not a {2}; the reference reads as none", guid,
                              a->Type().FullName(), want));
        return nullptr;
    }
    return a;
}

// Assets are written by GUID and other objects by local id. A target that idOf gives no id, such
// as one outside the file, is written as null and so reads back as no reference.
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
