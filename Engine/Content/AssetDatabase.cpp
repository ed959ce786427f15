/*
 * Owns the assets, indexes them by GUID and loads them from JSON. LoadFile and LoadFolder parse
 * files and hand them to LoadJson, which works in stages: it creates and registers the assets,
 * builds the templates, fills the other assets, clears references to those that failed,
 * quarantines these, and finally runs the load callbacks on the survivors. Because registration
 * comes before reading, files may refer to each other in either order. Three containers must
 * agree: m_assets owns what is usable, m_byGuid points into it, and m_failed owns quarantined
 * assets, which the index no longer lists.
 */
#include "Engine/Content/AssetDatabase.h"

#include <algorithm>
#include <functional>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "Engine/Content/ContentLoader.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/Serializer.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

namespace {

// Every {"$asset": guid} below a JSON value, depth first.
template <typename F>
void ForEachAssetReference(const nlohmann::json& j, F&& f) {
    // An object that holds a reference is still searched, so references nested beside "$asset" are
    // reported too, after it. A "$asset" that is not a string is passed over.
    if (j.is_object()) {
        if (auto it = j.find("$asset"); it != j.end() && it->is_string()) {
            f(it->get<std::string>());
        }
        for (const auto& item : j) {
            ForEachAssetReference(item, f);
        }
    } else if (j.is_array()) {
        for (const auto& item : j) {
            ForEachAssetReference(item, f);
        }
    }
}

// Empties the fields of the component that hold an asset that failed to load; false when any did.
bool EmptyFailedReferences(Component& c, const std::string& where) {
    const TypeInfo& type = c.Type();
    void* object = type.FromReflectable(&c);
    bool none = true;
    for (const FieldInfo& f : type.Fields()) {
        // Fields without an object accessor are passed over, as are objects that are not assets.
        const auto* asset =
            f.getObject ? dynamic_cast<const Asset*>(f.getObject(f.Address(object))) : nullptr;
        if (asset && asset->LoadFailed()) {
            Log::Error(fmt::format("{0}: {1}.{2}: the asset {3} did not load; the reference reads as none",
                                   where, type.FullName(), f.name, asset->Guid()));
            f.setObject(f.Address(object), nullptr);
            none = false;
        }
    }
    return none;
}

} // namespace

AssetDatabase::AssetDatabase() = default;

AssetDatabase::~AssetDatabase() {
    Clear();
}

Asset* AssetDatabase::Find(const std::string& guid) const {
    auto it = m_byGuid.find(guid);
    return it == m_byGuid.end() ? nullptr : it->second;
}

Asset* AssetDatabase::FindByName(const std::string& name) const {
    for (auto& a : m_assets) {
        // Names need not be unique; the first match in list order wins.
        if (a->Name() == name) {
            return a.get();
        }
    }
    return nullptr;
}

Asset* AssetDatabase::FindFailed(const std::string& guid) const {
    for (auto& a : m_failed) {
        if (a->Guid() == guid) {
            return a.get();
        }
    }
    return nullptr;
}

std::string AssetDatabase::NewGuid() {
    // Static, with a fixed seed: the sequence goes on between calls and repeats from one run to
    // the next. A value already in use is not retried; Add refuses it.
    static std::mt19937_64 rng(0x5eed);
    return fmt::format("{:016x}{:016x}", rng(), rng());
}

bool AssetDatabase::Add(std::unique_ptr<Asset> asset, std::string guid) {
    // The argument wins over the GUID the asset carries, and a new one is made only when both are
    // empty.
    if (guid.empty()) {
        guid = asset->Guid().empty() ? NewGuid() : asset->Guid();
    }
    // On refusal the asset is destroyed with the parameter, so a raw pointer the caller kept is
    // left dangling.
    if (m_byGuid.count(guid)) {
        Log::Error(fmt::format("An asset with GUID {0} already exists", guid));
        return false;
    }
    asset->SetGuid(guid);
    m_byGuid[guid] = asset.get();
    m_assets.push_back(std::move(asset));
    return true;
}

void AssetDatabase::Remove(Asset* asset) {
    auto it = std::find_if(m_assets.begin(), m_assets.end(), [&](auto& p) { return p.get() == asset; });
    if (it == m_assets.end()) {
        return;
    }
    // The index entry goes first, while the GUID can still be read. The asset is destroyed only on
    // return, when neither container holds it, so its destructor cannot find it through the
    // database.
    m_byGuid.erase(asset->Guid());
    std::unique_ptr<Asset> doomed = std::move(*it);
    m_assets.erase(it);
}

