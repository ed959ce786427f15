#pragma once

#include <stdexcept>
#include <type_traits>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/RandomGenerator.h"

namespace Tavrin::Core::Runtime {

struct RandomExt {
    // min + uniform[0, 1) × (max − min).
    static float NextFloat(RandomGenerator& random, float min, float max) {
        return min + static_cast<float>(random.NextDouble()) * (max - min);
    }
    // A non-negative 31-bit draw above 2^30 − 1.
    static bool NextBool(RandomGenerator& random) { return random.Next() > (1 << 30) - 1; }
    // One of the enumeration's registered values, by a uniform index into its value list.
    template <typename E>
    static E NextEnum(RandomGenerator& random) {
        static_assert(std::is_enum_v<E>, "NextEnum takes an enumeration");
        const auto& values = Engine::TypeOf<E>().EnumValues();
        if (values.empty()) {
            throw Engine::InvalidOperationError("The enumeration has no registered values");
        }
        return static_cast<E>(
            values[static_cast<std::size_t>(random.Next(static_cast<int>(values.size())))].value);
    }
};

} // namespace Tavrin::Core::Runtime
