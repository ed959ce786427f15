#include "Game/Scripts/Runtime/RandomSelectExt.h"

namespace Game::Scripts::Runtime {

Tavrin::Core::Runtime::RandomGenerator& RandomSelectExt::Generator() {
    static Tavrin::Core::Runtime::RandomGenerator generator;
    return generator;
}

} // namespace Game::Scripts::Runtime
