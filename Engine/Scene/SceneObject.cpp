/*
 * Builds and rearranges the tree of scene objects. An object with a parent is listed among that
 * parent's children, a root in its scene's root list, and each object deletes its children and
 * components. SetActive and SetParent change their flag or links first, then let RecomputeActive
 * settle the active flags and collect the components that flipped, and pass those lists to the
 * runtime in batches. Messages to components about parents and children come last, when the links
 * are consistent.
 */
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/HierarchyVersion.h"

namespace Engine {

namespace {
// Starts at 1, so a cache that begins at 0 counts as out of date.
std::uint64_t g_hierarchyVersion = 1;
}

std::uint64_t HierarchyVersion() {
    return g_hierarchyVersion;
}
void HierarchyChanged() {
    ++g_hierarchyVersion;
}

// The transform is put in directly, not through AddComponent, so it is at index 0 before anything
// else can be attached. The raw pointer stays good because the destructor removes that entry last.
SceneObject::SceneObject() {
    auto t = std::make_unique<Transform>();
    t->m_owner = this;
    t->m_created = true;
    m_transform = t.get();
    m_components.push_back(std::move(t));
}

// Does not take this object out of its parent's child list or the scene's roots; whoever deletes
// it must do that. Children lose their parent link first, so that none can reach a half-destroyed
// parent.
SceneObject::~SceneObject() {
    HierarchyChanged();
    for (auto* child : m_children) {
        child->m_parent = nullptr;
        delete child;
    }
    m_children.clear();
    // Components go last-added first, the transform last.
    while (!m_components.empty()) {
        m_components.pop_back();
    }
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    auto* o = new SceneObject();
    o->m_name = std::move(name);
    if (parent) {
        o->m_parent = parent;
        o->m_scene = parent->m_scene;
        // A child made under an object still being built must stay inactive with it.
        o->m_suspended = parent->m_suspended;
        parent->m_children.push_back(o);
        HierarchyChanged();
    } else {
        auto& rt = Runtime::Current();
        SceneData* scene = rt.FindSceneData(rt.ActiveScene().Handle());
        o->m_scene = scene ? scene : &rt.DefaultScene();
        o->m_scene->roots.push_back(o);
    }
    // Both lists are dropped: the new object holds just its transform, which the constructor
    // already marked as created.
    std::vector<Component*> on, off;
    o->RecomputeActive(on, off);
    if (parent) {
        for (auto& c : parent->m_components) {
            Runtime::Guard([&] { c->OnChildrenChanged(); });
        }
    }
    return o;
}

// Settles a parent before its children, since each child reads its parent's fresh flag. An object
// that is active itself under an inactive parent stays inactive. Components are only collected
// here, so that the caller can run their lifecycle once the whole subtree is settled.
void SceneObject::RecomputeActive(std::vector<Component*>& turnedOn, std::vector<Component*>& turnedOff) {
    const bool parentActive = m_parent ? m_parent->m_activeInHierarchy : (m_scene != nullptr);
    const bool now = m_activeSelf && parentActive && !m_suspended && m_scene != nullptr && !m_dying;
    if (now != m_activeInHierarchy) {
        m_activeInHierarchy = now;
        for (auto& c : m_components) {
            (now ? turnedOn : turnedOff).push_back(c.get());
        }
    }
    for (auto* child : m_children) {
        child->RecomputeActive(turnedOn, turnedOff);
    }
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) {
        return;
    }
    m_activeSelf = active;
    std::vector<Component*> on, off;
    RecomputeActive(on, off);
    if (m_suspended || !m_scene) {
        return;
    }
    auto& rt = Runtime::Current();
    if (!off.empty()) {
        rt.DeactivateBatch(off);
    }
    if (!on.empty()) {
        rt.ActivateBatch(on, true);
    }
}

