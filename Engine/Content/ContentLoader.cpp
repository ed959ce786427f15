#include "Engine/Content/ContentLoader.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>

#include "Engine/Content/Prefab.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

namespace {
// Follows the parser through the document, so errors the parser raises inside a value can name
// where it lies; refuses nesting that the recursive readers after it could not survive.
class JsonWalk {
public:
    explicit JsonWalk(const std::string& file) : m_file(file) {}

    bool operator()(int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            if (depth >= ContentLoader::MaxJsonDepth) {
                throw ContentError(fmt::format("{0}: {1}: nested deeper than {2} levels", m_file, Pointer(),
                                               ContentLoader::MaxJsonDepth));
            }
            m_levels.push_back({event == Event::array_start, 0, {}});
            break;
        case Event::key:
            m_levels.back().key = parsed.get<std::string>();
            break;
        case Event::object_end:
        case Event::array_end:
            m_levels.pop_back();
            Next();
            break;
        case Event::value:
            Next();
            break;
        }
        return true;
    }

    std::string Pointer() const {
        ReadContext ctx;
        for (const auto& l : m_levels) {
            ctx.path.push_back(l.array ? std::to_string(l.index) : l.key);
        }
        return ctx.Pointer();
    }

private:
    struct Level {
        bool array;
        std::size_t index;
        std::string key;
    };
    void Next() {
        if (!m_levels.empty() && m_levels.back().array) {
            ++m_levels.back().index;
        }
    }

    const std::string& m_file;
    std::vector<Level> m_levels;
};

// Height of a hierarchy, walked without recursion.
int HierarchyHeight(const SceneObject& root) {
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
            if (open >= limit) {
                return true;
            }
            ++open;
            break;
        case '}':
        case ']':
            open = open > 0 ? open - 1 : 0;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace

nlohmann::json ContentLoader::ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ContentError(fmt::format("{0}: cannot open the file", file.string()));
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = std::move(buffer).str();
    const std::string name = file.string();
    // The plain parse is the fast one; a text too deep or one that fails it is parsed again through
    // the walk, which throws the error naming where it lies.
    if (!NestsTooDeep(text, MaxJsonDepth)) {
        try {
            return nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception&) {
        }
    }
    JsonWalk walk(name);
    try {
        return nlohmann::json::parse(text, std::ref(walk));
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(fmt::format("{0}: malformed JSON at byte {1}: {2}", name, e.byte, e.what()));
    } catch (const nlohmann::json::out_of_range&) {
        throw ContentError(fmt::format("{0}: {1}: a number too large to hold", name, walk.Pointer()));
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(fmt::format("{0}: {1}: {2}", name, walk.Pointer(), e.what()));
    }
}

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
        t.m_localRotation = glm::normalize(t.m_localRotation);
    }
    if (j.contains("scale")) {
        ReadContext::Scope s(ctx, "scale");
        Serializer<Vector3>::Read(t.m_localScale, j["scale"], ctx);
    }
    t.Touch();
}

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
        Component* comp = type ? target->GetComponent(*type) : nullptr;
        if (!comp) {
            ReadContext::Scope st(ctx, "$type");
            ctx.Fail(fmt::format("the template's object has no \"{0}\" to override", typeName));
        }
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
        Detail::ReadFieldsOf(*type, type->FromReflectable(comp), oj, ctx);
    }
}

