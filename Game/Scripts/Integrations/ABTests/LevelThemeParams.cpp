/*
 * Describes the theme parameters, an integer at index 0 and a text at index 1, matching
 * ChangeAfter and Group.
 */
#include "Game/Scripts/Integrations/ABTests/LevelThemeParams.h"

namespace Game::Scripts::Integrations::NEW {

SignatureDescriptor LevelThemeParams::CreateSignatureDescriptor() const {
    return SignatureDescriptor({
        {"Change after", "Levels between two theme changes", typeid(std::int32_t)},
        {"Group", "Name of the theme group", typeid(std::string)},
    });
}

} // namespace Game::Scripts::Integrations::NEW
