/*
 * Describes the three integer parameters of the ad feature text; their order matters, since
 * StartLevel, LevelStep and FreeTries read them by index 0, 1 and 2.
 */
#include "Game/Scripts/Integrations/ABTests/AdFeatureParams.h"

namespace Game::Scripts::Integrations::NEW {

SignatureDescriptor AdFeatureParams::CreateSignatureDescriptor() const {
    return SignatureDescriptor({
        {"Start level", "First level of the feature; negative switches it off", typeid(std::int32_t)},
        {"Level step", "Levels between two levels with the feature", typeid(std::int32_t)},
        {"Free tries", "Uses before the feature asks for a rewarded ad", typeid(std::int32_t)},
    });
}

} // namespace Game::Scripts::Integrations::NEW
