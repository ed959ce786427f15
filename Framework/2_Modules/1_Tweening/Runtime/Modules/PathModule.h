#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Curves/CatmullRomPath.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModule.h"

namespace Tavrin::Tweening::Runtime {

// Moves a transform along a path by the tween's progress, optionally turning it along the path.
// The target comes from a blackboard binding; without one there is nothing to move.
class PathModule final : public TweenModule<PathModule> {
public:
    static PathModule* Get(Engine::CatmullRomPath* path, bool alignToDirection);

    bool RelativeValues() const override { return false; }
    void OnUpdate(float tweenProgress) override;
    // The bound target is not part of the copied values, so it is dropped here: a module reused
    // from the pool must not move the last user's object.
    void Dispose() override {
        _target.Reset();
        TweenModule::Dispose();
    }

    void SetTarget(Engine::Transform* target) { _target.Reset(target); }
    Engine::Transform* Target() const { return _target.Get(); }
    Engine::CatmullRomPath* Path() const { return _path.Get(); }
    bool AlignToDirection() const { return _alignToDirection; }

    static void Reflect(Engine::TypeBuilder<PathModule>& type);

protected:
    void Activate() override {}
    void CopyValuesTo(PathModule& to) const override;

private:
    bool _alignToDirection = false;
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::CatmullRomPath> _path;
};

} // namespace Tavrin::Tweening::Runtime
