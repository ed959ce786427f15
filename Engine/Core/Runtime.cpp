/*
 * Drives a game from boot through its frames to shutdown. Activating a component queues its start,
 * and once started it joins the per-frame lists that Step walks in a fixed order. Destroy requests
 * mark their targets at once, but the objects stay alive until the queue is processed at the end
 * of the frame. Hooks can destroy or disable other components, so loops that call them keep ids
 * beside the pointers and look them up again before going on.
 */
#include "Engine/Core/Runtime.h"

#include <algorithm>
#include <cmath>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/ContentLoader.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Startup.h"
#include "Engine/Reflection/Serializer.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/HierarchyVersion.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(RuntimeSettings settings) : m_settings(std::move(settings)) {
    m_assets = std::make_unique<AssetDatabase>();
    // The persistent scene is held apart from m_scenes, so code that covers all scenes, such as
    // AllRoots and Shutdown, has to add it separately.
    m_persistent = std::make_unique<SceneData>();
    m_persistent->handle = -1;
    m_persistent->name = "DontDestroyOnLoad";
    m_persistent->loaded = true;
    m_persistent->persistent = true;
    // Runtimes can nest: the newest becomes current, and its destructor hands back to the one
    // before. This relies on destroying them in reverse order of creation.
    m_previous = g_current;
    g_current = this;
}

Runtime::~Runtime() {
    // Runs before the current pointer is handed back, so hooks called during shutdown can still
    // reach this runtime through Current().
    Shutdown();
    if (g_current == this) {
        g_current = m_previous;
    }
}

Runtime& Runtime::Current() {
    if (!g_current) {
        throw InvalidOperationError("No engine runtime is running");
    }
    return *g_current;
}

Runtime* Runtime::TryCurrent() {
    return g_current;
}

// Relative paths are taken from the content root. If nothing exists there, ".json" is appended
// rather than swapped in, so "Maps/a.b" is tried as "Maps/a.b.json". When neither exists the path
// without the suffix is returned, so a result is no proof that the file exists.
std::filesystem::path Runtime::ResolveContentPath(const std::string& path) const {
    std::filesystem::path p(path);
    if (p.is_relative()) {
        p = m_settings.contentRoot / p;
    }
    if (!std::filesystem::exists(p) && p.extension() != ".json") {
        auto withExt = p;
        withExt += ".json";
        if (std::filesystem::exists(withExt)) {
            return withExt;
        }
    }
    return p;
}

// An empty content root counts as success with nothing to load. Otherwise problems are gathered in
// ok instead of ending the load, and a failed call raises m_contentFailures by one however many
// errors it met.
bool Runtime::LoadContent() {
    bool ok = true;
    if (m_settings.contentRoot.empty()) {
        return ok;
    }
    const auto project = m_settings.contentRoot / "Project.json";
    if (std::filesystem::exists(project)) {
        try {
            const auto j = ContentLoader::ReadJsonFile(project);
            ReadContext ctx;
            ctx.file = project.string();
            if (!j.is_object()) {
                ctx.Fail("expected an object");
            }
            // Scenes already given in the settings win over the list in the project file.
            if (m_settings.buildScenes.empty() && j.contains("buildScenes")) {
                ReadContext::Scope s(ctx, "buildScenes");
                std::vector<std::string> scenes;
                Serializer<std::vector<std::string>>::Read(scenes, j["buildScenes"], ctx);
                m_settings.buildScenes = std::move(scenes);
            }
            if (j.contains("fixedDeltaTime")) {
                ReadContext::Scope s(ctx, "fixedDeltaTime");
                float step = 0;
                Serializer<float>::Read(step, j["fixedDeltaTime"], ctx);
                // Zero would switch physics off, and steps far off a frame's length make a frame
                // step almost never or more often than it can; the default stays instead.
                if (!(step >= MinFixedDelta && step <= MaxFixedDelta)) {
                    // NaN ends up here too: it fails both comparisons, and the range test is
                    // negated as a whole.
                    ctx.Error(fmt::format(
                        "the fixed time step fixedDeltaTime must be from {0} to {1} seconds, not "
                        "{2}; it stays {3}",
                        MinFixedDelta, MaxFixedDelta, j["fixedDeltaTime"].dump(), m_time.fixedDelta));
                } else {
                    m_time.fixedDelta = step;
                }
            }
            ok = ctx.errors == 0 && ok;
        } catch (const ContentError& e) {
            Log::Error(e.what());
            ok = false;
        }
    }
    // LoadFolder stands on the left of && so that the assets are still loaded after a bad project
    // file.
    ok = m_assets->LoadFolder(m_settings.contentRoot) && ok;
    if (!ok) {
        ++m_contentFailures;
    }
    return ok;
}

