#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Game/Scripts/Integrations/ABTests/ABParams.h"

namespace Game::Scripts::Integrations::NEW {

// Interstitial rules shared by every placement.
class AdsGlobalParams : public ABParams {
public:
    // A placement entry that allows every placement.
    static constexpr std::string_view AnyPlacement = "*";

    AdsGlobalParams() = default;
    explicit AdsGlobalParams(std::string_view raw) { Parse(raw); }

    std::int32_t MinInterLevel() const { return GetParam<std::int32_t>(0); }
    float InterCooldown() const { return GetParam<float>(1); }

    // Placements are separated by "|" inside their token.
    bool HasPlacement(std::string_view placement) const;

protected:
    SignatureDescriptor CreateSignatureDescriptor() const override;
};

} // namespace Game::Scripts::Integrations::NEW
