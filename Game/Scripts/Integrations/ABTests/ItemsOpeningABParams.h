/*
 * Gives typed access to the item opening parameters. Each getter names an index and a type, and
 * both must agree with the entry at that position in CreateSignatureDescriptor.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Game/Scripts/Integrations/ABTests/ABParams.h"

namespace Game::Scripts::Integrations::NEW {

// Tuning of the item opening progress and its offer.
class ItemsOpeningABParams : public ABParams {
public:
    ItemsOpeningABParams() = default;
    explicit ItemsOpeningABParams(std::string_view raw) { Parse(raw); }

    float AddToItemOpeningProgress() const { return GetParam<float>(0); }
    std::int32_t FreeTries() const { return GetParam<std::int32_t>(1); }

protected:
    SignatureDescriptor CreateSignatureDescriptor() const override;
};

} // namespace Game::Scripts::Integrations::NEW
