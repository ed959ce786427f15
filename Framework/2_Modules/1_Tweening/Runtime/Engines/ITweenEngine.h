#pragma once

#include <memory>

#include "Framework/2_Modules/1_Tweening/Runtime/Engines/UpdateType.h"

namespace Tavrin::Tweening::Runtime {

class ITween;

// Advances the tweens pushed into it. Tweens come in through ITween::Push, never directly.
class ITweenEngine {
public:
    virtual ~ITweenEngine() = default;
    virtual UpdateType updateType() const = 0;
    virtual int RunningCount() const = 0;
    virtual int MaxCount() const = 0;
    virtual void Init(int capacity) = 0;
    virtual void Push(std::shared_ptr<ITween> tween) = 0;
    virtual void StopAll(bool invokeCallbacks) = 0;
};

} // namespace Tavrin::Tweening::Runtime
