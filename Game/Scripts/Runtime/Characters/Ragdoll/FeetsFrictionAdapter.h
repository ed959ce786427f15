#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/Bone.h"

namespace Engine {
class PhysicMaterial;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Characters {
class RigController;
}

namespace Game::Scripts::Runtime::Characters::Ragdoll {

// Gives the planted foot of the walk cycle a grippy material and the swinging one a slippery one;
// called by the walk clips' events on the animation rig.
class FeetsFrictionAdapter : public Engine::Component, public Engine::IAnimationEventListener {
public:
    struct Settings {
        Engine::PhysicMaterial* ActiveFeetMaterial = nullptr;
        Engine::PhysicMaterial* InactiveFeetMaterial = nullptr;
    };

    static FeetsFrictionAdapter* CreateOrGet(Engine::SceneObject* animationRigRoot,
                                             Characters::RigController* physicsRig, const Settings& settings);

    void SetLeftLegActive();
    void SetRightLegActive();

    bool OnAnimationEvent(const Engine::AnimationEvent& e) override;

    static void Reflect(Engine::TypeBuilder<FeetsFrictionAdapter>& type);

private:
    void Init();
    void Apply(bool leftActive);
    void ApplyFoot(const Characters::Bone& foot, Engine::HumanBone id, Engine::PhysicMaterial* material);

    Settings _settings;
    Engine::Ref<Characters::RigController> m_physicsRig;
    Characters::Bone m_leftFoot;
    Characters::Bone m_rightFoot;
};

} // namespace Game::Scripts::Runtime::Characters::Ragdoll
