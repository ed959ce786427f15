#pragma once

namespace Tavrin::Tweening::Runtime {

// Which engine advances a tween.
enum class UpdateType : int {
    Update = 0,      // every frame
    FixedUpdate = 1, // every physics step
    LateUpdate = 2,  // late in every frame
    Segmented = 3,   // one segment of tweens per frame
};

inline constexpr int UpdateTypeCount = 4;

const char* ToString(UpdateType type);

} // namespace Tavrin::Tweening::Runtime
