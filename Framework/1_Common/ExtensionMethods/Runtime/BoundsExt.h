#pragma once

#include "Engine/Core/Math.h"

namespace Tavrin::Core::Runtime {

struct BoundsExt {
    // Both corners of other lie in box, borders included.
    static bool Encapsulates(const Engine::Bounds& box, const Engine::Bounds& other) {
        return box.Contains(other.min()) && box.Contains(other.max());
    }
};

} // namespace Tavrin::Core::Runtime