SceneObject* ContentLoader::BuildObject(const nlohmann::json& j, SceneObject* parent, int depth,
                                        SceneData* scene, ReadContext& ctx, IdMap& ids) {
    if (!j.is_object()) {
        ctx.Fail("expected an object");
    }
    if (depth > MaxObjectDepth) {
        ctx.Fail(fmt::format("objects nested deeper than {0} levels", MaxObjectDepth));
    }
    SceneObject* o = nullptr;
    if (j.contains("prefab")) {
        ReadContext::Scope s(ctx, "prefab");
        Prefab* prefab = nullptr;
        Serializer<Prefab*>::Read(prefab, j["prefab"], ctx);
        if (prefab && !prefab->Root() && ctx.readTemplate) {
            ctx.readTemplate(prefab);
        }
        if (prefab && !prefab->Root() && !prefab->LoadError().empty()) {
            ctx.Fail(fmt::format("the template {0} did not load: {1}", prefab->Guid(), prefab->LoadError()));
        }
        if (!prefab || !prefab->Root()) {
            ctx.Fail("the template is empty");
        }
        if (depth - 1 + HierarchyHeight(*prefab->Root()) > MaxObjectDepth) {
            ctx.Fail(fmt::format("the template's objects would nest deeper than {0} levels", MaxObjectDepth));
        }
        o = Runtime::Current().CloneSuspended(*prefab->Root(), parent, scene);
    } else {
        o = new SceneObject();
        o->m_name = "New Object";
        o->m_scene = scene;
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
        ApplyObjectKeys(*o, j, ctx);
        if (j.contains("id")) {
            ReadContext::Scope s(ctx, "id");
            std::string id;
            Serializer<std::string>::Read(id, j["id"], ctx);
            if (!ids.emplace(id, o).second) {
                ctx.Fail(fmt::format("the id \"{0}\" is used twice", id));
            }
        }
        if (j.contains("components")) {
            ReadContext::Scope s(ctx, "components");
            const auto& comps = j["components"];
            if (!comps.is_array()) {
                ctx.Fail("expected an array of components");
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
                if (!type->IsAssignableTo(TypeOf<Component>()) || type->CppType() == typeid(Transform) ||
                    !type->CanCreate()) {
                    ReadContext::Scope st(ctx, "$type");
                    ctx.Fail(fmt::format("\"{0}\" is not a component that can be created", typeName));
                }
                std::unique_ptr<Reflectable> made = type->Create();
                auto* comp = dynamic_cast<Component*>(made.get());
                made.release();
                comp->m_owner = o;
                o->m_components.emplace_back(comp);
                if (cj.contains("enabled")) {
                    ReadContext::Scope se(ctx, "enabled");
                    Serializer<bool>::Read(comp->m_enabled, cj["enabled"], ctx);
                }
                if (cj.contains("id")) {
                    ReadContext::Scope sid(ctx, "id");
                    std::string id;
                    Serializer<std::string>::Read(id, cj["id"], ctx);
                    if (!ids.emplace(id, comp).second) {
                        ctx.Fail(fmt::format("the id \"{0}\" is used twice", id));
                    }
                }
                Detail::ReadFieldsOf(*type, type->FromReflectable(comp), cj, ctx);
            }
        }
        if (j.contains("overrides")) {
            ReadContext::Scope s(ctx, "overrides");
            if (!j.contains("prefab")) {
                ctx.Fail("only a template instance has overrides");
            }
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
                BuildObject(children[i], o, depth + 1, scene, ctx, ids);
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
    std::vector<const nlohmann::json*> each;
    for (const auto& o : objects) {
        each.push_back(&o);
    }
    return Build(each, true, scene, ctx);
}

SceneObject* ContentLoader::BuildRoot(const nlohmann::json& object, SceneData* scene, ReadContext& ctx) {
    return Build({&object}, false, scene, ctx).front();
}

std::vector<SceneObject*> ContentLoader::Build(const std::vector<const nlohmann::json*>& objects,
                                               bool indexed, SceneData* scene, ReadContext& ctx) {
    std::vector<SceneObject*> roots;
    IdMap ids;
    auto previousResolver = ctx.resolveLocal;
    ctx.resolveLocal = [&ids](const std::string& id) -> Object* {
        auto it = ids.find(id);
        return it == ids.end() ? nullptr : it->second;
    };
    try {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (indexed) {
                ReadContext::Scope s(ctx, std::to_string(i));
                roots.push_back(BuildObject(*objects[i], nullptr, 1, scene, ctx, ids));
            } else {
                roots.push_back(BuildObject(*objects[i], nullptr, 1, scene, ctx, ids));
            }
        }
        auto fixups = std::move(ctx.fixups);
        ctx.fixups.clear();
        for (auto& f : fixups) {
            f();
        }
    } catch (...) {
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

nlohmann::json ContentLoader::WriteObjects(const std::vector<SceneObject*>& roots) {
    std::unordered_map<const Object*, std::string> ids;
    int next = 0;
    for (auto* r : roots) {
        r->VisitHierarchy(
            [&](SceneObject* o) {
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
        return it == ids.end() ? std::string() : it->second;
    };
    std::function<nlohmann::json(SceneObject*)> write = [&](SceneObject* o) {
        nlohmann::json j = nlohmann::json::object();
        j["name"] = o->Name();
        j["id"] = ids[o];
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
    return nlohmann::json{{"objects", WriteObjects(scene.RootObjects())}};
}

} // namespace Engine
