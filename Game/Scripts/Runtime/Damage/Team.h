#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Asset.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime {

// Whom a hit may hurt and by how much: a team lists its allies and the multipliers it applies when it
// hits another team. Teams compare by identity.
class Team : public Engine::Asset {
public:
    struct DamageMultiplier {
        Team* TargetTeam = nullptr;
        float Mutliplier = 1;
        static DamageMultiplier Default() { return {nullptr, 2}; }
    };

    // Shared team made on first use, and made again once the previous one was destroyed.
    static Team* Default();

    bool IsAlly(const Team* team) const;
    bool TryGetMultiplier(const Team* team, DamageMultiplier& multiplier) const;
    // True when either team is null or the victim's team lists the attacker as an ally.
    static bool IsNullOrAlly(const Team* attackingTeam, const Team* victumTeam);
    // The amount times the attacker's multiplier for the victim's team, if it has one. Never NaN: a
    // multiplier of 0 deals 0 even to infinite damage, and a NaN amount deals 0.
    static float ApplyMultipliers(const Team* attackingTeam, const Team* victumTeam, float damageAmount);

    const std::vector<Team*>& Allies() const { return _allies; }
    void SetAllies(std::vector<Team*> allies) { _allies = std::move(allies); }
    const std::vector<DamageMultiplier>& Multipliers() const { return _multipliers; }
    void SetMultipliers(std::vector<DamageMultiplier> multipliers) { _multipliers = std::move(multipliers); }

    // Rebuilds the lookups from the lists; the engine calls it after the asset was read.
    void OnAfterDeserialize();
    void OnAssetEnable() override { OnAfterDeserialize(); }

    static void Reflect(Engine::TypeBuilder<Team>& type);

private:
    static std::uint64_t Key(const Team* team);

    std::vector<Team*> _allies;
    std::vector<DamageMultiplier> _multipliers;
    // Keyed by object id, so a destroyed team never matches one made later at the same address.
    std::unordered_set<std::uint64_t> m_allySet;
    std::unordered_map<std::uint64_t, DamageMultiplier> m_multiplierMap;
};

} // namespace Game::Scripts::Runtime
