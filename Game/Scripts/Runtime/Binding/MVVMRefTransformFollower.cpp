/*
 * Copies the target's world position in the late update; rotation and scale stay the object's own.
 */
#include "Game/Scripts/Runtime/Binding/MVVMRefTransformFollower.h"

#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Runtime {

void MVVMRefTransformFollower::Reflect(Engine::TypeBuilder<MVVMRefTransformFollower>& type) {
    type.Name("Game.Scripts.Runtime.MVVMRefTransformFollower")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_target", &MVVMRefTransformFollower::_target);
}
ENGINE_REFLECT_MEMBER(MVVMRefTransformFollower);

void MVVMRefTransformFollower::OnLateUpdate() {
    // Resolved anew each frame, so a changed target is followed from the next late update, with a
    // jump and no smoothing.
    if (Engine::Component* target = _target.Reference()) {
        GetTransform().SetPosition(target->GetTransform().Position());
    }
}

} // namespace Game::Scripts::Runtime
