/*
 * Describes the interstitial parameters and searches the placement list held in the third one. The
 * getters and HasPlacement read by index, so the order and types of the descriptor must match
 * them.
 */
#include "Game/Scripts/Integrations/ABTests/AdsGlobalParams.h"

namespace Game::Scripts::Integrations::NEW {

SignatureDescriptor AdsGlobalParams::CreateSignatureDescriptor() const {
    return SignatureDescriptor({
        {"Min inter level", "First level at which interstitials may show", typeid(std::int32_t)},
        {"Inter cooldown", "Seconds between two interstitials", typeid(float)},
        {"Placements", "Interstitial placements separated by |, * for all", typeid(std::string)},
    });
}

// Entries are compared whole and exactly: "menu|level_end" yields "menu" and "level_end", so
// asking for "level" returns false.
bool AdsGlobalParams::HasPlacement(std::string_view placement) const {
    const std::string list = GetParam<std::string>(2);
    const std::string_view view(list);
    std::size_t start = 0;
    while (start <= view.size()) {
        std::size_t end = view.find('|', start);
        if (end == std::string_view::npos) {
            end = view.size();
        }
        const std::string_view entry = view.substr(start, end - start);
        // An empty entry, as left by a trailing separator, never matches, so an empty list allows
        // no placement.
        if (!entry.empty() && (entry == AnyPlacement || entry == placement)) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace Game::Scripts::Integrations::NEW
