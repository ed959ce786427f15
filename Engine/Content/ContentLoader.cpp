/*
 * Turns content files into JSON and JSON into live object hierarchies, and writes hierarchies back
 * out as JSON. Text is parsed quickly first and walked a second time only to say where an error
 * lies. Building takes two passes over shared bookkeeping: BuildObject creates objects depth first
 * and records ids, then Build runs the queued fixups once those ids are known. A failure at any
 * depth is thrown as an error, and the roots built so far are deleted on the way out, so a caller
 * gets either the whole result or nothing. Writing likewise gives out ids before it writes a
 * single field.
 */
#include "Engine/Content/ContentLoader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string_view>

#include "Engine/Content/Prefab.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

namespace {
// Builds the document as the plain parser does while following where it is, so errors the parser
// raises inside a value can name where it lies; refuses nesting that the recursive readers after
// it could not survive. (The parser's own callback form costs time with the square of an array's
// length.)
class JsonWalk {
public:
    using Json = nlohmann::json;

    // Keeps a reference to the file name, so the string must outlive the walker.
    JsonWalk(Json& root, const std::string& file) : m_dom(root), m_file(file) {}

    // The value goes to the DOM builder first and is counted after, so when the builder throws,
    // the index still points at the value that failed.
    bool null() { return Value(m_dom.null()); }
    bool boolean(bool v) { return Value(m_dom.boolean(v)); }
    bool number_integer(Json::number_integer_t v) { return Value(m_dom.number_integer(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value(m_dom.number_unsigned(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t& text) {
        return Value(m_dom.number_float(v, text));
    }
    bool string(Json::string_t& v) { return Value(m_dom.string(v)); }
    bool binary(Json::binary_t& v) { return Value(m_dom.binary(v)); }
    // The depth check runs before the builder sees the container, so one nested too deep is never
    // added to the document.
    bool start_object(std::size_t n) { return Open(false) && m_dom.start_object(n); }
    bool key(Json::string_t& k) {
        // Stored before the value arrives, so an error inside that value is reported under this
        // key.
        m_levels.back().key = k;
        return m_dom.key(k);
    }
    bool end_object() { return Close(m_dom.end_object()); }
    bool start_array(std::size_t n) { return Open(true) && m_dom.start_array(n); }
    bool end_array() { return Close(m_dom.end_array()); }
    // Passed on with its own type (a parse error, a number out of range), which the reader tells apart.
    template <typename Error>
    bool parse_error(std::size_t position, const std::string& token, const Error& e) {
        return m_dom.parse_error(position, token, e);
    }

    // Joins the open levels, outermost first. For [1, [2, 1e999]] the outer index is 1 after the
    // first element and the inner one is 1 after the 2, so the path parts are 1 and 1.
    std::string Pointer() const {
        ReadContext ctx;
        for (const auto& l : m_levels) {
            ctx.path.push_back(l.array ? std::to_string(l.index) : l.key);
        }
        return ctx.Pointer();
    }

private:
    // One open container. An array uses index, the count of its finished elements and so the
    // position of the one being read; an object uses key, the last key read.
    struct Level {
        bool array;
        std::size_t index;
        std::string key;
    };
    bool Open(bool array) {
        // Tested before the push, so exactly MaxJsonDepth containers may be open at once and the
        // next one throws. The path then names the place where the refused container stands.
        if (m_levels.size() >= static_cast<std::size_t>(ContentLoader::MaxJsonDepth)) {
            throw ContentError(fmt::format("{0}: {1}: nested deeper than {2} levels", m_file, Pointer(),
                                           ContentLoader::MaxJsonDepth));
        }
        m_levels.push_back({array, 0, {}});
        return true;
    }
    bool Close(bool ok) {
        // The finished container is popped first, so that Value counts it as one element of its
        // parent and not of itself.
        m_levels.pop_back();
        return Value(ok);
    }
    bool Value(bool ok) {
        // Only arrays count. Inside an object the key already names the place, and at the top
        // level there is no container at all.
        if (!m_levels.empty() && m_levels.back().array) {
            ++m_levels.back().index;
        }
        return ok;
    }

    nlohmann::detail::json_sax_dom_parser<Json> m_dom;
    const std::string& m_file;
    std::vector<Level> m_levels;
};

// Height of a hierarchy, walked without recursion.
int HierarchyHeight(const SceneObject& root) {
    // The root is level 1, so a lone object has height 1 and a root with a child and a grandchild
    // has height 3. The pending objects sit in a vector, so a tall hierarchy costs heap and not
    // call stack.
    int height = 0;
    std::vector<std::pair<const SceneObject*, int>> open{{&root, 1}};
    while (!open.empty()) {
        auto [o, level] = open.back();
        open.pop_back();
        height = std::max(height, level);
        for (const SceneObject* child : o->Children()) {
            open.emplace_back(child, level + 1);
        }
    }
    return height;
}

// Whether the text's containers nest deeper than the limit, counted outside strings in one pass.
// Exact for well-formed JSON; a malformed text fails its parse whatever this says.
bool NestsTooDeep(std::string_view text, int limit) {
    int open = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so the quote in "a\"[" does not end the string and
                // the bracket after it is not counted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '{':
        case '[':
            // Same boundary as JsonWalk::Open: with a limit of 2, "[[" passes and the third
            // bracket of "[[[" returns true. The two must agree, or a text refused here could pass
            // the walk.
            if (open >= limit) {
                return true;
            }
            ++open;
            break;
        case '}':
        case ']':
            // Held at zero, so a stray closing bracket cannot drive the count negative and let
            // later nesting go deeper than the limit.
            open = open > 0 ? open - 1 : 0;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace

// Returns the parsed document or throws a ContentError that starts with the file name.
nlohmann::json ContentLoader::ReadJsonFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    const std::string text = ReadContentFile(file);
    // The plain parse is the fast one; a text too deep or one that fails it is walked again, which
    // throws the error naming where it lies.
    if (!NestsTooDeep(text, MaxJsonDepth)) {
        // The exception is dropped on purpose: the slower walk below meets the same error again
        // and knows its path.
        try {
            return nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception&) {
        }
    }
    nlohmann::json root;
    JsonWalk walk(root, name);
    // The two specific types derive from json::exception, so they must be caught before it. The
    // depth error from Open is a ContentError that already carries file and path.
    try {
        nlohmann::json::sax_parse(text, &walk);
        return root;
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(fmt::format("{0}: malformed JSON at byte {1}: {2}", name, e.byte, e.what()));
    } catch (const nlohmann::json::out_of_range&) {
        // Reached by a literal such as 1e999. The walker's levels are still as they were at the
        // throw, so Pointer names the number itself.
        throw ContentError(fmt::format("{0}: {1}: a number too large to hold", name, walk.Pointer()));
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(fmt::format("{0}: {1}: {2}", name, walk.Pointer(), e.what()));
    }
}

std::string ContentLoader::ReadContentFile(const std::filesystem::path& file) {
    // Opened without blocking and read only when it is a file: a pipe or a device in its place
    // would wait for ever or never end.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw ContentError(
            fmt::format("{0}: cannot open the file: {1}", file.string(), std::strerror(errno)));
    }
    struct stat st {};
    // Checks the open descriptor and not the path, so what is checked is the very thing that is
    // read, even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        const char* kind = S_ISDIR(st.st_mode)                          ? "a folder"
                           : S_ISFIFO(st.st_mode)                       ? "a pipe"
                           : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                        : "something other than a file";
        throw ContentError(fmt::format("{0}: is {1}, not a file", file.string(), kind));
    }
    std::string text;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal arrived before any data was read; nothing is lost, so the read is simply tried
        // again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Saved before close, which may overwrite errno.
            const int error = errno;
            ::close(fd);
            throw ContentError(
                fmt::format("{0}: cannot read the file: {1}", file.string(), std::strerror(error)));
        }
        // Zero marks the end of the file. The loop relies on this and not on the size from fstat,
        // so short reads and a file that grows meanwhile are handled.
        if (n == 0) {
            break;
        }
        text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// Writes only the keys that are present. On a new object the others keep their defaults, and on a
// cloned template they keep the template's values, which is how an instance changes just its
// position, say.
void ContentLoader::ApplyObjectKeys(SceneObject& o, const nlohmann::json& j, ReadContext& ctx) {
    auto str = [&](const char* key, auto setter) {
        if (j.contains(key)) {
            ReadContext::Scope s(ctx, key);
            std::string v;
            Serializer<std::string>::Read(v, j[key], ctx);
            setter(std::move(v));
        }
    };
    str("name", [&](std::string v) { o.m_name = std::move(v); });
    str("tag", [&](std::string v) { o.m_tag = std::move(v); });
    if (j.contains("layer")) {
        ReadContext::Scope s(ctx, "layer");
        int layer = 0;
        Serializer<int>::Read(layer, j["layer"], ctx);
        // Both ends are allowed, so 0 and 31 pass while -1 and 32 fail. The check comes before
        // SetLayer, which therefore never gets a value outside that range from here.
        if (layer < 0 || layer > 31) {
            ctx.Fail("a layer is 0 to 31");
        }
        o.SetLayer(layer);
    }
    if (j.contains("active")) {
        ReadContext::Scope s(ctx, "active");
        Serializer<bool>::Read(o.m_activeSelf, j["active"], ctx);
    }
    Transform& t = o.GetTransform();
    if (j.contains("position")) {
        ReadContext::Scope s(ctx, "position");
        Serializer<Vector3>::Read(t.m_localPosition, j["position"], ctx);
    }
    if (j.contains("rotation")) {
        ReadContext::Scope s(ctx, "rotation");
        Serializer<Quaternion>::Read(t.m_localRotation, j["rotation"], ctx);
        // Content may hold a rotation that is not of unit length, and one that is not would also
        // scale or skew. (0, 0, 0, 2) becomes (0, 0, 0, 1).
        t.m_localRotation = glm::normalize(t.m_localRotation);
    }
    if (j.contains("scale")) {
        ReadContext::Scope s(ctx, "scale");
        Serializer<Vector3>::Read(t.m_localScale, j["scale"], ctx);
    }
    // The local fields above are written directly and not through setters, so the transform is
    // told once, after the last of them.
    t.Touch();
}

// Changes components a cloned template already has; it never adds one. Each entry picks a
// component by "$type", on the instance's root or on the object "$path" names, and replaces only
// the fields it lists.
void ContentLoader::ApplyOverrides(SceneObject& o, const nlohmann::json& overrides, ReadContext& ctx) {
    if (!overrides.is_array()) {
        ctx.Fail("expected an array of overrides");
    }
    for (std::size_t i = 0; i < overrides.size(); ++i) {
        ReadContext::Scope sc(ctx, std::to_string(i));
        const auto& oj = overrides[i];
        if (!oj.is_object() || !oj.contains("$type") || !oj["$type"].is_string()) {
            ctx.Fail("an override needs a \"$type\"");
        }
        SceneObject* target = &o;
        if (oj.contains("$path")) {
            ReadContext::Scope sp(ctx, "$path");
            if (!oj["$path"].is_string()) {
                ctx.Fail("a path is a string");
            }
            target = o.FindChild(oj["$path"].get<std::string>());
            if (!target) {
                ctx.Fail(fmt::format("the template has no object \"{0}\"", oj["$path"].get<std::string>()));
            }
        }
        const std::string typeName = oj["$type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Instance().FindByName(typeName);
        // An unknown type name and a type the object lacks both end as null here and share one
        // error, so past that check type and comp are both set.
        Component* comp = type ? target->GetComponent(*type) : nullptr;
        if (!comp) {
            ReadContext::Scope st(ctx, "$type");
            ctx.Fail(fmt::format("the template's object has no \"{0}\" to override", typeName));
        }
        // Unknown keys are refused before this entry changes anything, so a misspelt field name is
        // reported instead of being silently ignored.
        for (auto it = oj.begin(); it != oj.end(); ++it) {
            const std::string& key = it.key();
            if (key != "$type" && key != "$path" && key != "enabled" && !type->FindField(key)) {
                ReadContext::Scope sk(ctx, key);
                ctx.Fail(fmt::format("\"{0}\" has no field \"{1}\" to override", typeName, key));
            }
        }
        if (oj.contains("enabled")) {
            ReadContext::Scope se(ctx, "enabled");
            Serializer<bool>::Read(comp->m_enabled, oj["enabled"], ctx);
        }
        // The listed names are keys of the override format itself and not fields of the component.
        Detail::ReadFieldsOf(*type, type->FromReflectable(comp), oj, ctx, {"$type", "$path", "enabled"});
    }
}

// A component counts against its own type and against each base that sets a limit. If a base
// allows 2, a third component of any type derived from it fails, since 3 > 2, even when the three
// types differ. A limit of zero or less means none, and nothing is counted for it.
void ContentLoader::CountLimited(const TypeInfo& type, Made& made, ReadContext& ctx) {
    for (const TypeInfo* t = &type; t; t = t->Base()) {
        if (t->MostPerLoad() > 0 && ++made.limited[t] > t->MostPerLoad()) {
            ctx.Fail(fmt::format("more than {0} {1} components in one file, more than a level needs",
                                 t->MostPerLoad(), t->FullName()));
        }
    }
}

// Builds one object and everything below it. Roots come in with depth 1 and no parent. The caller
// owns a returned root, while an object with a parent belongs to that parent from the moment it is
// attached.
SceneObject* ContentLoader::BuildObject(const nlohmann::json& j, SceneObject* parent, int depth,
                                        SceneData* scene, ReadContext& ctx, Made& made) {
    if (!j.is_object()) {
        ctx.Fail("expected an object");
    }
    if (depth > MaxObjectDepth) {
        ctx.Fail(fmt::format("objects nested deeper than {0} levels", MaxObjectDepth));
    }
    SceneObject* o = nullptr;
    if (j.contains("prefab")) {
        ReadContext::Scope s(ctx, "prefab");
        // Resolved by hand: a template that did not load is named with its own error below.
        const std::string guid = Detail::AssetGuidOf(j["prefab"], ctx);
        Asset* named = ctx.resolveAsset ? ctx.resolveAsset(guid) : nullptr;
        // Asked before the general "no asset" error, so a template that was passed over because of
        // its type gets the more exact message.
        if (!named && ctx.isSkipped && ctx.isSkipped(guid)) {
            ctx.Fail(fmt::format("the template {0} is of a type this program does not know", guid));
        }
        if (!named) {
            ctx.Fail(fmt::format("no asset with GUID {0}", guid));
        }
        auto* prefab = dynamic_cast<Prefab*>(named);
        if (!prefab) {
            ctx.Fail(fmt::format("asset {0} is a {1}, not a {2}", guid, named->Type().FullName(),
                                 TypeOf<Prefab>().FullName()));
        }
        // The template may be known but not yet read, so it is read on demand here. The checks
        // below look at Root again to see how that went.
        if (!prefab->Root() && ctx.readTemplate) {
            ctx.readTemplate(prefab);
        }
        if (prefab->LoadFailed() || (!prefab->Root() && !prefab->LoadError().empty())) {
            ctx.Fail(fmt::format("the template {0} did not load: {1}", prefab->Guid(), prefab->LoadError()));
        }
        if (!prefab->Root()) {
            ctx.Fail("the template is empty");
        }
        // The template's root takes the place of this object, hence the minus one: at depth 3 a
        // template of height 2 reaches level 3 - 1 + 2 = 4.
        if (depth - 1 + HierarchyHeight(*prefab->Root()) > MaxObjectDepth) {
            ctx.Fail(fmt::format("the template's objects would nest deeper than {0} levels", MaxObjectDepth));
        }
        o = Runtime::Current().CloneSuspended(*prefab->Root(), parent, scene);
        // Cloned components count towards the per-load limits just like listed ones, so repeating
        // a template cannot get round them.
        try {
            o->VisitHierarchy(
                [&](SceneObject* each) {
                    for (auto& c : each->Components()) {
                        CountLimited(c->Type(), made, ctx);
                    }
                },
                true);
        } catch (...) {
            // Only a root is deleted here. A clone with a parent already hangs under it and goes
            // when the outermost root is deleted; freeing it here too would delete it twice.
            if (!parent) {
                delete o;
            }
            throw;
        }
    } else {
        o = new SceneObject();
        o->m_name = "New Object";
        o->m_scene = scene;
        // Suspended only when it is built into a scene.
        o->m_suspended = scene != nullptr;
        if (parent) {
            o->m_parent = parent;
            parent->m_children.push_back(o);
        }
    }
    // From here the object hangs under parent (or is returned), so a failure frees it with the rest.
    auto guardRoot = [&](auto&& body) {
        try {
            body();
        } catch (...) {
            if (!parent) {
                delete o;
            }
            throw;
        }
    };
    guardRoot([&] {
        // Comes after cloning, so the keys given here win over the template's values.
        ApplyObjectKeys(*o, j, ctx);
        if (j.contains("id")) {
            ReadContext::Scope s(ctx, "id");
            std::string id;
            Serializer<std::string>::Read(id, j["id"], ctx);
            // Objects and components share one set of ids, so an object and a component cannot
            // both be called "a". emplace keeps the first entry and reports the second as a
            // duplicate.
            if (!made.ids.emplace(id, o).second) {
                ctx.Fail(fmt::format("the id \"{0}\" is used twice", id));
            }
        }
        if (j.contains("components")) {
            ReadContext::Scope s(ctx, "components");
            const auto& comps = j["components"];
            if (!comps.is_array()) {
                ctx.Fail("expected an array of components");
            }
            // The one taken off is the Transform an object has from the start, which does not
            // count. A clone holding 4 components with 2 more listed gives 4 - 1 + 2 = 5. Checked
            // before any of the listed ones is created.
            if (o->m_components.size() - 1 + comps.size() > MaxComponentsPerObject) {
                ctx.Fail(fmt::format("{0} components on one object, more than the {1} an object may carry",
                                     o->m_components.size() - 1 + comps.size(), MaxComponentsPerObject));
            }
            for (std::size_t i = 0; i < comps.size(); ++i) {
                ReadContext::Scope sc(ctx, std::to_string(i));
                const auto& cj = comps[i];
                if (!cj.is_object() || !cj.contains("$type") || !cj["$type"].is_string()) {
                    ctx.Fail("a component needs a \"$type\"");
                }
                const std::string typeName = cj["$type"].get<std::string>();
                const TypeInfo* type = TypeRegistry::Instance().FindByName(typeName);
                if (!type) {
                    ReadContext::Scope st(ctx, "$type");
                    ctx.Fail(fmt::format("unknown type \"{0}\"", typeName));
                }
                // Transform is refused because the object already has its own, set through
                // position, rotation and scale. The first test also guarantees that the cast to
                // Component below succeeds.
                if (!type->IsAssignableTo(TypeOf<Component>()) || type->CppType() == typeid(Transform) ||
                    !type->CanCreate()) {
                    ReadContext::Scope st(ctx, "$type");
                    ctx.Fail(fmt::format("\"{0}\" is not a component that can be created", typeName));
                }
                // Looks at the object as it is now, so it catches a duplicate in this list as well
                // as one that came with the template.
                if (type->DisallowMultiple() && o->GetComponent(*type)) {
                    ReadContext::Scope st(ctx, "$type");
                    ctx.Fail(fmt::format("a second \"{0}\" on one object; only one is allowed", typeName));
                }
                CountLimited(*type, made, ctx);
                std::unique_ptr<Reflectable> instance = type->Create();
                auto* comp = dynamic_cast<Component*>(instance.get());
                instance.release();
                comp->m_owner = o;
                // The object owns the component from here on, so an error while its fields are
                // read frees it along with the object.
                o->m_components.emplace_back(comp);
                if (cj.contains("enabled")) {
                    ReadContext::Scope se(ctx, "enabled");
                    Serializer<bool>::Read(comp->m_enabled, cj["enabled"], ctx);
                }
                if (cj.contains("id")) {
                    ReadContext::Scope sid(ctx, "id");
                    std::string id;
                    Serializer<std::string>::Read(id, cj["id"], ctx);
                    // Registered even before its own fields are read, and looked up by whatever
                    // refers to it through resolveLocal.
                    if (!made.ids.emplace(id, comp).second) {
                        ctx.Fail(fmt::format("the id \"{0}\" is used twice", id));
                    }
                }
                Detail::ReadFieldsOf(*type, type->FromReflectable(comp), cj, ctx, {"id", "enabled"});
            }
        }
        if (j.contains("overrides")) {
            ReadContext::Scope s(ctx, "overrides");
            if (!j.contains("prefab")) {
                ctx.Fail("only a template instance has overrides");
            }
            // Runs before the children below are built, so "$path" can find only objects that came
            // with the template.
            ApplyOverrides(*o, j["overrides"], ctx);
        }
        if (j.contains("children")) {
            ReadContext::Scope s(ctx, "children");
            const auto& children = j["children"];
            if (!children.is_array()) {
                ctx.Fail("expected an array of children");
            }
            for (std::size_t i = 0; i < children.size(); ++i) {
                ReadContext::Scope sc(ctx, std::to_string(i));
                // The result is not needed, as the child is already attached to o. On an instance
                // these children join those of the template.
                BuildObject(children[i], o, depth + 1, scene, ctx, made);
            }
        }
    });
    return o;
}

std::vector<SceneObject*> ContentLoader::BuildObjects(const nlohmann::json& objects, SceneData* scene,
                                                      ReadContext& ctx) {
    if (!objects.is_array()) {
        ctx.Fail("expected an array of objects");
    }
    // Only pointers are gathered, so the JSON elements are not copied; they must stay alive until
    // Build returns.
    std::vector<const nlohmann::json*> each;
    for (const auto& o : objects) {
        each.push_back(&o);
    }
    return Build(each, true, scene, ctx);
}

SceneObject* ContentLoader::BuildRoot(const nlohmann::json& object, SceneData* scene, ReadContext& ctx) {
    // No index goes into the error path, as there is no array around the object. Build returns
    // exactly one root here or throws, so front is valid.
    return Build({&object}, false, scene, ctx).front();
}

// Builds the roots in order, then settles the references between them. indexed says whether the
// position in the list belongs in error paths.
std::vector<SceneObject*> ContentLoader::Build(const std::vector<const nlohmann::json*>& objects,
                                               bool indexed, SceneData* scene, ReadContext& ctx) {
    std::vector<SceneObject*> roots;
    Made made;
    auto previousResolver = ctx.resolveLocal;
    // Captures made by reference, so it must not outlive this call; both ways out put the previous
    // resolver back.
    ctx.resolveLocal = [&made](const std::string& id) -> Object* {
        auto it = made.ids.find(id);
        return it == made.ids.end() ? nullptr : it->second;
    };
    try {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (indexed) {
                ReadContext::Scope s(ctx, std::to_string(i));
                roots.push_back(BuildObject(*objects[i], nullptr, 1, scene, ctx, made));
            } else {
                roots.push_back(BuildObject(*objects[i], nullptr, 1, scene, ctx, made));
            }
        }
        // Run only after the last root is built, so a reference may point to an object that comes
        // later in the file. Moving the list out first keeps the loop valid should a fixup queue
        // another.
        auto fixups = std::move(ctx.fixups);
        ctx.fixups.clear();
        for (auto& f : fixups) {
            f();
        }
    } catch (...) {
        // Dropped first, since the fixups may refer to objects that are about to be deleted. roots
        // holds only finished ones; the root that failed has been freed by BuildObject.
        ctx.fixups.clear();
        ctx.resolveLocal = previousResolver;
        for (auto* r : roots) {
            delete r;
        }
        throw;
    }
    ctx.resolveLocal = previousResolver;
    return roots;
}

// Writes in the form BuildObjects reads. An object made from a template is written out in full,
// with no link back to the template.
nlohmann::json ContentLoader::WriteObjects(const std::vector<SceneObject*>& roots) {
    std::unordered_map<const Object*, std::string> ids;
    int next = 0;
    for (auto* r : roots) {
        r->VisitHierarchy(
            [&](SceneObject* o) {
                // One counter serves both kinds, so an object with two components gives o0, c1, c2
                // and the next object is o3. Done for the whole set before writing, so references
                // forward find their id too.
                ids[o] = fmt::format("o{0}", next++);
                for (auto& c : o->Components()) {
                    ids[c.get()] = fmt::format("c{0}", next++);
                }
            },
            true);
    }
    WriteContext ctx;
    ctx.idOf = [&ids](const Object* o) {
        auto it = ids.find(o);
        // An object outside the given roots has no id, and the empty string says so.
        return it == ids.end() ? std::string() : it->second;
    };
    std::function<nlohmann::json(SceneObject*)> write = [&](SceneObject* o) {
        nlohmann::json j = nlohmann::json::object();
        j["name"] = o->Name();
        j["id"] = ids[o];
        // This and the checks below leave out common values, which keeps the output short.
        if (!o->ActiveSelf()) {
            j["active"] = false;
        }
        if (o->Layer() != 0) {
            j["layer"] = o->Layer();
        }
        if (o->Tag() != "Untagged") {
            j["tag"] = o->Tag();
        }
        const Transform& t = o->GetTransform();
        Serializer<Vector3>::Write(t.LocalPosition(), j["position"], ctx);
        Serializer<Quaternion>::Write(t.LocalRotation(), j["rotation"], ctx);
        Serializer<Vector3>::Write(t.LocalScale(), j["scale"], ctx);
        nlohmann::json comps = nlohmann::json::array();
        for (auto& c : o->Components()) {
            // Its values are already written on the object as position, rotation and scale, and
            // the reader refuses a Transform among the components.
            if (dynamic_cast<Transform*>(c.get())) {
                continue;
            }
            const TypeInfo& type = c->Type();
            nlohmann::json cj = nlohmann::json::object();
            cj["$type"] = type.FullName();
            cj["id"] = ids[c.get()];
            if (!c->Enabled()) {
                cj["enabled"] = false;
            }
            Detail::WriteFieldsOf(type, type.FromReflectable(c.get()), cj, ctx);
            comps.push_back(std::move(cj));
        }
        if (!comps.empty()) {
            j["components"] = std::move(comps);
        }
        if (!o->Children().empty()) {
            nlohmann::json children = nlohmann::json::array();
            for (auto* child : o->Children()) {
                // Recurses through the std::function, as a plain lambda cannot name itself.
                children.push_back(write(child));
            }
            j["children"] = std::move(children);
        }
        return j;
    };
    nlohmann::json out = nlohmann::json::array();
    for (auto* r : roots) {
        out.push_back(write(r));
    }
    return out;
}

nlohmann::json ContentLoader::WriteScene(Scene scene) {
    // The inner braces make a key and value pair, so the result is an object with one key,
    // "objects", and not an array.
    return nlohmann::json{{"objects", WriteObjects(scene.RootObjects())}};
}

} // namespace Engine
