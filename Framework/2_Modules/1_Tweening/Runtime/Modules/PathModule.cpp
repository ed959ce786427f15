/*
 * Places a transform at the path point for the tween's progress, and turns it to the path's
 * direction if asked. Get supplies the path and the flag, while the target arrives separately
 * through SetTarget or the blackboard binding declared in Reflect. No start value is captured, so
 * each step depends on nothing but the progress and the current path.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/PathModule.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModuleAttributes.h"

namespace Tavrin::Tweening::Runtime {

void PathModule::Reflect(Engine::TypeBuilder<PathModule>& type) {
    using namespace TweenModuleTags;
    type.Name("Tavrin.Tweening.Runtime.PathModule")
        .Module("Tavrin.Tweening.Runtime")
        .Base<ITweenModule>()
        .Field("_alignToDirection", &PathModule::_alignToDirection)
        .Field("_target", &PathModule::_target)
        .Tag(Make(BindBlackboardField, "transformTarget"))
        .Field("_path", &PathModule::_path)
        .Tag(Make(BindBlackboardField, "path"));
}
ENGINE_REFLECT_MEMBER(PathModule);

PathModule* PathModule::Get(Engine::CatmullRomPath* path, bool alignToDirection) {
    PathModule* module = GetInstance();
    module->_path.Reset(path);
    module->_alignToDirection = alignToDirection;
    return module;
}

void PathModule::OnUpdate(float tweenProgress) {
    Engine::Transform* target = _target.Get();
    const Engine::CatmullRomPath* path = _path.Get();
    // Either reference may be empty, and then the step does nothing.
    if (!target || !path) {
        return;
    }
    // World space is asked for because SetPosition below takes a world position. The progress goes
    // in unclamped, so an overshooting easing can pass values outside 0..1.
    const Engine::PathPoint point = path->GetPoint(tweenProgress, Engine::Space::World);
    target->SetPosition(point.position);
    // Without the flag the target's rotation is left alone, free for another module to drive.
    if (_alignToDirection) {
        target->SetRotation(Engine::LookRotation(point.direction));
    }
}

void PathModule::CopyValuesTo(PathModule& to) const {
    to._path = _path;
    to._alignToDirection = _alignToDirection;
}

} // namespace Tavrin::Tweening::Runtime
