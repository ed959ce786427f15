/*
 * Keeps the table of loaded scenes, loads and unloads them, and clones object hierarchies. Loading
 * and cloning share one scheme: objects are built suspended, put in place, and then handed to
 * Release, which starts their lifecycle together. Asynchronous requests are queued and carried out
 * by ProcessSceneOps through the same immediate load and unload functions. Scenes are referred to
 * by handle, and the active scene is a handle too, so it has to be looked up again before use.
 */
#include <algorithm>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/ContentLoader.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/HierarchyVersion.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

SceneData* Runtime::FindSceneData(int handle) const {
    // The persistent scene lives outside m_scenes, so it is found here but does not appear in
    // LoadedScenes or in the searches by name and path.
    if (handle == m_persistent->handle) {
        return m_persistent.get();
    }
    for (auto& s : m_scenes) {
        if (s->handle == handle) {
            return s.get();
        }
    }
    return nullptr;
}

SceneData& Runtime::DefaultScene() {
    // Falls back in order: the active scene, the first one loaded, then a new empty scene. The
    // active handle is changed here without sending activeSceneChanged.
    if (SceneData* active = FindSceneData(m_activeScene)) {
        return *active;
    }
    if (!m_scenes.empty()) {
        m_activeScene = m_scenes.front()->handle;
        return *m_scenes.front();
    }
    auto scene = std::make_unique<SceneData>();
    scene->handle = m_nextSceneHandle++;
    scene->name = "Untitled";
    scene->loaded = true;
    m_activeScene = scene->handle;
    m_scenes.push_back(std::move(scene));
    return *m_scenes.back();
}

Scene Runtime::PersistentScene() {
    return Scene(m_persistent->handle);
}

Scene Runtime::ActiveScene() const {
    return FindSceneData(m_activeScene) && m_activeScene != m_persistent->handle ? Scene(m_activeScene)
                                                                                 : Scene();
}

bool Runtime::SetActiveScene(Scene scene) {
    SceneData* d = FindSceneData(scene.Handle());
    // The persistent scene cannot become active, so new objects do not land in it by default.
    if (!d || !d->loaded || d->persistent) {
        return false;
    }
    const Scene previous = ActiveScene();
    // Switched before the signal, so a listener asking for ActiveScene gets the new scene.
    // Choosing the scene that is already active succeeds without a signal.
    m_activeScene = d->handle;
    if (previous != scene) {
        Guard([&] { activeSceneChanged(previous, scene); });
    }
    return true;
}

std::vector<Scene> Runtime::LoadedScenes() const {
    std::vector<Scene> out;
    for (auto& s : m_scenes) {
        if (s->loaded) {
            out.emplace_back(s->handle);
        }
    }
    return out;
}

Scene Runtime::FindSceneByName(const std::string& name) const {
    for (auto& s : m_scenes) {
        // Names need not be unique; the scene loaded first wins.
        if (s->loaded && s->name == name) {
            return Scene(s->handle);
        }
    }
    return {};
}

Scene Runtime::FindSceneByPath(const std::string& path) const {
    for (auto& s : m_scenes) {
        if (s->loaded && s->path == path) {
            return Scene(s->handle);
        }
    }
    return {};
}

Scene Runtime::LoadScene(const std::string& path, SceneLoadMode mode) {
    return LoadSceneNow(path, mode);
}

