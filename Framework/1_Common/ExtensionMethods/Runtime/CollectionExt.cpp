#include "Framework/1_Common/ExtensionMethods/Runtime/CollectionExt.h"

namespace Tavrin::Core::Runtime {

RandomGenerator& CollectionExt::SharedRandom() {
    static RandomGenerator random;
    return random;
}

} // namespace Tavrin::Core::Runtime
