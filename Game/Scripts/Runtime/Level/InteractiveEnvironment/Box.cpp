/*
 * Turns a crate's child bodies into fragments that can be knocked off one at a time, while the box
 * itself collides through one mesh combined from the pieces still attached. OnStart collects the
 * fragments and builds that mesh. A collision then goes through CanBreak and NearestFragment to
 * Detach, which moves the piece from m_attached to m_detached, hands it to physics, starts its
 * shrinking and rebuilds the mesh. Detached pieces live under a root shared by the boxes of the
 * running game, outside the box's own hierarchy, so DeactivateLater has to switch them off itself.
 */
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Box.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Time.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/Colliders/PhysicsMesh.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

namespace {

// What all boxes of the running game share: the scratch list of the rebuilds and the fragments root.
struct BoxesShared : Engine::EngineSystem {
    std::vector<Engine::CombineInstance> entries;
    // Weak, so it reads as null once the root is destroyed with its scene, and the next Detach
    // makes a new one.
    Engine::Ref<Engine::SceneObject> fragmentsRoot;

    static BoxesShared& Current() { return Engine::Runtime::Current().System<BoxesShared>(); }
};

// Scale applies first, then rotation, then translation: with scale 2, a quarter turn about z and
// position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0) and finally (5, 2, 0).
Engine::Matrix4 Trs(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 scale) {
    return glm::translate(Engine::Matrix4(1), position) * glm::mat4_cast(rotation) *
           glm::scale(Engine::Matrix4(1), scale);
}

} // namespace

void Box::Fragment::Reflect(Engine::TypeBuilder<Fragment>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.Box.Fragment")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Engine::Rigidbody>()
        .Requires<Engine::MeshFilter>();
}
ENGINE_REFLECT_MEMBER(Box::Fragment);

Engine::Rigidbody* Box::Fragment::Rigidbody() const {
    return GetComponent<Engine::Rigidbody>();
}
// Unlike the body and the mesh filter, a collider is not among the required components, so callers
// must handle null.
Engine::Collider* Box::Fragment::Collider() const {
    return GetComponent<Engine::Collider>();
}
Engine::MeshFilter* Box::Fragment::MeshFilter() const {
    return GetComponent<Engine::MeshFilter>();
}

void Box::Fragment::OnCreate() {
    if (Engine::Rigidbody* body = Rigidbody()) {
        body->SetIsKinematic(true);
    }
    if (Engine::Collider* collider = Collider()) {
        collider->SetEnabled(false);
    }
}

// The tween's callbacks hold raw pointers to this fragment's transform and object, so the tween
// must not run on after them.
void Box::Fragment::OnDestroy() {
    m_tween.StopIfAlive();
}

void Box::Reflect(Engine::TypeBuilder<Box>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.Box")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Implements<ILevelActor>()
        .Implements<IRopeAgentProvider>()
        .Implements<IRopeAgent>()
        .Requires<Engine::MeshCollider>()
        .Field("_destructible", &Box::_destructible)
        .Field("_minBreakVelocity", &Box::_minBreakVelocity)
        .Field("_dynamicColliderScale", &Box::_dynamicColliderScale)
        .Field("_startInvinciblityTime", &Box::_startInvinciblityTime)
        .Field("_invincibilityBetweenFragments", &Box::_invincibilityBetweenFragments)
        .Field("_fragmentLifetime", &Box::_fragmentLifetime)
        .Field("_fragmentRemoveDuration", &Box::_fragmentRemoveDuration);
}
ENGINE_REFLECT_MEMBER(Box);

Engine::SceneObject* Box::FragmentsRoot() {
    return BoxesShared::Current().fragmentsRoot.Get();
}

void Box::OnCreate() {
    m_collider = Engine::Ref<Engine::MeshCollider>(GetComponent<Engine::MeshCollider>());
    // Not a required component, so this may stay empty; the comparison in OnStart then skips no
    // body.
    m_rigidbody = Engine::Ref<Engine::Rigidbody>(GetComponent<Engine::Rigidbody>());
}

void Box::OnStart() {
    m_invincible = true;
    StartRoutine(EndInvincibility());

    m_attached.clear();
    for (Engine::Rigidbody* body : GetComponentsInChildren<Engine::Rigidbody>(true)) {
        if (body == m_rigidbody.Get()) {
            continue;
        }
        Fragment* fragment = body->GetComponent<Fragment>();
        if (!fragment) {
            fragment = body->Owner().AddComponent<Fragment>();
        }
        m_attached.emplace_back(fragment);
    }
    // The mesh must exist before the rebuild, which returns early without it.
    m_mesh = std::make_unique<Engine::Mesh>();
    m_mesh->SetName(CollisionMeshName);
    RebuildCollisionMesh();
}

Engine::Routine Box::EndInvincibility() {
    co_await Engine::Wait::Seconds(_startInvinciblityTime);
    m_invincible = false;
}