Scene Runtime::LoadSceneNow(const std::string& path, SceneLoadMode mode) {
    const auto file = ResolveContentPath(path);
    if (!std::filesystem::exists(file)) {
        ++m_sceneLoadFailures;
        Log::Error(fmt::format("Scene '{0}' couldn't be loaded: no such scene in the content", path));
        return {};
    }
    // The new scene is built completely outside m_scenes. A missing file or an exception while
    // reading returns an empty Scene and leaves the loaded scenes as they were, even in Single
    // mode.
    auto data = std::make_unique<SceneData>();
    data->handle = m_nextSceneHandle++;
    data->path = path;
    // stem drops the last extension and the next check drops an inner .json: Cave.json becomes
    // Cave, and Cave.json.bak becomes Cave as well. The size test keeps a name that is nothing but
    // .json from becoming empty.
    data->name = std::filesystem::path(path).stem().string();
    if (data->name.size() > 5 && data->name.ends_with(".json")) {
        data->name.resize(data->name.size() - 5);
    }
    for (std::size_t i = 0; i < m_settings.buildScenes.size(); ++i) {
        // Compared as plain text, so the path must be spelled as in the build list. If it is
        // listed at 0 and 3, the index is 3.
        if (m_settings.buildScenes[i] == path) {
            data->buildIndex = static_cast<int>(i);
        }
    }
    std::vector<SceneObject*> roots;
    try {
        nlohmann::json j = ContentLoader::ReadJsonFile(file);
        ReadContext ctx;
        ctx.file = file.string();
        // One that failed to load is found too, to read as none with its own error.
        ctx.resolveAsset = [this](const std::string& guid) {
            Asset* a = m_assets->Find(guid);
            return a ? a : m_assets->FindFailed(guid);
        };
        if (!j.is_object() || !j.contains("objects")) {
            ctx.Fail("a scene needs an \"objects\" array");
        }
        ReadContext::Scope s(ctx, "objects");
        roots = ContentLoader::BuildObjects(j["objects"], data.get(), ctx);
        // Faults that did not throw still let the scene load; it then counts once as a content
        // failure, however many faults it had, and not as a failed load.
        if (ctx.errors > 0) {
            ++m_contentFailures;
        }
    } catch (const std::exception& e) {
        ++m_sceneLoadFailures;
        Log::Error(fmt::format("Scene '{0}' couldn't be loaded: {1}", path, e.what()));
        return {};
    }
    if (mode == SceneLoadMode::Single) {
        // Handles are copied first because UnloadSceneNow erases from m_scenes, which would
        // invalidate the iteration.
        std::vector<int> others;
        for (auto& s : m_scenes) {
            others.push_back(s->handle);
        }
        for (int h : others) {
            UnloadSceneNow(h);
        }
    }
    data->roots = roots;
    data->loaded = true;
    SceneData* raw = data.get();
    m_scenes.push_back(std::move(data));
    const Scene scene(raw->handle);
    // An additive scene becomes active just when there is no usable active scene. This comes
    // before Release, so objects that starting components instantiate without a parent go into the
    // new scene.
    if (mode == SceneLoadMode::Single || !FindSceneData(m_activeScene) ||
        m_activeScene == m_persistent->handle) {
        SetActiveScene(scene);
    }
    Release(roots);
    // Sent after Release, so listeners find the scene's objects already activated.
    Guard([&] { sceneLoaded(scene, mode); });
    return scene;
}

void Runtime::UnloadSceneNow(int handle) {
    SceneData* d = FindSceneData(handle);
    // Unknown handles and the persistent scene are ignored. The loop below repeats because
    // teardown hooks can create new roots, and its limit of eight passes keeps a hook that creates
    // one each time from looping forever.
    if (!d || d->persistent) {
        return;
    }
    // Objects made during teardown in this scene go as well.
    for (int pass = 0; pass < 8 && DestroyRoots(*d); ++pass) {
    }
    d->loaded = false;
    const Scene scene(handle);
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](auto& s) { return s->handle == handle; });
    // Holds the scene data until the function returns, while lookups by handle already fail for
    // the listeners.
    std::unique_ptr<SceneData> owned = std::move(*it);
    m_scenes.erase(it);
    if (m_activeScene == handle) {
        // Falls back to the oldest scene left, or to 0 when none is. No activeSceneChanged is sent
        // for this.
        m_activeScene = m_scenes.empty() ? 0 : m_scenes.front()->handle;
    }
    // Listeners see the scene as no longer valid.
    Guard([&] { sceneUnloaded(scene); });
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& path, SceneLoadMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    SceneOp entry;
    entry.op = op;
    entry.path = path;
    entry.mode = mode;
    entry.framesLeft = std::max(1, m_settings.asyncLoadFrames);
    // A missing file is logged and counted now, but the operation itself fails later in
    // ProcessSceneOps, so the caller gets it back still pending. The cleared path never reaches
    // LoadSceneNow and is not counted twice.
    if (!std::filesystem::exists(ResolveContentPath(path))) {
        ++m_sceneLoadFailures;
        Log::Error(fmt::format("Scene '{0}' couldn't be loaded: no such scene in the content", path));
        entry.path.clear(); // fails on the next frame instead of hanging
    }
    m_sceneOps.push_back(std::move(entry));
    return op;
}

