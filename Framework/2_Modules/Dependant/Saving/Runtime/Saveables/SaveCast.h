#pragma once

#include <typeindex>

namespace Tavrin::Saving::Runtime {

// The invalid-cast error for a saved value of another type than the one asked for.
[[noreturn]] void ThrowInvalidCast(std::type_index from, std::type_index to);

} // namespace Tavrin::Saving::Runtime
