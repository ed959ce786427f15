/*
 * Deals repeated damage to whatever is touching the dealer. Collision or trigger callbacks,
 * whichever _useTrigger selects, go through Enter and Exit to keep m_touching, a list with one
 * weak entry per damagable. OnUpdate walks that list once the interval has passed, raises
 * DamagedDealt for each successful hit and keeps the results until a later pass.
 */
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/DamageDealer.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Damage/Team.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

void DamageDealer::Reflect(Engine::TypeBuilder<DamageDealer>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.DamageDealer")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Implements<IDamagable>()
        .Implements<IDamagableProvider>()
        .Requires<Engine::Rigidbody>()
        .Field("_team", &DamageDealer::_team)
        .Field("_damageInterval", &DamageDealer::_damageInterval)
        .Field("_damage", &DamageDealer::_damage)
        .Field("_useTrigger", &DamageDealer::_useTrigger);
}
ENGINE_REFLECT_MEMBER(DamageDealer);

Engine::Vector3 DamageDealer::GetDamagablePosition() const {
    return GetTransform().Position();
}

std::vector<IDamagable*> DamageDealer::CurrentDamagables() const {
    std::vector<IDamagable*> out;
    for (const Touch& touch : m_touching) {
        if (IDamagable* damagable = touch.damagable.Get()) {
            out.push_back(damagable);
        }
    }
    return out;
}

// The provider may sit on a parent of the touched object, so a child collider leads to its owner's
// damagable. Null when there is no object or no provider.
IDamagable* DamageDealer::FindDamagable(const Engine::SceneObject* touching) {
    if (!touching) {
        return nullptr;
    }
    auto* provider = touching->GetComponentInParent<IDamagableProvider>();
    return provider ? provider->GetDamagable() : nullptr;
}

void DamageDealer::Enter(const Engine::SceneObject* touching, const Engine::Vector3* contactPoint) {
    IDamagable* damagable = FindDamagable(touching);
    if (!damagable) {
        return;
    }
    const Engine::Vector3 position = contactPoint ? *contactPoint : damagable->GetDamagablePosition();
    DropDestroyed();
    // A damagable already listed only gets its position refreshed; a second entry would make it
    // take damage twice per pass.
    for (Touch& touch : m_touching) {
        if (touch.damagable.Holds(damagable)) {
            touch.position = position;
            return;
        }
    }
    m_touching.push_back({DamagableRef(damagable), position});
}

void DamageDealer::Exit(const Engine::SceneObject* touching) {
    IDamagable* damagable = FindDamagable(touching);
    if (!damagable) {
        return;
    }
    std::erase_if(m_touching, [damagable](const Touch& touch) { return touch.damagable.Holds(damagable); });
}

void DamageDealer::DropDestroyed() {
    std::erase_if(m_touching, [](const Touch& touch) { return !touch.damagable; });
}

void DamageDealer::OnCollisionEnter(const Engine::Collision& collision) {
    if (_useTrigger || !collision.collider) {
        return;
    }
    // Without contacts the pointer is null and Enter falls back to the damagable's own position.
    const Engine::Vector3* point = collision.contacts.empty() ? nullptr : &collision.contacts.front().point;
    Enter(&collision.collider->Owner(), point);
}

void DamageDealer::OnCollisionExit(const Engine::Collision& collision) {
    if (_useTrigger || !collision.collider) {
        return;
    }
    Exit(&collision.collider->Owner());
}

void DamageDealer::OnTriggerEnter(Engine::Collider& other) {
    if (_useTrigger) {
        Enter(&other.Owner(), nullptr);
    }
}

void DamageDealer::OnTriggerExit(Engine::Collider& other) {
    if (_useTrigger) {
        Exit(&other.Owner());
    }
}

void DamageDealer::OnUpdate() {
    const double now = Engine::Time::Now();
    // The results are cleared only past this check, so those of the last pass stay readable during
    // the interval.
    if (now - m_lastPassTime < _damageInterval) {
        return;
    }
    m_lastResults.clear();
    DropDestroyed();
    bool anySucceeded = false;
    // By index: a hit may kill, and what its listeners do may change the list.
    for (std::size_t i = 0; i < m_touching.size(); ++i) {
        // A plain pointer rather than a reference into m_touching, which could dangle if the hit
        // changes the list.
        IDamagable* damagable = m_touching[i].damagable.Get();
        if (!damagable) {
            continue;
        }
        DamageResult result =
            damagable->TakeDamage(Damage(_damage, false, m_touching[i].position, this, false));
        if (result.Successful) {
            anySucceeded = true;
            m_lastResults.push_back(result);
            DamagedDealt.Raise(m_lastResults.back());
        }
    }
    // The interval restarts only after a successful hit. With an interval of 0.5, a success at
    // 10.0 puts the next pass at 10.5, while a pass with no success is tried again on the next
    // update.
    if (anySucceeded) {
        m_lastPassTime = now;
    }
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
