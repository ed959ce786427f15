/*
 * Numbers the widget choices in the order of the dropdown.
 */
#pragma once

namespace Tavrin::Core::Runtime::Debugging {

enum class FpsWidgetType { Disable = 0, Minimalistic = 1, Extended = 2 };

} // namespace Tavrin::Core::Runtime::Debugging
