#include "Engine/Content/ContentLoader.h"

#include <fstream>
#include <sstream>

#include "Engine/Content/Prefab.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

nlohmann::json ContentLoader::ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ContentError(fmt::format("{0}: cannot open the file", file.string()));
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        return nlohmann::json::parse(buffer.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(
            fmt::format("{0}: malformed JSON at byte {1}: {2}", file.string(), e.byte, e.what()));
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
        o.m_layer = layer;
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

SceneObject* ContentLoader::BuildObject(const nlohmann::json& j, SceneObject* parent, SceneData* scene,
                                        ReadContext& ctx, IdMap& ids) {
    if (!j.is_object()) {
        ctx.Fail("expected an object");
    }
    SceneObject* o = nullptr;
    if (j.contains("prefab")) {
        ReadContext::Scope s(ctx, "prefab");
        Prefab* prefab = nullptr;
        Serializer<Prefab*>::Read(prefab, j["prefab"], ctx);
        if (!prefab || !prefab->Root()) {
            ctx.Fail("the template is empty");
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
        if (j.contains("children")) {
            ReadContext::Scope s(ctx, "children");
            const auto& children = j["children"];
            if (!children.is_array()) {
                ctx.Fail("expected an array of children");
            }
            for (std::size_t i = 0; i < children.size(); ++i) {
                ReadContext::Scope sc(ctx, std::to_string(i));
                BuildObject(children[i], o, scene, ctx, ids);
            }
        }
    });
    return o;
}

std::vector<SceneObject*> ContentLoader::BuildObjects(const nlohmann::json& objects, SceneData* scene,
                                                      ReadContext& ctx) {
    std::vector<SceneObject*> roots;
    IdMap ids;
    auto previousResolver = ctx.resolveLocal;
    ctx.resolveLocal = [&ids](const std::string& id) -> Object* {
        auto it = ids.find(id);
        return it == ids.end() ? nullptr : it->second;
    };
    try {
        if (!objects.is_array()) {
            ctx.Fail("expected an array of objects");
        }
        for (std::size_t i = 0; i < objects.size(); ++i) {
            ReadContext::Scope s(ctx, std::to_string(i));
            roots.push_back(BuildObject(objects[i], nullptr, scene, ctx, ids));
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
