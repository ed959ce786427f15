#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/PhysicsCallbacks.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgentProvider.h"

namespace Engine {
class Collider;
class MeshCollider;
class MeshFilter;
class Rigidbody;
class SceneObject;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// A crate built of fragments (its child bodies) that sheds the one nearest a hard hit. Its collider
// is one mesh made of the fragments still attached, rebuilt after each loss.
class Box : public Engine::Component,
            public Engine::PhysicsCallbacks,
            public ILevelActor,
            public IRopeAgentProvider,
            public IRopeAgent {
public:
    // One piece of a box; kinematic and without collision until it is knocked off.
    class Fragment : public Engine::Component {
    public:
        Engine::Rigidbody* Rigidbody() const;
        Engine::Collider* Collider() const;
        Engine::MeshFilter* MeshFilter() const;
        bool Detached() const { return m_detached; }

        void OnCreate() override;
        void OnDestroy() override;

        static void Reflect(Engine::TypeBuilder<Fragment>& type);

    private:
        friend class Box;
        bool m_detached = false;
        Tavrin::Tweening::Runtime::TweenHandle m_tween;
    };

    // Seconds a box keeps its detached fragments in play after its section is switched off.
    static constexpr float DeactivationDelay = 5;
    // The names of what boxes make at run time.
    static constexpr const char* CollisionMeshName = "box_collision_mesh";
    static constexpr const char* FragmentsRootName = "box_fragments";

    // Held weakly: a fragment destroyed with its scene reads as null.
    const std::vector<Engine::Ref<Fragment>>& AttachedFragments() const { return m_attached; }
    const std::vector<Engine::Ref<Fragment>>& DetachedFragments() const { return m_detached; }
    Engine::MeshCollider* MeshCollider() const { return m_collider.Get(); }
    const Engine::Mesh* CollisionMesh() const { return m_mesh.get(); }
    bool Invincible() const { return m_invincible; }
    // The root every box parents its detached fragments to; none before the first detach.
    static Engine::SceneObject* FragmentsRoot();

    // Whether a hit of this speed at `now` may break a fragment off, by the rules in their order.
    bool CanBreak(float hitSpeed, double now) const;
    // The attached fragment nearest to a world point (the first of equals); none when none is left.
    Fragment* NearestFragment(Engine::Vector3 worldPoint) const;
    // Knocks a fragment off; false for one already off or not of this box.
    bool Detach(Fragment* fragment);

    void OnCreate() override;
    void OnStart() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void OnSectionEnter(LevelSection&) override {}
    void OnSectionExit(LevelSection&) override {}
    void OnActorActivated() override {}
    void OnActorDeactivated() override;

    IRopeAgent* GetRopetAgent() override { return this; }
    Runtime::ConnectionConfig ConnectionConfig() const override { return {true, 0.5f, 0}; }
    void RegisterRope(Rope*, const Connection&, const Weapons::ConnectedPoint&, bool) override {}
    void UnregisterRope(Rope*, const Connection&, const Weapons::ConnectedPoint&) override {}

    static void Reflect(Engine::TypeBuilder<Box>& type);

private:
    void RebuildCollisionMesh();
    Engine::Routine EndInvincibility();
    Engine::Routine DeactivateLater();

    Tavrin::MVVM::Runtime::ValueProvider<bool> _destructible{true};
    /// Metres per second of the hit, relative to the box.
    float _minBreakVelocity = 3;
    float _dynamicColliderScale = 0.95f;
    /// Seconds.
    float _startInvinciblityTime = 1;
    /// Seconds.
    float _invincibilityBetweenFragments = 0.2f;
    /// Seconds, random between x and y.
    Engine::Vector2 _fragmentLifetime{1.5f, 2};
    /// Seconds.
    float _fragmentRemoveDuration = 0.5f;

    Engine::Ref<Engine::MeshCollider> m_collider;
    Engine::Ref<Engine::Rigidbody> m_rigidbody;
    std::vector<Engine::Ref<Fragment>> m_attached;
    std::vector<Engine::Ref<Fragment>> m_detached;
    std::unique_ptr<Engine::Mesh> m_mesh;
    bool m_invincible = false;
    double m_lastBreakTime = std::numeric_limits<float>::lowest();
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
