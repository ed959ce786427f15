#pragma once

#include <vector>

#include "Engine/Core/Runtime.h"

namespace Engine {

class Animator;
class RigBuilder;

// Steps the enabled animators after the frame's update (those animating with physics in each physics
// step), then evaluates the rigs on the new poses.
class AnimatorSystem : public EngineSystem {
public:
    void OnPhysicsStep() override;
    void OnAfterUpdate() override;

    void Register(Animator* a);
    void Unregister(Animator* a);
    void Register(RigBuilder* r);
    void Unregister(RigBuilder* r);

private:
    std::vector<Animator*> m_animators;
    std::vector<RigBuilder*> m_rigs;
};

} // namespace Engine
