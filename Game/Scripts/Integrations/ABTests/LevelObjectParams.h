/*
 * Gives typed access to the level object parameters and combines the first two into a check for a
 * given level.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Game/Scripts/Integrations/ABTests/ABParams.h"

namespace Game::Scripts::Integrations::NEW {

// Which levels show a remotely switched level object.
class LevelObjectParams : public ABParams {
public:
    LevelObjectParams() = default;
    // Parses in this constructor's body, where virtual calls already resolve to this class's
    // signature.
    explicit LevelObjectParams(std::string_view raw) { Parse(raw); }

    std::int32_t StartLevel() const { return GetParam<std::int32_t>(0); }
    std::int32_t LevelStep() const { return GetParam<std::int32_t>(1); }
    bool IsDisableSpecialGroup() const { return GetParam<bool>(2); }

    // The special group flag plays no part in this result; callers read it separately.
    bool ValidateByLevel(std::int32_t level) const { return IsLevelActive(StartLevel(), LevelStep(), level); }

protected:
    SignatureDescriptor CreateSignatureDescriptor() const override;
};

} // namespace Game::Scripts::Integrations::NEW