void SceneObject::SetSceneRecursive(SceneData* scene) {
    m_scene = scene;
    for (auto* c : m_children) {
        c->SetSceneRecursive(scene);
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == m_parent) {
        return;
    }
    // A cycle would make Root() loop forever and the world pose recurse without end.
    if (parent == this || (parent && parent->IsDescendantOf(this))) {
        Log::Error(fmt::format("Cannot parent {0} under its own descendant", m_name));
        return;
    }
    // Read before the links change, because these values are computed through the old parent.
    const Vector3 worldPos = m_transform->Position();
    const Quaternion worldRot = m_transform->Rotation();
    const Vector3 worldScale = m_transform->LossyScale();

    SceneObject* oldParent = m_parent;
    HierarchyChanged();
    if (m_parent) {
        std::erase(m_parent->m_children, this);
    } else if (m_scene) {
        std::erase(m_scene->roots, this);
    }
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
        SetSceneRecursive(parent->m_scene);
        m_suspended = parent->m_suspended;
    } else {
        // A former child stays in the scene it was in; one from a template has none and joins the
        // active scene, or else the default one.
        SceneData* scene = m_scene;
        if (!scene) {
            auto& rt = Runtime::Current();
            scene = rt.FindSceneData(rt.ActiveScene().Handle());
            if (!scene) {
                scene = &rt.DefaultScene();
            }
            SetSceneRecursive(scene);
        }
        scene->roots.push_back(this);
    }
    if (keepWorld) {
        m_transform->SetPositionAndRotation(worldPos, worldRot);
        // World scale is local times parent scale, so a world scale of 6 under a parent scale of 2
        // needs a local 3. An axis where the parent's scale is 0 gets 0 instead of a division by
        // zero.
        const Vector3 parentScale = parent ? parent->m_transform->LossyScale() : Vector3(1);
        m_transform->SetLocalScale(Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                                           parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                                           parentScale.z != 0 ? worldScale.z / parentScale.z : 0));
    } else {
        // The local values stay, but the world pose now follows another parent and must be
        // recomputed.
        m_transform->Touch();
    }
    std::vector<Component*> on, off;
    RecomputeActive(on, off);
    if (!m_suspended && Runtime::TryCurrent()) {
        auto& rt = Runtime::Current();
        if (!off.empty()) {
            rt.DeactivateBatch(off);
        }
        if (!on.empty()) {
            rt.ActivateBatch(on, true);
        }
    }
    // Inactive descendants are told as well.
    VisitHierarchy(
        [](SceneObject* o) {
            for (auto& c : o->m_components) {
                Runtime::Guard([&] { c->OnParentChanged(); });
            }
        },
        true);
    for (SceneObject* p : {oldParent, parent}) {
        if (p) {
            for (auto& c : p->m_components) {
                Runtime::Guard([&] { c->OnChildrenChanged(); });
            }
        }
    }
}

// An object with neither parent nor scene searches its own children, does not find itself and gets
// 0.
int SceneObject::SiblingIndex() const {
    const auto& list = m_parent ? m_parent->m_children : (m_scene ? m_scene->roots : m_children);
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto* list = m_parent ? &m_parent->m_children : (m_scene ? &m_scene->roots : nullptr);
    if (!list) {
        return;
    }
    // Removed before clamping, so the index counts positions among the siblings alone. In A, B, C,
    // moving A to 5 leaves B, C, clamps to 2 and gives B, C, A.
    std::erase(*list, this);
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, this);
    HierarchyChanged();
    if (m_parent) {
        for (auto& c : m_parent->m_components) {
            Runtime::Guard([&] { c->OnChildrenChanged(); });
        }
    }
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->m_parent) {
        o = o->m_parent;
    }
    return o;
}

bool SceneObject::IsDescendantOf(const SceneObject* other) const {
    for (const SceneObject* p = m_parent; p; p = p->m_parent) {
        if (p == other) {
            return true;
        }
    }
    return false;
}