void AssetDatabase::Quarantine(Asset* asset) {
    auto it = std::find_if(m_assets.begin(), m_assets.end(), [&](auto& p) { return p.get() == asset; });
    if (it == m_assets.end()) {
        return;
    }
    // Find stops returning the asset and its GUID becomes free, but ownership moves to m_failed,
    // so pointers to it stay valid until Clear.
    m_byGuid.erase(asset->Guid());
    asset->MarkLoadFailed();
    m_failed.push_back(std::move(*it));
    m_assets.erase(it);
}

void AssetDatabase::Clear() {
    // The index is emptied first so that a destructor looking up a GUID gets null instead of a
    // dying asset.
    m_byGuid.clear();
    while (!m_failed.empty()) {
        m_failed.pop_back();
    }
    // Later assets may refer to earlier ones; free newest first.
    while (!m_assets.empty()) {
        m_assets.pop_back();
    }
}

bool AssetDatabase::LoadFile(const std::filesystem::path& file) {
    try {
        return LoadJson({{file.string(), ContentLoader::ReadJsonFile(file)}});
    } catch (const ContentError& e) {
        Log::Error(e.what());
        return false;
    }
}

bool AssetDatabase::LoadFolder(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const auto& p = it->path();
        if (it->is_directory() && p.filename() == "Scenes") {
            // Keeps the walk out of this folder; everything under it, at whatever depth, is left
            // out.
            it.disable_recursion_pending();
            continue;
        }
        // A pipe or a device under a content name is read too, to fail by name rather than be missed.
        std::error_code kind;
        if (!it->is_directory(kind) && p.extension() == ".json" && p.filename() != "Project.json") {
            files.push_back(p);
        }
    }
    // Directory order is unspecified; sorting makes the load order, and which of two equal GUIDs
    // wins, the same each time.
    std::sort(files.begin(), files.end());
    bool ok = true;
    std::vector<std::pair<std::string, nlohmann::json>> parsed;
    for (auto& f : files) {
        try {
            // Files are parsed before a single LoadJson call, so that references across them
            // resolve. One that cannot be read is reported and the rest still load.
            parsed.emplace_back(f.string(), ContentLoader::ReadJsonFile(f));
        } catch (const ContentError& e) {
            Log::Error(e.what());
            ok = false;
        }
    }
    // LoadJson stands first so that an earlier read failure does not short-circuit it away.
    return LoadJson(parsed) && ok;
}

