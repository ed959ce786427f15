#pragma once

namespace Tavrin::Core::Runtime::Debugging {

// How a group of controls is laid out and framed; flags.
enum class GroupOptions { None = 0, Horizontal = 1, Vertical = 2, Expandable = 4, Borderless = 8 };

constexpr GroupOptions operator|(GroupOptions a, GroupOptions b) {
    return static_cast<GroupOptions>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(GroupOptions options, GroupOptions flag) {
    return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}

} // namespace Tavrin::Core::Runtime::Debugging
