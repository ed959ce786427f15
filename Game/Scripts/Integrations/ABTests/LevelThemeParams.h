/*
 * Gives typed access to the theme rotation parameters, by positions that must match the
 * descriptor.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Game/Scripts/Integrations/ABTests/ABParams.h"

namespace Game::Scripts::Integrations::NEW {

// How level themes rotate.
class LevelThemeParams : public ABParams {
public:
    LevelThemeParams() = default;
    explicit LevelThemeParams(std::string_view raw) { Parse(raw); }

    std::int32_t ChangeAfter() const { return GetParam<std::int32_t>(0); }
    // Returned by value, so the caller's copy is unaffected by a later parse.
    std::string Group() const { return GetParam<std::string>(1); }

protected:
    SignatureDescriptor CreateSignatureDescriptor() const override;
};

} // namespace Game::Scripts::Integrations::NEW
