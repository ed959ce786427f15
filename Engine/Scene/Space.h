#pragma once

namespace Engine {

// Which coordinates a position or rotation is given in.
enum class Space : int {
    World = 0,
    // The object's own (local) coordinates, relative to its parent.
    Self = 1,
};

} // namespace Engine