std::shared_ptr<AsyncOperation> Runtime::UnloadSceneAsync(Scene scene) {
    auto op = std::make_shared<AsyncOperation>();
    SceneOp entry;
    entry.op = op;
    entry.unload = true;
    entry.handle = scene.Handle();
    entry.framesLeft = 1;
    SceneData* d = FindSceneData(scene.Handle());
    if (!d || d->persistent || !d->loaded) {
        Log::Error("Unloading a scene that is not loaded");
        // Handle 0 marks the request as invalid; ProcessSceneOps fails its operation.
        entry.handle = 0;
    }
    m_sceneOps.push_back(std::move(entry));
    return op;
}

void Runtime::ProcessSceneOps() {
    if (m_sceneOps.empty()) {
        return;
    }
    // The queue is moved out first, since hooks and listeners run by a load or unload may queue
    // further operations. Those collect in the emptied m_sceneOps and are first counted down on
    // the next call.
    auto ops = std::move(m_sceneOps);
    m_sceneOps.clear();
    std::vector<SceneOp> keep;
    for (auto& e : ops) {
        // An entry with framesLeft 3 is held back for two calls and carried out on the third; one
        // with 1 runs on the first.
        if (--e.framesLeft > 0) {
            e.op->SetProgress(std::min(0.9f, e.op->Progress() + 0.45f));
            keep.push_back(std::move(e));
            continue;
        }
        if (e.unload) {
            // Checked again because the scene may have been unloaded since the request was made.
            if (e.handle == 0 || !FindSceneData(e.handle)) {
                e.op->Fail("the scene is not loaded");
            } else {
                UnloadSceneNow(e.handle);
                e.op->Complete();
            }
            continue;
        }
        if (e.path.empty()) {
            e.op->Fail("no such scene in the content");
            continue;
        }
        // The load waits at 0.9 until the caller allows activation, and is tested again on each
        // call. Entries behind it are not held up.
        if (!e.op->allowActivation) {
            e.op->SetProgress(0.9f);
            e.framesLeft = 1;
            keep.push_back(std::move(e));
            continue;
        }
        Scene s = LoadSceneNow(e.path, e.mode);
        if (s.IsValid()) {
            e.op->Complete();
        } else {
            e.op->Fail("the scene could not be loaded");
        }
    }
    // Waiting entries keep their place ahead of those queued during this call.
    keep.insert(keep.end(), std::make_move_iterator(m_sceneOps.begin()),
                std::make_move_iterator(m_sceneOps.end()));
    m_sceneOps = std::move(keep);
}

// ---------------------------------------------------------------------------------------------
// Cloning

