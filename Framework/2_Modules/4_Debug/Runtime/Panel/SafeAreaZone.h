#pragma once

namespace Tavrin::Core::Runtime::Debugging {

// The two spacers that keep the panel out of the screen's unsafe edges.
enum class SafeAreaZone { Top = 0, Bottom = 1 };

} // namespace Tavrin::Core::Runtime::Debugging
