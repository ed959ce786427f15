/*
 * Registers the test dealer component with the engine's reflection.
 */
#include "PlayerTestSupport.h"

namespace PlayerTests {

ENGINE_REFLECT(TestDealer) {
    type.Name("Tests.PlayerTestDealer").Base<Engine::Component>();
}

} // namespace PlayerTests