SceneObject* Runtime::CloneTree(const SceneObject& original, SceneObject* parent, SceneData* scene,
                                CloneContext& ctx) {
    // Copies the structure, the transforms and the basic object state. The fields of other
    // components stay at their created values until CloneSuspended fills them in.
    auto* o = new SceneObject();
    o->m_name = original.m_name;
    o->m_tag = original.m_tag;
    o->SetLayer(original.m_layer);
    o->m_activeSelf = original.m_activeSelf;
    o->m_scene = scene;
    o->m_suspended = true;
    if (parent) {
        o->m_parent = parent;
        parent->m_children.push_back(o);
        HierarchyChanged();
    }
    Transform& t = o->GetTransform();
    const Transform& src = original.GetTransform();
    t.m_localPosition = src.m_localPosition;
    t.m_localRotation = src.m_localRotation;
    t.m_localScale = src.m_localScale;
    // Objects, transforms and components are all recorded, original to copy, so that references of
    // each kind can be redirected into the clone.
    ctx.map[&original] = o;
    ctx.map[&src] = &t;
    for (auto& c : original.m_components) {
        // The new object already has its own transform, whose values were copied above. Components
        // and children about to be destroyed are left out, so the clone does not bring them back.
        if (c.get() == original.m_transform || c->m_destroyPending) {
            continue;
        }
        const TypeInfo& type = c->Type();
        std::unique_ptr<Reflectable> made = type.Create();
        auto* copy = dynamic_cast<Component*>(made.get());
        // Ownership passes from made to the new object's component list.
        made.release();
        copy->m_owner = o;
        copy->m_enabled = c->m_enabled;
        o->m_components.emplace_back(copy);
        HierarchyChanged();
        ctx.map[c.get()] = copy;
    }
    for (auto* child : original.m_children) {
        if (!child->m_destroyPending) {
            CloneTree(*child, o, scene, ctx);
        }
    }
    return o;
}

SceneObject* Runtime::CloneSuspended(const SceneObject& original, SceneObject* parent, SceneData* scene) {
    // Runs before anything is created, so an unregistered type throws without leaving half a clone
    // attached to the parent.
    original.VisitHierarchy([](SceneObject* o) {
        for (auto& c : o->m_components) {
            if (c.get() != o->m_transform && !c->Type().CanCreate()) {
                throw NotSupportedError(
                    fmt::format("{0} cannot be cloned: its type is not registered", c->ToString()));
            }
        }
    });
    CloneContext ctx;
    SceneObject* root = CloneTree(original, parent, parent ? parent->m_scene : scene, ctx);
    // Field values after every clone exists, so references inside the copy point into the copy.
    for (auto& [from, to] : ctx.map) {
        auto* src = dynamic_cast<const Component*>(from);
        // The map also holds objects and transforms, which CloneTree has already copied.
        if (!src || dynamic_cast<const Transform*>(src)) {
            continue;
        }
        const TypeInfo& type = src->Type();
        Detail::CopyFieldsOf(
            type, type.FromReflectable(to),
            type.FromReflectable(const_cast<Reflectable*>(static_cast<const Reflectable*>(src))), ctx);
    }
    return root;
}

SceneObject* Runtime::Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneData* scene = parent ? parent->m_scene : &DefaultScene();
    SceneObject* root = CloneSuspended(original, parent, scene);
    // Just the root is renamed: Crate becomes Crate(Clone), cloning that gives
    // Crate(Clone)(Clone), and children keep their names.
    root->m_name = original.m_name + "(Clone)";
    if (!parent && scene) {
        // Joined to the scene before Release, so the hooks it runs find the new root in place.
        scene->roots.push_back(root);
    }
    if (scene) {
        Release({root});
    } else {
        root->m_suspended = false;
    }
    if (parent) {
        for (auto& c : parent->m_components) {
            // Told after the child is in place; guarding each call lets the remaining components
            // hear of it when one throws.
            Guard([&] { c->OnChildrenChanged(); });
        }
    }
    return root;
}

SceneObject* Runtime::Instantiate(const Prefab& prefab, SceneObject* parent) {
    if (!prefab.Root()) {
        throw ArgumentNullError("prefab", "The template holds no object");
    }
    return Instantiate(*prefab.Root(), parent);
}

void Runtime::Release(const std::vector<SceneObject*>& roots) {
    // Works in three passes over the whole batch: lift the suspension, work out which components
    // become active, then activate them together by priority. No hook runs from ActivateBatch
    // until the last root is released, so components may reach objects under other roots of the
    // same load.
    std::vector<Component*> on, off;
    for (auto* r : roots) {
        r->VisitHierarchy([](SceneObject* o) { o->m_suspended = false; }, true);
    }
    for (auto* r : roots) {
        r->RecomputeActive(on, off);
    }
    ActivateBatch(on, true);
}

} // namespace Engine
