#include "Game/Scripts/Runtime/Debug/CurrencyEntry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Game/Scripts/Runtime/Debug/DebugTexts.h"

namespace Game::Scripts::Runtime {

CurrencyEntry::CurrencyEntry(int amount)
    : Name(amount > 0 ? DebugTexts::PlusSign + std::to_string(amount) : std::to_string(amount)),
      Amount(amount) {}

int CurrencyEntry::Target(int balance) const {
    if (SetValue) {
        return Amount;
    }
    // Summed wide: a press on a balance near the top saturates instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{balance} + Amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Game::Scripts::Runtime
