/*
 * A collision with a valid character leads to Explode, which filters the colliders in the radius
 * by the same validity test. Ropes register and unregister themselves in m_ropes so that the blast
 * can destroy whichever are still tied. m_exploded keeps collisions from setting off a second
 * blast, and the object ends up deactivated rather than destroyed.
 */
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/ExplosionObject.h"

#include <algorithm>

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/BoneComponent.h"
#include "Game/Scripts/Runtime/Damage/DefaultDamageDealer.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/PooledEffect.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

using Characters::Ragdoll::BoneComponent;

void ExplosionObject::Reflect(Engine::TypeBuilder<ExplosionObject>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.ExplosionObject")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Implements<ILevelActor>()
        .Implements<IRopeAgentProvider>()
        .Implements<IRopeAgent>()
        .Field("_settings", &ExplosionObject::_settings)
        .Field("_damage", &ExplosionObject::_damage)
        .Field("_onlyWithBones", &ExplosionObject::_onlyWithBones)
        .Field("_interactWithPlayer", &ExplosionObject::_interactWithPlayer)
        .Field("_explosionSound", &ExplosionObject::_explosionSound)
        .Field("_explosionFX", &ExplosionObject::_explosionFX)
        .Field("_disableKinematic", &ExplosionObject::_disableKinematic);
}
ENGINE_REFLECT_MEMBER(ExplosionObject);

std::vector<Rope*> ExplosionObject::TiedRopes() const {
    std::vector<Rope*> out;
    for (const Engine::Ref<Rope>& rope : m_ropes) {
        if (Rope* r = rope.Get()) {
            out.push_back(r);
        }
    }
    return out;
}

bool ExplosionObject::IsValidCharacter(IDamagableProvider* provider) const {
    if (!provider) {
        return false;
    }
    // With bones only, a character's provider that is not a bone, such as one on its root, does
    // not count.
    if (_onlyWithBones && !dynamic_cast<BoneComponent*>(provider)) {
        return false;
    }
    // The provider is only an interface, so it is cast across to a component before its parents
    // can be searched. One that is no component has no character and is refused.
    auto* component = dynamic_cast<Engine::Component*>(provider);
    ::Character* character = component ? component->GetComponentInParent<::Character>() : nullptr;
    if (!character) {
        return false;
    }
    return _interactWithPlayer || !character->GetComponentInChildren<Characters::Player>(true);
}

void ExplosionObject::OnCollisionEnter(const Engine::Collision& collision) {
    if (m_exploded || !collision.collider) {
        return;
    }
    if (IsValidCharacter(collision.collider->GetComponentInParent<IDamagableProvider>())) {
        Explode();
    }
}

void ExplosionObject::RegisterRope(Rope* rope, const Connection&, const Weapons::ConnectedPoint&, bool) {
    // Being tied frees the body so that the rope can drag it; this happens even if the rope
    // pointer is null.
    if (_disableKinematic.Enabled) {
        if (Engine::Rigidbody* body = _disableKinematic.Value.Get()) {
            body->SetIsKinematic(false);
        }
    }
    // A rope that registers twice is held once.
    if (rope &&
        std::none_of(m_ropes.begin(), m_ropes.end(), [rope](const auto& r) { return r.Get() == rope; })) {
        m_ropes.emplace_back(rope);
    }
}

void ExplosionObject::UnregisterRope(Rope* rope, const Connection&, const Weapons::ConnectedPoint&) {
    // Also sweeps out references whose rope is already gone.
    std::erase_if(m_ropes, [rope](const Engine::Ref<Rope>& r) { return !r || r.Get() == rope; });
}

// OnCollisionEnter tests m_exploded before calling; this method does not test it itself.
void ExplosionObject::Explode() {
    const Engine::Vector3 at = GetTransform().Position();
    const std::vector<Engine::Collider*> colliders =
        Engine::PhysicsWorld::Current().OverlapSphere(at, _settings.ExplosionRadius);
    // With nothing in reach there is no effect and m_exploded stays false, so a later collision
    // can try again.
    if (colliders.empty()) {
        return;
    }
    // Set before the hits: a hit may bring another barrel here.
    m_exploded = true;
    // This object is no damagable and cannot be the dealer, so the shared default dealer stands in
    // and Agent carries the object itself.
    Damage hit(_damage, true, at, &DefaultDamageDealer::Instance(), false);
    hit.Agent.Reset(this);
    std::vector<IDamagable*> damaged;
    for (Engine::Collider* collider : colliders) {
        auto* provider = collider->GetComponentInParent<IDamagableProvider>();
        if (!IsValidCharacter(provider)) {
            continue;
        }
        IDamagable* damagable = provider->GetDamagable();
        // If eight colliders lead to the same damagable, the first one records it and the other
        // seven are skipped, so damage does not grow with the number of colliders.
        if (!damagable || std::find(damaged.begin(), damaged.end(), damagable) != damaged.end()) {
            continue;
        }
        damaged.push_back(damagable);
        // Only the first collider met of each damagable counts: through a torn-off bone it gets nothing.
        Engine::Rigidbody* body = collider->AttachedRigidbody();
        // The attached body is asked first because the collider may sit on a child of the bone's
        // object.
        const auto* bone =
            body ? body->GetComponent<BoneComponent>() : collider->GetComponent<BoneComponent>();
        if (bone && bone->Breaked()) {
            continue;
        }
        damagable->TakeDamage(hit);
    }
    PlayPooledEffect(_explosionFX, at);
    // Loops over a copy, because destroying a rope can call UnregisterRope, which erases from
    // m_ropes and would break a loop over it.
    for (const Engine::Ref<Rope>& rope : std::vector<Engine::Ref<Rope>>(m_ropes)) {
        if (Rope* r = rope.Get()) {
            r->DestroyConnectionAndReturnToPool();
        }
    }
    m_ropes.clear();
    // The sound is held back outside the active section, while damage, effect and rope removal
    // happen regardless.
    if (m_activeInSection && _explosionSound.Enabled) {
        _explosionSound.Value.Invoke();
    }
    Owner().SetActive(false);
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
