/*
 * Tests and edits single bits of a layer mask, working on unsigned values and returning to int at
 * the end.
 */
#include "Framework/1_Common/ExtensionMethods/Runtime/LayerMaskExt.h"

#include <cmath>
#include <cstdint>

namespace Tavrin::Core::Runtime {

namespace {
// Checked before every Bit call, as shifting by a negative count or by 32 and more is undefined.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}
std::uint32_t Bit(int layer) {
    return std::uint32_t{1} << layer;
}
int AsMask(std::uint32_t bits) {
    return static_cast<int>(bits);
}
} // namespace

bool LayerMaskExt::ContainsLayer(int mask, int layer) {
    return ValidLayer(layer) && (static_cast<std::uint32_t>(mask) & Bit(layer)) != 0;
}

int LayerMaskExt::AddLayer(int mask, int layer) {
    return ValidLayer(layer) ? AsMask(static_cast<std::uint32_t>(mask) | Bit(layer)) : mask;
}

int LayerMaskExt::RemoveLayer(int mask, int layer) {
    return ValidLayer(layer) ? AsMask(static_cast<std::uint32_t>(mask) & ~Bit(layer)) : mask;
}

int LayerMaskExt::ToggleLayer(int mask, int layer) {
    return ValidLayer(layer) ? AsMask(static_cast<std::uint32_t>(mask) ^ Bit(layer)) : mask;
}

int LayerMaskExt::GetSingleLayer(int mask) {
    if (mask == 0) {
        return -1;
    }
    // The logarithm of a negative number would be NaN.
    if (mask < 0) {
        return 31;
    }
    const double value = static_cast<float>(mask);
    // Rounding to float before truncating keeps a quotient just under a whole number from losing a
    // layer.
    return static_cast<int>(static_cast<float>(std::log(value) / std::log(2.0)));
}

} // namespace Tavrin::Core::Runtime
