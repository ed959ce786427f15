/*
 * Hands out the shared generator by reference, so each pick advances its common state.
 */
#include "Game/Scripts/Runtime/RandomSelectExt.h"

namespace Game::Scripts::Runtime {

Tavrin::Core::Runtime::RandomGenerator& RandomSelectExt::Generator() {
    return Tavrin::Core::Runtime::RandomGenerator::Shared();
}

} // namespace Game::Scripts::Runtime
