#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/SpikeWall.h"

#include <algorithm>

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/DamageDealer.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

namespace {
constexpr float kMinLength = 1e-5f;

Engine::Vector3 NormalisedOrZero(Engine::Vector3 v) {
    const float length = glm::length(v);
    return length <= kMinLength ? Engine::Vector3(0) : v / length;
}
} // namespace

void SpikeWall::Reflect(Engine::TypeBuilder<SpikeWall>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.SpikeWall")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_damageDealer", &SpikeWall::_damageDealer)
        .Field("_normalPlane", &SpikeWall::_normalPlane)
        .Field("_attractForce", &SpikeWall::_attractForce)
        .Field("_forceMode", &SpikeWall::_forceMode);
}
ENGINE_REFLECT_MEMBER(SpikeWall);

std::vector<IDamagable*> SpikeWall::Victims() const {
    std::vector<IDamagable*> out;
    for (const DamagableRef& victim : m_victims) {
        if (IDamagable* damagable = victim.Get()) {
            out.push_back(damagable);
        }
    }
    return out;
}

void SpikeWall::OnCreate() {
    if (DamageDealer* dealer = _damageDealer.Get()) {
        dealer->DamagedDealt.Subscribe(this, [this](const DamageResult& result) { OnDamagedDealt(result); });
        m_subscribed.Reset(dealer);
    }
}

void SpikeWall::OnDestroy() {
    if (DamageDealer* dealer = m_subscribed.Get()) {
        dealer->DamagedDealt.Unsubscribe(this);
    }
    m_subscribed.Reset();
}

void SpikeWall::OnDamagedDealt(const DamageResult& result) {
    IDamagable* victim = result.Victum;
    if (!victim) {
        return;
    }
    std::erase_if(m_victims, [](const DamagableRef& v) { return !v; });
    if (std::none_of(m_victims.begin(), m_victims.end(),
                     [victim](const DamagableRef& v) { return v.Holds(victim); })) {
        m_victims.emplace_back(victim);
    }
}

void SpikeWall::OnPhysicsStep() {
    const Engine::Transform* plane = _normalPlane.Get();
    if (!plane || m_victims.empty()) {
        return;
    }
    const Engine::Vector3 n = NormalisedOrZero(plane->Forward());
    const Engine::Vector3 p = plane->Position();
    for (const DamagableRef& victim : m_victims) {
        // A victim that is not a scene component has no bodies to pull.
        auto* component = dynamic_cast<Engine::Component*>(victim.Get());
        if (!component) {
            continue;
        }
        m_bodies.clear();
        component->Owner().VisitHierarchy(
            [this](Engine::SceneObject* o) {
                for (const auto& c : o->Components()) {
                    if (auto* body = dynamic_cast<Engine::Rigidbody*>(c.get());
                        body && !body->IsDestroyPending()) {
                        m_bodies.push_back(body);
                    }
                }
            },
            false);
        for (Engine::Rigidbody* body : m_bodies) {
            const float d = glm::dot(n, body->Position()) - glm::dot(n, p);
            const Engine::Vector3 direction = NormalisedOrZero(-n * d);
            body->AddForce(direction * _attractForce, _forceMode);
        }
    }
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
