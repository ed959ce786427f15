/*
 * Describes the level object parameters, two integers followed by a flag, in the index order that
 * the getters and ValidateByLevel rely on.
 */
#include "Game/Scripts/Integrations/ABTests/LevelObjectParams.h"

namespace Game::Scripts::Integrations::NEW {

SignatureDescriptor LevelObjectParams::CreateSignatureDescriptor() const {
    return SignatureDescriptor({
        {"Start level", "First level of the feature; negative switches it off", typeid(std::int32_t)},
        {"Level step", "Levels between two levels with the feature", typeid(std::int32_t)},
        {"Disable special group", "Whether the special object group is left out", typeid(bool)},
    });
}

} // namespace Game::Scripts::Integrations::NEW
