#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
class Collider;
} // namespace Engine

namespace Game::Scripts::Runtime::Characters {

// Makes the colliders of one object ignore a chosen set of others (a held weapon and its owner, a
// grenade and its thrower). Pairs stay ignored while either collider is switched off and on.
class CollidersIgnorer : public Engine::Component {
public:
    static constexpr int kExecutionOrder = -200;

    const std::vector<Engine::Ref<Engine::Collider>>& OwnColliders() const { return m_ownColliders; }
    const std::vector<Engine::Ref<Engine::Collider>>& IgnoredColliders() const { return m_ignoredColliders; }

    void SetCollidersIgnoreMatrix(std::span<Engine::Collider* const> colliders, bool resetPrevious);
    void SetCollidersIgnoreMatrix(bool ignore);
    // Against every own collider; the collider is not kept.
    void SetColliderIgnore(Engine::Collider* collider, bool ignore);
    void ResetIgnoreMatrixAndClearColliders();

    void OnCreate() override;

    static void Reflect(Engine::TypeBuilder<CollidersIgnorer>& type);

private:
    // Sets and lists in one: a collider is held once.
    static void AddOnce(std::vector<Engine::Ref<Engine::Collider>>& set, Engine::Collider* collider);

    std::vector<Engine::Ref<Engine::Collider>> m_ownColliders;
    std::vector<Engine::Ref<Engine::Collider>> m_ignoredColliders;
};

} // namespace Game::Scripts::Runtime::Characters
