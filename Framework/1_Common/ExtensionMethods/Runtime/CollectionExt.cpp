/*
 * Keeps the choice of default generator in one place, outside the templates.
 */
#include "Framework/1_Common/ExtensionMethods/Runtime/CollectionExt.h"

namespace Tavrin::Core::Runtime {

RandomGenerator& CollectionExt::SharedRandom() {
    return RandomGenerator::Shared();
}

} // namespace Tavrin::Core::Runtime