void Box::RebuildCollisionMesh() {
    Engine::MeshCollider* collider = m_collider.Get();
    if (!collider || !m_mesh) {
        return;
    }
    auto& entries = BoxesShared::Current().entries;
    entries.clear();
    for (const auto& ref : m_attached) {
        const Fragment* fragment = ref.Get();
        const Engine::MeshFilter* filter = fragment ? fragment->MeshFilter() : nullptr;
        const Engine::Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
        if (!mesh) {
            continue;
        }
        const Engine::Transform& t = fragment->GetTransform();
        // Only the scale is multiplied, so each piece shrinks about its own origin: at 0.95, a
        // piece 1 wide centred at x = 1 covers 0.525 to 1.475 instead of 0.5 to 1.5.
        const Engine::Matrix4 matrix =
            Trs(t.LocalPosition(), t.LocalRotation(), t.LocalScale() * _dynamicColliderScale);
        for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
            entries.push_back({mesh, sub, matrix});
        }
    }
    if (entries.empty()) {
        collider->SetEnabled(false);
        return;
    }
    m_mesh->CombineMeshes(entries, true, true);
    // The entries hold raw mesh pointers; clearing them here keeps the shared list from carrying
    // them between rebuilds, while its capacity is reused.
    entries.clear();
    auto shape = std::make_shared<Engine::PhysicsMesh>();
    shape->vertices = m_mesh->Vertices();
    const std::vector<int> triangles = m_mesh->AllTriangles();
    shape->indices.assign(triangles.begin(), triangles.end());
    collider->SetMesh(std::move(shape));
}

// m_lastBreakTime starts at the lowest float, so the spacing rule does not block the first break.
// With the default fields a hit at 2.9 is refused and one at exactly 3 passes; after a break at
// 10.0, one at 10.1 is still too early.
bool Box::CanBreak(float hitSpeed, double now) const {
    if (!_destructible.Value() || m_attached.empty() || m_invincible) {
        return false;
    }
    if (hitSpeed < _minBreakVelocity) {
        return false;
    }
    return now - m_lastBreakTime >= _invincibilityBetweenFragments;
}

Box::Fragment* Box::NearestFragment(Engine::Vector3 worldPoint) const {
    Fragment* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& ref : m_attached) {
        Fragment* fragment = ref.Get();
        if (!fragment) {
            continue;
        }
        const Engine::Vector3 d = fragment->GetTransform().Position() - worldPoint;
        // Squared distances sort in the same order as real ones, so no square root is needed. The
        // distance is to the fragment's origin, not its surface.
        const float distance = glm::dot(d, d);
        if (distance < best) {
            best = distance;
            nearest = fragment;
        }
    }
    return nearest;
}

void Box::OnCollisionEnter(const Engine::Collision& collision) {
    const double now = Engine::Time::Now();
    if (collision.contacts.empty() || !CanBreak(glm::length(collision.relativeVelocity), now)) {
        return;
    }
    // One collision takes off at most one piece, chosen by the first contact, and only a
    // successful detach starts the pause between breaks.
    if (Detach(NearestFragment(collision.contacts.front().point))) {
        m_lastBreakTime = now;
    }
}

// Neither asks CanBreak nor sets m_lastBreakTime, so a direct call also works on an invincible box
// and does not delay the next break.
bool Box::Detach(Fragment* fragment) {
    if (!fragment || fragment->m_detached) {
        return false;
    }
    auto it = std::find_if(m_attached.begin(), m_attached.end(),
                           [fragment](const auto& ref) { return ref.Get() == fragment; });
    if (it == m_attached.end()) {
        return false;
    }
    m_attached.erase(it);
    m_detached.emplace_back(fragment);
    fragment->m_detached = true;

    auto& shared = BoxesShared::Current();
    if (!shared.fragmentsRoot) {
        Engine::SceneObject* root = Engine::SceneObject::Create(FragmentsRootName);
        // A fresh root always moves into the box's own scene, which is loaded.
        static_cast<void>(root->MoveToScene(Owner().GetScene()));
        shared.fragmentsRoot = Engine::Ref<Engine::SceneObject>(root);
    }
    fragment->Owner().SetParent(shared.fragmentsRoot.Get(), true);

    const float lifetime = Engine::Random::Range(_fragmentLifetime.x, _fragmentLifetime.y);
    if (Engine::Rigidbody* body = fragment->Rigidbody()) {
        body->SetIsKinematic(false);
    }
    if (Engine::Collider* collider = fragment->Collider()) {
        collider->SetEnabled(true);
    }

    namespace Tw = Tavrin::Tweening::Runtime;
    Engine::Transform* t = &fragment->GetTransform();
    // Read after the reparenting, because local scale is relative to the parent and the shrink has
    // to start from the value under the new root.
    const Engine::Vector3 from = t->LocalScale();
    const Engine::Vector3 to(0.001f);
    Engine::SceneObject* object = &fragment->Owner();
    fragment->m_tween.StopIfAlive();
    fragment->m_tween = Tw::Tween::Create(_fragmentRemoveDuration, lifetime);
    // Progress runs from the current scale to almost nothing: from 1, a progress of 0.5 gives
    // 0.5005. A back ease goes below zero at first, so the piece swells slightly before it
    // shrinks.
    fragment->m_tween.SetEase(&Tw::Easing::Back::In)
        .AddOnUpdate([t, from, to](float progress) { t->SetLocalScale(from + (to - from) * progress); })
        .AddOnComplete([object] { object->SetActive(false); });
    fragment->m_tween.Push(Tw::UpdateType::Update);

    // Must follow the removal from m_attached, or the lost piece would stay part of the box's
    // collision.
    RebuildCollisionMesh();
    return true;
}

void Box::OnActorDeactivated() {
    if (Owner().ActiveInHierarchy()) {
        StartRoutine(DeactivateLater());
    }
}

Engine::Routine Box::DeactivateLater() {
    co_await Engine::Wait::Seconds(DeactivationDelay);
    for (const auto& ref : m_detached) {
        if (Fragment* fragment = ref.Get()) {
            fragment->Owner().SetActive(false);
        }
    }
    Owner().SetActive(false);
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
