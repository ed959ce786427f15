#pragma once

#include <string>
#include <vector>

#include "Engine/Physics/Physics.h"
#include "Game/Scripts/Runtime/Characters/HumanoidSupport.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/BoneComponent.h"

namespace CharacterTests {

// The character's damageable side as the bones see it: records hits and rope ends that reach it.
class VictimProbe : public Engine::Component,
                    public Game::Scripts::Runtime::IDamagable,
                    public Game::Scripts::Runtime::Characters::Ragdoll::IBoneRopesListener {
public:
    // Holds a plus entry for each rope tied and a minus entry for each untied, in call order, so
    // one comparison checks the whole history.
    std::vector<std::string> ropes;
    bool Dead() const override { return false; }
    Game::Scripts::Runtime::Team* GetTeam() const override { return nullptr; }
    Engine::Vector3 GetDamagablePosition() const override { return Engine::Vector3(0); }
    Game::Scripts::Runtime::DamageResult TakeDamage(const Game::Scripts::Runtime::Damage& d) override {
        // Each hit succeeds and names the probe as its victim; nothing about it is stored.
        return Game::Scripts::Runtime::DamageResult::Success(d, false, this);
    }
    void RegisterRope(Game::Scripts::Runtime::Rope*,
                      Game::Scripts::Runtime::Characters::Ragdoll::BoneComponent* bone,
                      const Game::Scripts::Runtime::Weapons::ConnectedPoint&, bool) override {
        // Only the bone is read and it must not be null. The rope itself is ignored.
        ropes.push_back("+" + std::string(Engine::HumanBoneName(bone->Bone().BoneType)));
    }
    void UnregisterRope(Game::Scripts::Runtime::Rope*,
                        Game::Scripts::Runtime::Characters::Ragdoll::BoneComponent* bone,
                        const Game::Scripts::Runtime::Weapons::ConnectedPoint&) override {
        ropes.push_back("-" + std::string(Engine::HumanBoneName(bone->Bone().BoneType)));
    }
};

// Humanoids on a floor.
class RagdollTest : public HumanoidTest {
protected:
    RagdollTest() {
        floor = Engine::SceneObject::Create("floor");
        // The box is one unit thick and centred at -0.5, so its top lies at y = 0 and a bone's
        // height reads directly as its distance from the ground.
        floor->GetTransform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
    }
    // Kept so that a test can take the ground away.
    Engine::SceneObject* floor = nullptr;

    // A humanoid whose bones lead to a probe on its root (added before it wakes up).
    Engine::SceneObject* SpawnProbed(VictimProbe*& probe, Engine::Vector3 at = Engine::Vector3(0)) {
        auto* holder = Engine::SceneObject::Create("holder");
        // While the holder is inactive the instance does not wake, so it can be placed and given
        // its probe first.
        holder->SetActive(false);
        auto* prefab = runtime.Assets().Find<Engine::Prefab>("humanoid");
        Engine::SceneObject* o = runtime.Instantiate(*prefab, holder);
        o->GetTransform().SetPosition(at);
        probe = o->AddComponent<VictimProbe>();
        // Waking happens here, with the probe already in place.
        holder->SetActive(true);
        return o;
    }
    static Game::Scripts::Runtime::Characters::ActiveRagdoll* RagdollOf(Engine::SceneObject* o) {
        return o->GetComponent<Character>()->Ragdoll();
    }
    static Game::Scripts::Runtime::Characters::Ragdoll::BoneComponent*
    BoneOf(Game::Scripts::Runtime::Characters::ActiveRagdoll* r, Engine::HumanBone b) {
        // Stays null when the rig no longer holds the bone, so a test must fetch a component
        // before tearing if it needs it afterwards.
        Game::Scripts::Runtime::Characters::Ragdoll::BoneComponent* c = nullptr;
        r->PhysicsRig()->TryGetBoneComponent(b, c);
        return c;
    }
    static Engine::Vector3 BonePosition(Game::Scripts::Runtime::Characters::ActiveRagdoll* r,
                                        Engine::HumanBone b) {
        // World position on the physics rig. The bone is used without a check, so it must still be
        // mapped.
        return r->PhysicsRig()->FindBone(b)->Transform->Position();
    }
};

} // namespace CharacterTests
