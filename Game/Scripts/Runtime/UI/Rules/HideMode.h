#pragma once

#include <cstdint>

namespace Game::Scripts::Runtime::UI {

// How a rule shows and hides its targets.
enum class HideMode : std::int32_t { CanvasGroup = 0, SetActive = 1 };

// How the element states of a constructor add up to its result.
enum class ProcessorModifier : std::int32_t { All = 0, Any = 1, Nothing = 2 };

// value (op) target; a number outside the listed ones compares false.
enum class CompareOperation : std::int32_t {
    Higher = 0,
    Lower = 1,
    Equals = 2,
    HigherEquals = 3,
    LowerEquals = 4
};

// Inline: a rule compares on every change it hears.
inline bool Compare(CompareOperation operation, int value, int target) {
    switch (operation) {
    case CompareOperation::Higher:
        return value > target;
    case CompareOperation::Lower:
        return value < target;
    case CompareOperation::Equals:
        return value == target;
    case CompareOperation::HigherEquals:
        return value >= target;
    case CompareOperation::LowerEquals:
        return value <= target;
    }
    return false;
}

} // namespace Game::Scripts::Runtime::UI
