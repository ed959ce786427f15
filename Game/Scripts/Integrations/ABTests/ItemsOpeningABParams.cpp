/*
 * Describes the two item opening parameters, a float at index 0 and an integer at index 1, as the
 * getters read them.
 */
#include "Game/Scripts/Integrations/ABTests/ItemsOpeningABParams.h"

namespace Game::Scripts::Integrations::NEW {

SignatureDescriptor ItemsOpeningABParams::CreateSignatureDescriptor() const {
    return SignatureDescriptor({
        {"Add to item opening progress", "Progress added to the item being opened", typeid(float)},
        {"Free tries", "Free tries of the opened-item offer", typeid(std::int32_t)},
    });
}

} // namespace Game::Scripts::Integrations::NEW
