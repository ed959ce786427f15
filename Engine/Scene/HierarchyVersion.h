#pragma once

#include <cstdint>

namespace Engine {

// Bumped whenever an object joins, leaves or moves within a hierarchy, a component is added or
// destroyed, or an object is renamed through a component, so that what was found by path or by
// component (a clip's bones, the layout's walk) can be kept until the next change.
std::uint64_t HierarchyVersion();
void HierarchyChanged();

} // namespace Engine
