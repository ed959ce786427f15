#pragma once

#include <cstdint>

namespace Engine {

// Bumped whenever an object joins, leaves or moves within a hierarchy, or is renamed through a
// component, so that what was found by path (a clip's bones) can be kept until the next change.
std::uint64_t HierarchyVersion();
void HierarchyChanged();

} // namespace Engine
