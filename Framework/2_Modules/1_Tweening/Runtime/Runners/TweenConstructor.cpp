/*
 * Creates or adopts a tween, gives the caller a handle to it and pushes it once, either on an
 * explicit Dispose or when the scope ends.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenConstructor.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/BaseTweenData.h"

namespace Tavrin::Tweening::Runtime {

TweenConstructor::TweenConstructor(const BaseTweenData& data, TweenHandle& tween, UpdateType updateType)
    : _tweenHandle(Tween::Create(data)), _typeUpdate(updateType) {
    // The caller's handle is filled while the scope opens, so modules can be added before the
    // push; whatever it held before is overwritten.
    tween = _tweenHandle;
}

TweenConstructor::TweenConstructor(float duration, TweenHandle& tween, UpdateType updateType)
    : _tweenHandle(Tween::Create(duration)), _typeUpdate(updateType) {
    tween = _tweenHandle;
}

TweenConstructor::TweenConstructor(float duration, float delay, TweenHandle& tween, UpdateType updateType)
    : _tweenHandle(Tween::Create(duration, delay)), _typeUpdate(updateType) {
    tween = _tweenHandle;
}

TweenConstructor::TweenConstructor(UpdateType updateType, const TweenHandle& in, TweenHandle& out)
    : _tweenHandle(in), _typeUpdate(updateType) {
    out = _tweenHandle;
}

TweenConstructor::~TweenConstructor() {
    // The end of a scope must not throw; a failed push (one already pushed) is logged instead.
    try {
        Dispose();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    }
}

void TweenConstructor::Dispose() {
    if (m_disposed) {
        return;
    }
    // Set before the push: if Push throws from an explicit Dispose, the exception reaches the
    // caller and the destructor does not push a second time.
    m_disposed = true;
    _tweenHandle.Push(_typeUpdate);
}

} // namespace Tavrin::Tweening::Runtime
