#pragma once

#include "Framework/2_Modules/1_Tweening/Runtime/Engines/UpdateType.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"

namespace Tavrin::Tweening::Runtime {

struct BaseTweenData;

// A scoped builder: the caller adds modules and callbacks through the handle inside the scope, and
// the tween is pushed when the scope ends.
//
//   {
//       TweenHandle tween;
//       TweenConstructor scope(0.3f, tween);
//       tween.AddModule(...).SetEase(...);
//   } // pushed here
class TweenConstructor {
public:
    TweenConstructor(const BaseTweenData& data, TweenHandle& tween,
                     UpdateType updateType = UpdateType::Update);
    TweenConstructor(float duration, TweenHandle& tween, UpdateType updateType = UpdateType::Update);
    TweenConstructor(float duration, float delay, TweenHandle& tween,
                     UpdateType updateType = UpdateType::Update);
    // Wraps a tween made elsewhere.
    TweenConstructor(UpdateType updateType, const TweenHandle& in, TweenHandle& out);
    TweenConstructor(const TweenConstructor&) = delete;
    TweenConstructor& operator=(const TweenConstructor&) = delete;
    ~TweenConstructor();

    // Pushes the tween into the engine of the update type; later calls do nothing.
    void Dispose();

private:
    TweenHandle _tweenHandle;
    UpdateType _typeUpdate;
    bool m_disposed = false;
};

} // namespace Tavrin::Tweening::Runtime
