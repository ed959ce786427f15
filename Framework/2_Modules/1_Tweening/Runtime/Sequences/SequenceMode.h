#pragma once

namespace Tavrin::Tweening::Runtime {

enum class SequenceMode : int {
    Sequential = 0, // members play one after another
    Parallel = 1,   // members play at once until the longest has finished
};

} // namespace Tavrin::Tweening::Runtime