// Takes one path part per round: "arm/hand" finds "arm", then "hand" below it. The first sibling
// with a matching name wins and later namesakes are not tried. An empty path returns this object.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto* c : current->m_children) {
            if (c->m_name == part) {
                next = c;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

Scene SceneObject::GetScene() const {
    return m_scene ? Scene(m_scene->handle) : Scene();
}

// Acts on the whole tree, even when called on a child. Templates and trees already in the
// persistent scene are left as they are.
void SceneObject::KeepAcrossLoads() {
    SceneObject* root = Root();
    if (!root->m_scene || root->m_scene->persistent) {
        return;
    }
    auto& rt = Runtime::Current();
    std::erase(root->m_scene->roots, root);
    SceneData* persistent = rt.FindSceneData(rt.PersistentScene().Handle());
    root->SetSceneRecursive(persistent);
    persistent->roots.push_back(root);
}

bool SceneObject::MoveToScene(Scene scene) {
    auto& rt = Runtime::Current();
    SceneData* target = rt.FindSceneData(scene.Handle());
    if (m_parent || !m_scene || !target || !target->loaded) {
        return false;
    }
    // Asking for the scene it is already in succeeds and keeps its place among the roots.
    if (target != m_scene) {
        std::erase(m_scene->roots, this);
        SetSceneRecursive(target);
        target->roots.push_back(this);
    }
    return true;
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    component->m_owner = this;
    Component* raw = component.get();
    m_components.push_back(std::move(component));
    HierarchyChanged();
    // On an inactive or suspended object the component waits until a later change of the active
    // state collects it.
    if (m_activeInHierarchy && !m_suspended) {
        std::vector<Component*> one{raw};
        Runtime::Current().ActivateBatch(one, false);
    }
    return raw;
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.IsAssignableTo(TypeOf<Component>()) && !type.CanCreate()) {
        Log::Error(fmt::format("{0} is not a component type that can be added", type.FullName()));
        return nullptr;
    }
    if (type.DisallowMultiple()) {
        // The lookup passes over components waiting to be destroyed, so a replacement can be added
        // before the old one is gone.
        if (Component* existing = GetComponent(type)) {
            Log::Warning(fmt::format("{0} already has a {1}; only one is allowed", m_name, type.FullName()));
            return existing;
        }
    }
    // Requirements are added first, and their own requirements through the recursion. They
    // therefore stand earlier in the list and are destroyed after the component that needs them.
    for (auto required : type.RequiredComponents()) {
        const TypeInfo& req = TypeRegistry::Instance().Get(required);
        if (!GetComponent(req)) {
            AddComponent(req);
        }
    }
    std::unique_ptr<Reflectable> made = type.Create();
    auto* comp = dynamic_cast<Component*>(made.get());
    if (!comp) {
        Log::Error(fmt::format("{0} cannot be created as a component", type.FullName()));
        return nullptr;
    }
    // Ownership is given up only after the cast succeeded; on the failure path above, the made
    // object is still freed.
    made.release();
    return AttachComponent(std::unique_ptr<Component>(comp));
}

// Derived types match too, and the earliest added match wins.
Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : m_components) {
        if (!c->IsDestroyPending() && c->Type().IsAssignableTo(type)) {
            return c.get();
        }
    }
    return nullptr;
}

// Without includeInactive a whole branch is cut at its first inactive object, which loses nothing,
// as nothing below it can be active.
std::vector<Component*> SceneObject::GetComponentsInChildren(const TypeInfo& type,
                                                             bool includeInactive) const {
    std::vector<Component*> out;
    VisitHierarchy(
        [&](SceneObject* o) {
            for (auto& c : o->m_components) {
                if (!c->IsDestroyPending() && c->Type().IsAssignableTo(type)) {
                    out.push_back(c.get());
                }
            }
        },
        includeInactive);
    return out;
}

void Destroy(Object* object) {
    if (!object) {
        return;
    }
    if (auto* rt = Runtime::TryCurrent()) {
        rt->ScheduleDestroy(object);
    }
}

void DestroyImmediate(Object* object) {
    if (!object) {
        return;
    }
    if (auto* rt = Runtime::TryCurrent()) {
        rt->DestroyNow(object);
    }
}

} // namespace Engine