bool Runtime::Boot() {
    if (m_booted) {
        return true;
    }
    // Set before any work, so a call made from a startup hook returns at once instead of booting
    // again.
    m_booted = true;
    // The error_code overload reports file system trouble as false instead of throwing, which
    // matters because this test is outside the try block.
    if (std::error_code ec;
        !m_settings.contentRoot.empty() && !std::filesystem::is_directory(m_settings.contentRoot, ec)) {
        Log::Error(fmt::format("The content folder {0} does not exist or is not a folder",
                               m_settings.contentRoot.string()));
        return false;
    }
    try {
        Startup::Run(StartupPhase::AfterCodeLoaded);
        // What did not load is logged and counted (ContentFailures); the game starts on the rest.
        static_cast<void>(LoadContent());
        Startup::Run(StartupPhase::BeforeFirstScene);
        // Can only be tested after LoadContent, which may have filled the list from the project
        // file.
        if (m_settings.buildScenes.empty()) {
            Log::Error("The build list holds no scene");
            return false;
        }
        Scene first = LoadScene(m_settings.buildScenes.front(), SceneLoadMode::Single);
        if (!first.IsValid()) {
            return false;
        }
        Startup::Run(StartupPhase::AfterFirstScene);
    } catch (const std::exception& e) {
        Log::Exception(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Frame loop

void Runtime::Step(float realDelta) {
    if (m_shutDown) {
        return;
    }
    // A negative frame time counts as zero, so the clocks never run backwards.
    realDelta = std::max(realDelta, 0.0f);
    m_time.frame++;
    m_time.unscaledDelta = realDelta;
    m_time.unscaledTime += realDelta;
    m_time.realtime += realDelta;
    // The cap applies before the scale, and only to game time. With a maximum of 0.1 and a scale
    // of 2, a frame of 0.5 seconds advances game time by 0.2 but unscaled time by the full 0.5.
    m_time.delta = std::min(realDelta, m_time.maximumDelta) * m_time.scale;
    m_time.time += m_time.delta;

    // Walking by index and reading the size anew each time lets a hook add a system without
    // invalidating the loop. The same holds for the system loops below.
    for (std::size_t si = 0; si < m_systems.size(); ++si) {
        EngineSystem* s = m_systems[si].get();
        Guard([&] { s->OnFrameBegin(); });
    }
    ProcessSceneOps();
    // Starts run here for what the scene operations activated, and again before the update list
    // for what the physics steps activated, so both are started before their first update.
    RunStarts();

    m_time.accumulator += m_time.delta;
    int steps = 0;
    // Absorbs rounding: with a step of 0.02, an accumulator of 0.01999995 still counts as a full
    // step. The tiny negative remainder is made up by the next frame.
    const double eps = 1e-7;
    // Unused time carries over: with a step of 0.02, a delta of 0.05 on an empty accumulator runs
    // two steps and leaves 0.01. The test for a positive step prevents a loop that would never
    // drain the accumulator.
    while (m_time.accumulator + eps >= m_time.fixedDelta && m_time.fixedDelta > 0) {
        if (steps >= m_time.maxStepsPerFrame) {
            m_time.accumulator = 0; // drop what the frame could not catch up
            break;
        }
        m_time.accumulator -= m_time.fixedDelta;
        m_time.fixedTime += m_time.fixedDelta;
        PhysicsStep();
        ++steps;
    }
    SweepRoutines();

    RunStarts();
    RunList(ListUpdate);
    ResumeWaiting(WaitKind::Frames);
    SweepRoutines();
    for (std::size_t si = 0; si < m_systems.size(); ++si) {
        EngineSystem* s = m_systems[si].get();
        Guard([&] { s->OnAfterUpdate(); });
    }
    RunList(ListLate);
    for (std::size_t si = 0; si < m_systems.size(); ++si) {
        EngineSystem* s = m_systems[si].get();
        Guard([&] { s->OnAfterLateUpdate(); });
    }
    RunList(ListGui);
    for (std::size_t si = 0; si < m_systems.size(); ++si) {
        EngineSystem* s = m_systems[si].get();
        Guard([&] { s->OnDraw(); });
    }
    m_inEndOfFrame = true;
    ResumeWaiting(WaitKind::EndOfFrame);
    for (std::size_t si = 0; si < m_systems.size(); ++si) {
        EngineSystem* s = m_systems[si].get();
        Guard([&] { s->OnEndOfFrame(); });
    }
    m_inEndOfFrame = false;
    SweepRoutines();
    // Destruction waits until the frame's hooks and routines have run. It comes before compaction
    // because it leaves empty slots in the lists, and compaction may move entries only while no
    // list is being walked.
    ProcessDestroyQueue();
    CompactLists();
}

// Ends the run after an exception got out of a frame: it sets the quit request and logs the type
// and message. A null pointer stands for something thrown that is not a std::exception.
void Runtime::Escaped(const std::exception* e) {
    m_frameEscaped = true;
    m_quitRequested = true;
    const std::string type = e ? TypeRegistry::DemangledName(typeid(*e)) : "An exception of unknown type";
    Log::Write(LogType::Exception,
               fmt::format("{0} escaped frame {1}: {2}", type, m_time.frame, e ? e->what() : "(no message)"));
}

// One fixed step: component hooks first, then the systems, then the routines waiting for the step.
// The routines therefore resume after the systems have done their part and see the raised step
// count.
void Runtime::PhysicsStep() {
    m_time.inPhysicsStep = true;
    RunList(ListPhysics);
    for (std::size_t si = 0; si < m_systems.size(); ++si) {
        EngineSystem* s = m_systems[si].get();
        Guard([&] { s->OnPhysicsStep(); });
    }
    ++m_physicsSteps;
    ResumeWaiting(WaitKind::PhysicsStep);
    m_time.inPhysicsStep = false;
}

void Runtime::RunStarts() {
    // A start hook may enable more components. These gather in the emptied m_pendingStarts and run
    // in the next pass; after 64 passes the rest wait for the next call, so components that keep
    // spawning others cannot hang the frame.
    for (int pass = 0; pass < 64 && !m_pendingStarts.empty(); ++pass) {
        auto pending = std::move(m_pendingStarts);
        m_pendingStarts.clear();
        // Dead entries must go before sorting, because the comparison reads through the component
        // pointers.
        std::erase_if(pending, [](const PendingStart& p) { return Object::FromId(p.id) != p.c; });
        // Lower execution order starts first, and ties go by time of enabling. Orders 0, -5, 0
        // with sequences 1, 2, 3 start as second, first, third.
        std::stable_sort(pending.begin(), pending.end(), [](const PendingStart& pa, const PendingStart& pb) {
            Component* a = pa.c;
            Component* b = pb.c;
            const int oa = a->ComponentType().ExecutionOrder(), ob = b->ComponentType().ExecutionOrder();
            return oa != ob ? oa < ob : a->m_enableSeq < b->m_enableSeq;
        });
        for (std::size_t i = 0; i < pending.size(); ++i) {
            if (Object::FromId(pending[i].id) != pending[i].c) {
                continue; // destroyed by an earlier start
            }
            Component* c = pending[i].c;
            // Cleared even when the start is skipped below, so that a component disabled in the
            // meantime can be queued again when it is next enabled.
            c->m_pendingStart = false;
            if (c->m_dead || c->m_started || !c->IsActiveAndEnabled()) {
                continue;
            }
            // Set before the hook: if OnStart disables and re-enables the component, NotifyEnabled
            // then lists it instead of queueing a second start.
            c->m_started = true;
            // Taken before the hook, since the component may be gone afterwards and its id could
            // no longer be read from it.
            const ObjectId id = c->Id();
            Guard([&] { c->OnStart(); });
            // Only started components take part in the per-frame lists.
            if (Object::FromId(id) == c && c->IsActiveAndEnabled()) {
                List(c);
            }
        }
    }
}

void Runtime::RunList(ListKind kind) {
    auto& list = m_lists[kind];
    for (auto& [order, vec] : list.buckets) {
        // The count is fixed up front, so components added to this bucket during the walk wait for
        // the next run. Elements are fetched by index because an addition can reallocate the
        // vector.
        const std::size_t n = vec.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = vec[i];
            if (!c) {
                continue; // disabled or destroyed since the list was built
            }
            switch (kind) {
            case ListUpdate:
                Guard([&] { c->OnUpdate(); });
                break;
            case ListLate:
                Guard([&] { c->OnLateUpdate(); });
                break;
            case ListPhysics:
                Guard([&] { c->OnPhysicsStep(); });
                break;
            case ListGui:
                Guard([&] { c->OnDrawGui(); });
                break;
            default:
                break;
            }
        }
    }
}

// Closes the gaps Unlist left, keeping the order. [A, null, B] becomes [A, B] and B's slot changes
// from 2 to 1; the slot must follow the move because Unlist finds the component by it.
void Runtime::CompactLists() {
    for (int k = 0; k < ListCount; ++k) {
        auto& list = m_lists[k];
        if (!list.dirty) {
            continue;
        }
        list.dirty = false;
        for (auto& [order, vec] : list.buckets) {
            std::size_t out = 0;
            for (std::size_t i = 0; i < vec.size(); ++i) {
                Component* c = vec[i];
                if (!c) {
                    continue;
                }
                c->m_slot[k] = static_cast<std::uint32_t>(out);
                vec[out++] = c;
            }
            vec.resize(out);
        }
    }
}

void Runtime::List(Component* c) {
    const TypeInfo& type = c->ComponentType();
    // The entries must stand in the order of ListKind, because k indexes both this array and
    // m_lists.
    const bool uses[ListCount] = {type.UsesUpdate(), type.UsesLateUpdate(), type.UsesPhysicsStep(),
                                  type.UsesGui()};
    for (int k = 0; k < ListCount; ++k) {
        const auto bit = static_cast<std::uint8_t>(1u << k);
        // m_listed holds one bit per list, so a component in lists 0 and 3 has the value 9. The
        // bit makes listing twice harmless, which RunStarts relies on when OnStart has already
        // caused a listing.
        if (uses[k] && !(c->m_listed & bit)) {
            c->m_listed |= bit;
            auto& bucket = m_lists[k].buckets[type.ExecutionOrder()];
            c->m_slot[k] = static_cast<std::uint32_t>(bucket.size());
            bucket.push_back(c);
        }
    }
}

void Runtime::NotifyEnabled(Component* c) {
    // Renewed on each enabling, so a component that was switched off and on before its start moves
    // behind those enabled in between.
    c->m_enableSeq = ++m_enableSeq;
    if (c->m_started) {
        List(c);
    } else if (!c->m_pendingStart) {
        c->m_pendingStart = true;
        m_pendingStarts.push_back({c, c->Id()});
    }
}

// A queued start is left in place; RunStarts drops it unless the component is active again by
// then.
void Runtime::NotifyDisabled(Component* c) {
    StopRoutines(c);
    Unlist(c);
}

// Brings each component through OnCreate and OnEnable before turning to the next one. OnCreate
// runs even for a component that is itself disabled, as long as its object is active. Sorting
// reorders the caller's vector and keeps the given order among equal priorities.
void Runtime::ActivateBatch(std::vector<Component*>& components, bool sortByPriority) {
    if (sortByPriority) {
        std::stable_sort(components.begin(), components.end(), [](Component* a, Component* b) {
            return a->ComponentType().ExecutionOrder() < b->ComponentType().ExecutionOrder();
        });
    }
    // Ids are collected before the first hook runs, while all the pointers are still valid.
    std::vector<ObjectId> ids;
    ids.reserve(components.size());
    for (auto* c : components) {
        ids.push_back(c->Id());
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        // A hook may destroy what follows it; only act on what still lives.
        if (Object::FromId(ids[i]) != components[i]) {
            continue;
        }
        Component* c = components[i];
        if (c->m_dead || c->m_destroyPending || !c->m_owner->ActiveInHierarchy()) {
            continue;
        }
        if (!c->m_created) {
            // Set before the hook, so a nested activation from inside OnCreate does not call it
            // again.
            c->m_created = true;
            Guard([&] { c->OnCreate(); });
            if (Object::FromId(ids[i]) != c || !c->m_owner->ActiveInHierarchy()) {
                continue;
            }
        }
        if (c->m_enabled && !c->m_enabledCalled && c->CanBeDisabled()) {
            c->m_enabledCalled = true;
            Guard([&] { c->OnEnable(); });
            // OnEnable may have disabled the component again, which clears the flag; announcing it
            // as enabled would then put a disabled component back in the lists.
            if (Object::FromId(ids[i]) == c && c->m_enabledCalled) {
                NotifyEnabled(c);
            }
        }
    }
}

void Runtime::DeactivateBatch(std::vector<Component*>& components) {
    std::vector<ObjectId> ids;
    ids.reserve(components.size());
    for (auto* c : components) {
        ids.push_back(c->Id());
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (Object::FromId(ids[i]) != components[i]) {
            continue;
        }
        Component* c = components[i];
        // OnDisable answers only an earlier OnEnable. The flag is cleared before the hook so that
        // a nested deactivation does not call it twice.
        if (!c->m_enabledCalled) {
            continue;
        }
        c->m_enabledCalled = false;
        Guard([&] { c->OnDisable(); });
        if (Object::FromId(ids[i]) == c) {
            NotifyDisabled(c);
        }
    }
}

void Runtime::SendPause(bool paused) {
    ForEachActiveComponent([&](Component* c) { Guard([&] { c->OnAppPause(paused); }); });
}

void Runtime::SendFocus(bool focused) {
    ForEachActiveComponent([&](Component* c) { Guard([&] { c->OnAppFocus(focused); }); });
}

// Collects the components first and calls f afterwards, so f may change the hierarchy freely.
// Components activated by f are not visited, while one that an earlier call disabled but did not
// destroy still is.
void Runtime::ForEachActiveComponent(const std::function<void(Component*)>& f) {
    std::vector<Component*> all;
    for (SceneObject* root : AllRoots()) {
        root->VisitHierarchy(
            [&](SceneObject* o) {
                for (auto& c : o->Components()) {
                    if (c->IsActiveAndEnabled()) {
                        all.push_back(c.get());
                    }
                }
            },
            false);
    }
    std::vector<ObjectId> ids;
    for (auto* c : all) {
        ids.push_back(c->Id());
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (Object::FromId(ids[i]) == all[i]) {
            f(all[i]);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Destruction

void Runtime::ScheduleDestroy(Object* object) {
    if (!object) {
        return;
    }
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        if (so->m_destroyPending) {
            return;
        }
        // The whole subtree is marked, but only the root's id is queued, since destroying the root
        // takes the rest along. A later request for a marked child returns early.
        so->VisitHierarchy(
            [](SceneObject* o) {
                o->m_destroyPending = true;
                for (auto& c : o->m_components) {
                    c->m_destroyPending = true;
                }
            },
            true);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying the transform is not allowed; destroy the object instead");
            return;
        }
        if (c->m_destroyPending) {
            return;
        }
        c->m_destroyPending = true;
    }
    ++Component::s_destroyMarks;
    // Pending objects and components are no longer found: what was found before must look again.
    HierarchyChanged();
    m_destroyQueue.push_back(object->Id());
    ++m_destroyRequests;
}

void Runtime::ProcessDestroyQueue() {
    // Hooks run by the destruction may request more, which the next pass handles. Whatever is left
    // after 16 passes stays queued for the next frame.
    for (int pass = 0; pass < 16 && !m_destroyQueue.empty(); ++pass) {
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (ObjectId id : queue) {
            // An id can be dead by now, for example when a child was queued first and an earlier
            // entry destroyed its parent.
            if (Object* o = Object::FromId(id)) {
                DestroyNow(o);
            }
        }
    }
}

// Destroys at once instead of at the end of the frame, choosing the way by the object's actual
// type. Assets are handed to the asset database.
void Runtime::DestroyNow(Object* object) {
    if (!object) {
        return;
    }
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        DestroyObjectTree(so);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying the transform is not allowed; destroy the object instead");
            return;
        }
        DestroyComponentNow(c);
    } else if (auto* a = dynamic_cast<Asset*>(object)) {
        m_assets->Remove(a);
    }
}

void Runtime::Unlist(Component* c) {
    if (c->m_listed) {
        // Slots are nulled, not erased, so a list being walked stays valid; compaction follows.
        const int order = c->ComponentType().ExecutionOrder();
        for (int k = 0; k < ListCount; ++k) {
            if (!(c->m_listed & (1u << k))) {
                continue;
            }
            auto& vec = m_lists[k].buckets[order];
            // The slot is trusted only if it still holds this component, so an outdated index
            // cannot empty another component's entry.
            if (c->m_slot[k] < vec.size() && vec[c->m_slot[k]] == c) {
                vec[c->m_slot[k]] = nullptr;
            }
            m_lists[k].dirty = true;
        }
        // With the bits cleared the component can be listed again before compaction; it then gets
        // a new slot at the end of its bucket.
        c->m_listed = 0;
    }
}

void Runtime::DestroyComponentNow(Component* c) {
    if (c->m_dead) {
        return;
    }
    const ObjectId id = c->Id();
    if (c->m_enabledCalled) {
        c->m_enabledCalled = false;
        Guard([&] { c->OnDisable(); });
    }
    // Checked after each hook because a hook may itself have destroyed this component, and then
    // nothing here may touch it.
    if (Object::FromId(id) != c) {
        return;
    }
    if (c->m_created) {
        Guard([&] { c->OnDestroy(); });
    }
    if (Object::FromId(id) != c) {
        return;
    }
    c->m_dead = true;
    StopRoutines(c);
    Unlist(c);
    SceneObject& owner = *c->m_owner;
    auto it = std::find_if(owner.m_components.begin(), owner.m_components.end(),
                           [&](auto& p) { return p.get() == c; });
    if (it != owner.m_components.end()) {
        // Ownership moves out before the erase, so the destructor runs at the end of this block,
        // when the owner's list no longer contains the component. After that c dangles.
        std::unique_ptr<Component> doomed = std::move(*it);
        owner.m_components.erase(it);
        HierarchyChanged();
    }
}

void Runtime::DestroyObjectTree(SceneObject* root, bool detach) {
    // Stops a hook inside this tree from starting the same destruction again.
    if (root->m_dying) {
        return;
    }
    const ObjectId rootId = root->Id();
    std::vector<SceneObject*> objects;
    root->VisitHierarchy(
        [&](SceneObject* o) {
            o->m_dying = true;
            o->m_destroyPending = true;
            objects.push_back(o);
        },
        true);
    ++Component::s_destroyMarks;
    std::vector<Component*> enabled, created;
    for (auto* o : objects) {
        for (auto& c : o->m_components) {
            c->m_destroyPending = true;
            if (c->m_enabledCalled) {
                enabled.push_back(c.get());
            }
        }
    }
    // The tree goes down in phases: disable hooks first, then destroy hooks, then the memory. The
    // hooks can thus still reach other objects of the tree that have not been freed.
    DeactivateBatch(enabled);
    // Gathered only now, because the disable hooks may have removed components or added new ones.
    for (auto* o : objects) {
        for (auto& c : o->m_components) {
            if (c->m_created && !c->m_dead) {
                created.push_back(c.get());
            }
        }
    }
    std::vector<ObjectId> ids;
    for (auto* c : created) {
        ids.push_back(c->Id());
    }
    for (std::size_t i = 0; i < created.size(); ++i) {
        if (Object::FromId(ids[i]) == created[i]) {
            Guard([&] { created[i]->OnDestroy(); });
        }
    }
    // A destroy hook may already have freed the root, in which case the collected pointers are no
    // longer usable.
    if (Object::FromId(rootId) != root) {
        return;
    }
    for (auto* o : objects) {
        for (auto& c : o->m_components) {
            c->m_dead = true;
            StopRoutines(c.get());
            Unlist(c.get());
        }
    }
    // Detach from the parent or the scene, then free the whole tree.
    if (root->m_parent) {
        SceneObject* parent = root->m_parent;
        std::erase(parent->m_children, root);
        HierarchyChanged();
        root->m_parent = nullptr;
        // A parent that is being destroyed itself is not told about its lost child.
        if (!parent->m_dying) {
            for (auto& c : parent->m_components) {
                Guard([&] { c->OnChildrenChanged(); });
            }
        }
    } else if (root->m_scene && detach) {
        // Skipped when detach is false: DestroyRoots has already emptied the scene's root list.
        std::erase(root->m_scene->roots, root);
    }
    delete root;
}

// ---------------------------------------------------------------------------------------------
// Shutdown

void Runtime::Shutdown() {
    if (m_shutDown) {
        return;
    }
    m_quitRequested = true;
    // Quit hooks and system shutdown both come before the scenes are torn down, so they still find
    // the objects alive.
    ForEachActiveComponent([&](Component* c) { Guard([&] { c->OnAppQuit(); }); });
    for (std::size_t si = 0; si < m_systems.size(); ++si) {
        EngineSystem* s = m_systems[si].get();
        Guard([&] { s->OnShutdown(); });
    }
    // Objects made by OnDestroy hooks go too, in later passes.
    for (int pass = 0; pass < 8; ++pass) {
        bool any = false;
        for (auto& scene : m_scenes) {
            // DestroyRoots stands on the left of || so that it runs for each scene, even once any
            // is true.
            any = DestroyRoots(*scene) || any;
        }
        any = DestroyRoots(*m_persistent) || any;
        if (!any) {
            break;
        }
    }
    m_destroyQueue.clear();
    m_shutDown = true;
    // Routines that are still waiting are marked and swept before the scenes, assets and systems
    // are released.
    for (auto& r : m_routines) {
        r->stopped = true;
    }
    SweepRoutines();
    m_scenes.clear();
    m_assets->Clear();
    m_systems.clear();
    m_systemIndex.clear();
}

// Returns whether there was anything to destroy, which tells Shutdown if another pass is needed.
// Swapping the list out keeps the loop steady while hooks add new roots; those land in the emptied
// list for the next pass.
bool Runtime::DestroyRoots(SceneData& scene) {
    if (scene.roots.empty()) {
        return false;
    }
    std::vector<SceneObject*> roots;
    roots.swap(scene.roots);
    for (auto* r : roots) {
        if (Object::FromId(r->Id()) == r) {
            DestroyObjectTree(r, false);
        }
    }
    return true;
}

// Returns a copy, so callers can walk it while scenes change, but the pointers in it do not keep
// the objects alive. Persistent roots come last.
std::vector<SceneObject*> Runtime::AllRoots() const {
    std::vector<SceneObject*> out;
    for (auto& s : m_scenes) {
        out.insert(out.end(), s->roots.begin(), s->roots.end());
    }
    out.insert(out.end(), m_persistent->roots.begin(), m_persistent->roots.end());
    return out;
}

} // namespace Engine