bool AssetDatabase::LoadJson(const std::vector<std::pair<std::string, nlohmann::json>>& files) {
    struct Pending {
        std::string file;
        std::string pointer;
        const nlohmann::json* json;
        Asset* asset;
        bool failed = false;
        bool read = false;
        bool reading = false;
    };
    std::vector<Pending> pending;
    std::unordered_set<std::string> skipped;
    bool ok = true;

    // Pass 1: make every asset so references between them resolve in any order.
    for (auto& [file, root] : files) {
        std::vector<std::pair<std::string, const nlohmann::json*>> entries;
        // A file is either an object with an "assets" array or one asset itself. The pointer names
        // the place in messages: "/assets/2" for the third entry, empty for a whole file.
        if (root.is_object() && root.contains("assets")) {
            if (!root["assets"].is_array()) {
                Log::Error(fmt::format("{0}: /assets: expected an array of assets", file));
                ok = false;
                continue;
            }
            for (std::size_t i = 0; i < root["assets"].size(); ++i) {
                entries.emplace_back(fmt::format("/assets/{0}", i), &root["assets"][i]);
            }
        } else {
            entries.emplace_back("", &root);
        }
        for (auto& [pointer, j] : entries) {
            const std::string where = pointer.empty() ? "/" : pointer;
            if (!j->is_object() || !j->contains("$type") || !(*j)["$type"].is_string()) {
                Log::Error(fmt::format("{0}: {1}: an asset needs a \"$type\"", file, where));
                ok = false;
                continue;
            }
            const std::string typeName = (*j)["$type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::Instance().FindByName(typeName);
            if (!type || !type->IsAssignableTo(TypeOf<Asset>()) || !type->CanCreate()) {
                Log::Error(
                    fmt::format("{0}: {1}/$type: unknown asset type \"{2}\"", file, pointer, typeName));
                ok = false;
                // Only GUIDs whose type name is unknown are remembered; isSkipped reports them
                // while references are read. A known type that is no asset or cannot be created is
                // not among them.
                if (!type && j->contains("guid") && (*j)["guid"].is_string()) {
                    skipped.insert((*j)["guid"].get<std::string>());
                }
                continue;
            }
            if (!j->contains("guid") || !(*j)["guid"].is_string() ||
                (*j)["guid"].get<std::string>().empty()) {
                Log::Error(fmt::format("{0}: {1}/guid: an asset needs a GUID string", file, pointer));
                ok = false;
                continue;
            }
            std::unique_ptr<Reflectable> made = type->Create();
            std::unique_ptr<Asset> asset(dynamic_cast<Asset*>(made.release()));
            const std::string guid = (*j)["guid"].get<std::string>();
            if (j->contains("name") && (*j)["name"].is_string()) {
                asset->SetName((*j)["name"].get<std::string>());
            } else {
                asset->SetName(std::filesystem::path(file).stem().string());
            }
            Asset* raw = asset.get();
            // Tested before Add, which would destroy the asset and leave raw dangling in pending.
            // The first user of a GUID keeps it, whether from this batch or an earlier load.
            if (Find(guid)) {
                Log::Error(fmt::format("{0}: {1}/guid: the GUID {2} is already used", file, pointer, guid));
                ok = false;
                continue;
            }
            Add(std::move(asset), guid);
            pending.push_back({file, pointer, j, raw});
        }
    }

    // Pass 2: templates first, so references to their objects resolve whatever the file order;
    // then every other asset's fields and references.
    std::unordered_map<const Asset*, Pending*> templates;
    // The map points into pending, so pending must not grow or shrink while templates are read.
    for (auto& p : pending) {
        if (dynamic_cast<Prefab*>(p.asset)) {
            templates.emplace(p.asset, &p);
        }
    }
    // How many templates are being built inside one another right now; each adds stack.
    int nesting = 0;
    // Asset references of the reads that succeeded, to empty those whose asset fails later.
    std::vector<AssetUse> uses;
    std::function<void(Pending&)> readOne = [&](Pending& p) {
        if (p.read) {
            return;
        }
        // Set before the work, so a second call returns at once. The reading flag stays true until
        // the end and tells a template that leads back to itself from a finished one.
        p.read = true;
        p.reading = true;
        ReadContext ctx;
        ctx.file = p.file;
        if (!p.pointer.empty()) {
            ctx.path = {"assets", p.pointer.substr(p.pointer.rfind('/') + 1)};
        }
        ctx.resolveAsset = [this](const std::string& guid) { return Find(guid); };
        ctx.isSkipped = [&skipped](const std::string& guid) { return skipped.count(guid) != 0; };
        std::vector<AssetUse> used;
        ctx.uses = &used;
        ctx.readTemplate = [&](Asset* prefab) {
            // Templates that were in the database before this call are not in the map and need no
            // reading.
            auto it = templates.find(prefab);
            if (it == templates.end()) {
                return;
            }
            // For such a template readOne would return at once, with its root not yet set.
            if (it->second->reading) {
                ctx.Fail(fmt::format("the template {0} is built on itself", prefab->Guid()));
            }
            if (nesting >= ContentLoader::MaxTemplateDepth) {
                ctx.Fail(fmt::format("templates are built on templates more than {0} deep",
                                     ContentLoader::MaxTemplateDepth));
            }
            ++nesting;
            readOne(*it->second);
            --nesting;
        };
        try {
            const TypeInfo& type = p.asset->Type();
            if (auto* prefab = dynamic_cast<Prefab*>(p.asset)) {
                if (!p.json->contains("root")) {
                    ctx.Fail("a template needs a \"root\" object");
                }
                ReadContext::Scope s(ctx, "root");
                prefab->SetRoot(ContentLoader::BuildRoot((*p.json)["root"], nullptr, ctx));
            }
            if (dynamic_cast<Prefab*>(p.asset)) {
                // The GUID and name were taken in the first pass, and the root was built just
                // above.
                Detail::ReadFieldsOf(type, type.FromReflectable(p.asset), *p.json, ctx,
                                     {"guid", "name", "root"});
            } else {
                Detail::ReadFieldsOf(type, type.FromReflectable(p.asset), *p.json, ctx, {"guid", "name"});
            }
            // Deferred work runs once the root and fields are read. The list is moved out first,
            // so a fixup that adds to ctx.fixups does not disturb the loop.
            auto fixups = std::move(ctx.fixups);
            for (auto& f : fixups) {
                f();
            }
            uses.insert(uses.end(), std::make_move_iterator(used.begin()),
                        std::make_move_iterator(used.end()));
            // Errors counted without a throw keep the asset but make the load return false.
            ok = ctx.errors == 0 && ok;
        } catch (const ContentError& e) {
            Log::Error(e.what());
            if (auto* prefab = dynamic_cast<Prefab*>(p.asset)) {
                prefab->SetLoadError(e.what());
            }
            // What is read after it finds it failed; what was read before is emptied at the end.
            p.asset->MarkLoadFailed();
            p.failed = true;
            ok = false;
        }
        p.reading = false;
    };
    // A template may name another template's objects ({"$asset": guid}); the named one is built
    // first, so that its root exists when the reference resolves. Walked with a list, not the
    // stack: a long chain of such templates is no reason to run out of it.
    std::unordered_set<const Asset*> started;
    struct Visit {
        Pending* p;
        std::vector<Pending*> named;
        std::size_t next = 0;
    };
    std::vector<Visit> visits;
    auto visit = [&](Pending& p) {
        Visit v{&p, {}};
        ForEachAssetReference(*p.json, [&](const std::string& guid) {
            // An unknown GUID makes Find return null, which is never a key here.
            if (auto it = templates.find(Find(guid)); it != templates.end()) {
                v.named.push_back(it->second);
            }
        });
        visits.push_back(std::move(v));
    };
    auto buildTemplate = [&](Pending& first) {
        if (!started.insert(first.asset).second) {
            return;
        }
        visit(first);
        while (!visits.empty()) {
            Visit& top = visits.back();
            if (top.next < top.named.size()) {
                // The cursor moves on before visit, whose push_back can reallocate visits and
                // leave top dangling; hence the continue right after. If A names B and B names C,
                // the stack grows to A, B, C and they are read as C, B, A.
                Pending* named = top.named[top.next++];
                if (started.insert(named->asset).second) {
                    visit(*named);
                }
                continue;
            }
            Pending* done = top.p;
            visits.pop_back();
            readOne(*done);
        }
    };
    for (auto& p : pending) {
        if (dynamic_cast<Prefab*>(p.asset)) {
            buildTemplate(p);
        }
    }
    for (auto& p : pending) {
        if (!dynamic_cast<Prefab*>(p.asset)) {
            readOne(p);
        }
    }
    // References read before their asset failed read as none, like those read after.
    for (AssetUse& use : uses) {
        if (use.asset->LoadFailed()) {
            Log::Error(fmt::format("{0}: {1}: the asset {2} did not load; the reference reads as none",
                                   use.file, use.pointer, use.asset->Guid()));
            use.clear();
        }
    }
    // A template built into another while read copied the references of its objects; those the
    // components hold directly are emptied too.
    for (auto& p : pending) {
        auto* prefab = dynamic_cast<Prefab*>(p.asset);
        if (p.failed || !prefab || !prefab->Root()) {
            continue;
        }
        prefab->Root()->VisitHierarchy(
            [&](SceneObject* o) {
                for (auto& c : o->Components()) {
                    // The call stands left of && so that every component is handled even after ok
                    // has turned false.
                    ok = EmptyFailedReferences(*c,
                                               fmt::format("{0}: {1} (object \"{2}\")", p.file,
                                                           p.pointer.empty() ? "/" : p.pointer, o->Name())) &&
                         ok;
                }
            },
            true);
    }
    // A failed asset leaves the index but stays allocated: a reference deeper in a copied component
    // (in a list, say) may still point at it.
    for (auto& p : pending) {
        if (p.failed) {
            Quarantine(p.asset);
        }
    }
    // Shifts the survivors within pending, so the pointers in templates are not to be used past
    // here.
    std::erase_if(pending, [](auto& p) { return p.failed; });
    // Two loops, so that each OnAfterLoad runs after OnAssetEnable was called on the whole batch.
    for (auto& p : pending) {
        Runtime::Guard([&] { p.asset->OnAssetEnable(); });
    }
    for (auto& p : pending) {
        Runtime::Guard([&] { p.asset->OnAfterLoad(); });
    }
    return ok;
}

} // namespace Engine
