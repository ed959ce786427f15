/*
 * Decides who counts as an ally and how strongly one team hits another. The serialized lists are
 * turned into id-keyed lookups by OnAfterDeserialize, and queries read only those lookups, so a
 * list replaced through a setter takes effect once that method has run again. Alliance is read
 * from the victim's team, the multiplier from the attacker's.
 */
#include "Game/Scripts/Runtime/Damage/Team.h"

#include <cmath>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime {

ENGINE_REFLECT(Team::DamageMultiplier) {
    type.Name("Game.Scripts.Runtime.Team.DamageMultiplier")
        .Field("TargetTeam", &Team::DamageMultiplier::TargetTeam)
        .Field("Mutliplier", &Team::DamageMultiplier::Mutliplier);
}

void Team::Reflect(Engine::TypeBuilder<Team>& type) {
    type.Name("Game.Scripts.Runtime.Team")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Asset>()
        .Field("_allies", &Team::_allies)
        .Field("_multipliers", &Team::_multipliers);
}
ENGINE_REFLECT_MEMBER(Team);

Team* Team::Default() {
    static Engine::Ref<Team> shared;
    if (!shared) {
        shared.Reset(Engine::Runtime::Current().Assets().Create<Team>("Default Team"));
    }
    return shared.Get();
}

std::uint64_t Team::Key(const Team* team) {
    const Engine::ObjectId id = team->Id();
    // Generation goes in the high half and index in the low half: generation 2, index 5 gives
    // 0x0000000200000005. Widening before the shift keeps the generation's bits.
    return (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
}

bool Team::IsAlly(const Team* team) const {
    return team && m_allySet.contains(Key(team));
}

bool Team::TryGetMultiplier(const Team* team, DamageMultiplier& multiplier) const {
    if (team) {
        auto it = m_multiplierMap.find(Key(team));
        if (it != m_multiplierMap.end()) {
            multiplier = it->second;
            return true;
        }
    }
    // A miss also overwrites the caller's variable, with a null target and a multiplier of 1.
    multiplier = {};
    return false;
}

bool Team::IsNullOrAlly(const Team* attackingTeam, const Team* victumTeam) {
    if (!attackingTeam || !victumTeam) {
        return true;
    }
    // Alliance can be one-sided: if A lists B but B does not list A, B's hit on A is an ally's and
    // A's hit on B is not.
    return victumTeam->IsAlly(attackingTeam);
}

float Team::ApplyMultipliers(const Team* attackingTeam, const Team* victumTeam, float damageAmount) {
    // A NaN amount would poison the victim's health, and 0 x infinity would be one.
    if (std::isnan(damageAmount)) {
        return 0;
    }
    DamageMultiplier multiplier;
    if (!attackingTeam || !victumTeam || !attackingTeam->TryGetMultiplier(victumTeam, multiplier)) {
        return damageAmount;
    }
    // Handled before multiplying, so 0 times infinity never arises.
    if (multiplier.Mutliplier == 0 || damageAmount == 0) {
        return 0;
    }
    const float dealt = multiplier.Mutliplier * damageAmount;
    // With NaN amounts and zeros gone, only a NaN multiplier can still produce NaN here.
    return std::isnan(dealt) ? 0.0f : dealt;
}

void Team::OnAfterDeserialize() {
    m_allySet.clear();
    for (const Team* ally : _allies) {
        if (ally) {
            m_allySet.insert(Key(ally));
        }
    }
    m_multiplierMap.clear();
    for (const DamageMultiplier& entry : _multipliers) {
        if (!entry.TargetTeam) {
            Engine::Log::Error(
                fmt::format("Team \"{0}\": a damage multiplier without a target team is skipped", Name()));
            continue;
        }
        // emplace keeps the existing entry, so with multipliers 2 and then 3 for one team, 2 stays
        // in force.
        if (!m_multiplierMap.emplace(Key(entry.TargetTeam), entry).second) {
            Engine::Log::Error(
                fmt::format("Team \"{0}\": a second damage multiplier for team \"{1}\" is skipped", Name(),
                            entry.TargetTeam->Name()));
        }
    }
}

} // namespace Game::Scripts::Runtime
