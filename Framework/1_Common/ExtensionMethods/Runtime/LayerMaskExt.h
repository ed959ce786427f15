#pragma once

namespace Tavrin::Core::Runtime {

// Layer masks as 32-bit integers, one bit per layer 0..31. A layer outside that range is in no
// mask and changes none.
struct LayerMaskExt {
    static bool ContainsLayer(int mask, int layer);
    static int AddLayer(int mask, int layer);
    static int RemoveLayer(int mask, int layer);
    static int ToggleLayer(int mask, int layer);
    // The layer of a one-bit mask: log2 of the mask rounded to single precision and truncated (a
    // mask of several bits can round up: 2^24 − 1 gives 24). Mask 0 gives −1; a negative mask has
    // bit 31 as its highest and gives 31.
    static int GetSingleLayer(int mask);
};

} // namespace Tavrin::Core::Runtime
