#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Game/Scripts/Integrations/ABTests/ABParams.h"

namespace Game::Scripts::Integrations::NEW {

// Tuning of a feature offered for rewarded ads: where it starts, how often, free uses first.
class AdFeatureParams : public ABParams {
public:
    AdFeatureParams() = default;
    explicit AdFeatureParams(std::string_view raw) { Parse(raw); }

    std::int32_t StartLevel() const { return GetParam<std::int32_t>(0); }
    std::int32_t LevelStep() const { return GetParam<std::int32_t>(1); }
    std::int32_t FreeTries() const { return GetParam<std::int32_t>(2); }

    bool AdFeatureActive(std::int32_t level) const { return IsLevelActive(StartLevel(), LevelStep(), level); }

protected:
    SignatureDescriptor CreateSignatureDescriptor() const override;
};

} // namespace Game::Scripts::Integrations::NEW
