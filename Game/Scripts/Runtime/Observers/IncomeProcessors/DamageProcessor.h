#pragma once

#include "Game/Scripts/Runtime/Damage/DamageResult.h"
#include "Game/Scripts/Runtime/Observers/IncomeProcessors/GenericIncomeProcessor.h"

namespace Game::Scripts::Runtime {
class Team;
}

namespace Game::Scripts::Runtime::Observers::IncomeProcessors {

// A link of the chain every hit goes through: it decides whether the hit pays its income.
class DamageProcessor : public GenericIncomeProcessor {
public:
    struct ResolveResult {
        bool Successful = false;
        bool DropResolvingChain = false;
        DamageProcessor* Processor = nullptr;
        // The popups of the hit so far collapse into this one's (when the observer collapses).
        bool OverridePopupChain = false;

        ResolveResult() = default;
        ResolveResult(bool dropResolvingChain, bool successful, DamageProcessor* processor)
            : Successful(successful), DropResolvingChain(dropResolvingChain), Processor(processor) {}
    };

    void Init() override {}
    void Destroy() override {}
    virtual ResolveResult Resolve(const DamageResult& result) = 0;
    bool TriggerPopup() const { return true; }

    static void Reflect(Engine::TypeBuilder<DamageProcessor>& type);

protected:
    // Every processor pays for an accepted hit that killed, and then asks more of it.
    static bool IsKill(const DamageResult& result) { return result.Successful && result.CauseOfDeath; }
    ResolveResult Overriding(bool successful) {
        ResolveResult r(false, successful, this);
        r.OverridePopupChain = true;
        return r;
    }
};

// Any kill.
class RegularDeathProcessor final : public DamageProcessor {
public:
    ResolveResult Resolve(const DamageResult& result) override { return {false, IsKill(result), this}; }
    static void Reflect(Engine::TypeBuilder<RegularDeathProcessor>& type);
};

// A kill by a critical (head) hit.
class HeadshotDeathProcessor final : public DamageProcessor {
public:
    ResolveResult Resolve(const DamageResult& result) override {
        return Overriding(IsKill(result) && result.Damage.IsCritical);
    }
    static void Reflect(Engine::TypeBuilder<HeadshotDeathProcessor>& type);
};

// A kill by a grenade.
class GrenadeKillProcessor final : public DamageProcessor {
public:
    ResolveResult Resolve(const DamageResult& result) override;
    static void Reflect(Engine::TypeBuilder<GrenadeKillProcessor>& type);
};

// A kill by a drone's grenade.
class DroneDeathProcessor final : public DamageProcessor {
public:
    ResolveResult Resolve(const DamageResult& result) override;
    static void Reflect(Engine::TypeBuilder<DroneDeathProcessor>& type);
};

// A kill of a victim of one team; a victim without team matches only an unset team.
class TeamDeathProcessor final : public DamageProcessor {
public:
    ResolveResult Resolve(const DamageResult& result) override;
    void SetTargetTeam(Team* team) { _targetTeam = team; }
    static void Reflect(Engine::TypeBuilder<TeamDeathProcessor>& type);

private:
    Team* _targetTeam = nullptr;
};

} // namespace Game::Scripts::Runtime::Observers::IncomeProcessors
