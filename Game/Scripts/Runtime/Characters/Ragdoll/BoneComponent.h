#pragma once

#include <vector>

#include "Engine/Physics/PhysicsCallbacks.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/Bone.h"
#include "Game/Scripts/Runtime/Damage/IDamagable.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgentProvider.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Characters {
class RigController;
}

namespace Game::Scripts::Runtime::Characters::Ragdoll {

class BoneComponent;

// What the character's damageable module hears of the rope ends tied to its bones.
class IBoneRopesListener {
public:
    virtual ~IBoneRopesListener() = default;
    virtual void RegisterRope(Game::Scripts::Runtime::Rope* rope, BoneComponent* boneComponent,
                              const Game::Scripts::Runtime::Weapons::ConnectedPoint& point,
                              bool isNewConnection) = 0;
    virtual void UnregisterRope(Game::Scripts::Runtime::Rope* rope, BoneComponent* boneComponent,
                                const Game::Scripts::Runtime::Weapons::ConnectedPoint& point) = 0;
};

// One breakable bone of a physics rig: how hits reach its character. Once its joint breaks (or it
// hangs below a bone that broke) it no longer leads to the character.
class BoneComponent : public Engine::Component,
                      public Engine::PhysicsCallbacks,
                      public Game::Scripts::Runtime::IDamagableProvider,
                      public Game::Scripts::Runtime::IRopeAgent,
                      public Game::Scripts::Runtime::IRopeAgentProvider,
                      public Game::Scripts::Runtime::IRopeCharacterProvider {
public:
    using BoneBreakCallback = Tavrin::Core::Runtime::MulticastEvent<BoneComponent*, float>;
    using CollisionCallback = Tavrin::Core::Runtime::MulticastEvent<BoneComponent*, const Engine::Collision&>;

    // Adds a bone component to the bone's object (or takes the one there) for the rig.
    static BoneComponent* AttachToBone(Characters::RigController* rig, const Characters::Bone& bone);

    const Characters::Bone& Bone() const { return m_bone; }
    Characters::RigController* RigController() const;
    // Null once this bone or one above it broke.
    Game::Scripts::Runtime::IDamagable* GetDamagableCharacter() const;
    Game::Scripts::Runtime::IDamagable* GetDamagable() override { return GetDamagableCharacter(); }

    bool Breaked() const { return m_breaked; }
    bool IsChanBroken() const { return m_chainBroken; }
    int ConnectedRopes() const { return m_connectedRopes; }

    // Rope agent: ends tied to this bone reach the character while the bone hangs on the body.
    Game::Scripts::Runtime::ConnectionConfig ConnectionConfig() const override { return {false, 0.25f, 0}; }
    Game::Scripts::Runtime::IRopeAgent* GetRopetAgent() override { return this; }
    Engine::Ref<::Character> GetRopeCharacter() const override;
    void RegisterRope(Game::Scripts::Runtime::Rope* rope,
                      const Game::Scripts::Runtime::Connection& connection,
                      const Game::Scripts::Runtime::Weapons::ConnectedPoint& point,
                      bool isNewConnection) override;
    void UnregisterRope(Game::Scripts::Runtime::Rope* rope,
                        const Game::Scripts::Runtime::Connection& connection,
                        const Game::Scripts::Runtime::Weapons::ConnectedPoint& point) override;

    // Tears the bone off now; nothing when it is broken already.
    void ForceBreak(float breakForce);
    void MarkBrokenChain() { m_chainBroken = true; }

    BoneBreakCallback BoneBreaked;
    CollisionCallback CollisionStay;
    CollisionCallback CollisionExit;

    void OnCollisionStay(const Engine::Collision& collision) override {
        CollisionStay.Raise(this, collision);
    }
    void OnCollisionExit(const Engine::Collision& collision) override {
        CollisionExit.Raise(this, collision);
    }
    void OnJointBreak(Engine::Joint& joint, float breakForce) override;

    static void Reflect(Engine::TypeBuilder<BoneComponent>& type);

private:
    void Break(float breakForce);

    Characters::Bone m_bone;
    Engine::Ref<Characters::RigController> m_rig;
    Engine::Ref<Engine::Component> m_characterComponent;
    Game::Scripts::Runtime::IDamagable* m_character = nullptr;
    Engine::Ref<::Character> m_owner;
    // Ropes whose end the character heard of, so it also hears when they are untied (even after a
    // break); compared by address only.
    std::vector<const Game::Scripts::Runtime::Rope*> m_forwarded;
    bool m_breaked = false;
    bool m_chainBroken = false;
    int m_connectedRopes = 0;
};

} // namespace Game::Scripts::Runtime::Characters::Ragdoll
