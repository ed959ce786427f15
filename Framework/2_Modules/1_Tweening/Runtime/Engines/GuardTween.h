#pragma once

#include <exception>

#include "Engine/Core/Log.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/ITween.h"

namespace Tavrin::Tweening::Runtime {

// A tween whose step throws would throw again on every later step and, as the walk stops there,
// starve every tween behind it; it is stopped instead and the error logged once.
template <typename F>
void GuardTween(ITween& tween, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
        tween.Stop(false);
    }
}

} // namespace Tavrin::Tweening::Runtime
