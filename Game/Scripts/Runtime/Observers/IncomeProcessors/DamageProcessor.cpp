/*
 * Decides which income rules apply to a damage result. Each Resolve here reduces the result to one
 * yes or no, which requires a kill plus a condition on the cause or the victim, and hands it to
 * Overriding. The conditions are not exclusive: a kill by a drone's grenade meets both the grenade
 * rule and the drone rule. The reflection set-up puts the income settings on the common base, so
 * the processors differ only in their conditions and, for the team rule, one extra field.
 */
#include "Game/Scripts/Runtime/Observers/IncomeProcessors/DamageProcessor.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Damage/IDamagable.h"
#include "Game/Scripts/Runtime/Damage/Team.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Weapons/Grenade.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Drone.h"

namespace Game::Scripts::Runtime::Observers::IncomeProcessors {

using ExtendedCharacters::Glider::Grenade;

void GenericIncomeProcessor::Reflect(Engine::TypeBuilder<GenericIncomeProcessor>& type) {
    type.Name("Game.Scripts.Runtime.Observers.IncomeProcessors.GenericIncomeProcessor")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Reflectable>()
        .Field("_income", &GenericIncomeProcessor::_income)
        .Field("_term", &GenericIncomeProcessor::_term);
}
ENGINE_REFLECT_MEMBER(GenericIncomeProcessor);

void DamageProcessor::Reflect(Engine::TypeBuilder<DamageProcessor>& type) {
    type.Name("Game.Scripts.Runtime.Observers.IncomeProcessors.DamageProcessor")
        .Module("Game.Scripts.Runtime")
        .Base<GenericIncomeProcessor>();
}
ENGINE_REFLECT_MEMBER(DamageProcessor);

// Serves processors that sit directly on DamageProcessor and have no fields to register. The
// reflected name is built from the class name through #T, so renaming a class also changes the
// name it is registered under.
#define INCOME_PROCESSOR_REFLECT(T)                                                                          \
    void T::Reflect(Engine::TypeBuilder<T>& type) {                                                          \
        type.Name("Game.Scripts.Runtime.Observers.IncomeProcessors." #T)                                     \
            .Module("Game.Scripts.Runtime")                                                                  \
            .Base<DamageProcessor>();                                                                        \
    }                                                                                                        \
    ENGINE_REFLECT_MEMBER(T)

INCOME_PROCESSOR_REFLECT(RegularDeathProcessor);
INCOME_PROCESSOR_REFLECT(HeadshotDeathProcessor);
INCOME_PROCESSOR_REFLECT(GrenadeKillProcessor);
INCOME_PROCESSOR_REFLECT(DroneDeathProcessor);
#undef INCOME_PROCESSOR_REFLECT

// Written out by hand because the macro has no place for the _targetTeam field.
void TeamDeathProcessor::Reflect(Engine::TypeBuilder<TeamDeathProcessor>& type) {
    type.Name("Game.Scripts.Runtime.Observers.IncomeProcessors.TeamDeathProcessor")
        .Module("Game.Scripts.Runtime")
        .Base<DamageProcessor>()
        .Field("_targetTeam", &TeamDeathProcessor::_targetTeam);
}
ENGINE_REFLECT_MEMBER(TeamDeathProcessor);

DamageProcessor::ResolveResult GrenadeKillProcessor::Resolve(const DamageResult& result) {
    Grenade* grenade = nullptr;
    // Only the success of TryGetAgent matters here; the grenade itself is not used.
    return Overriding(IsKill(result) && result.Damage.TryGetAgent(grenade));
}

DamageProcessor::ResolveResult DroneDeathProcessor::Resolve(const DamageResult& result) {
    Grenade* grenade = nullptr;
    // Looks one step behind the grenade, at whoever dealt its damage. The order of the tests
    // matters, since grenade may be read only after TryGetAgent succeeds. A grenade with no dealer
    // gives a null cast and so does not count.
    const bool byDrone =
        IsKill(result) && result.Damage.TryGetAgent(grenade) &&
        dynamic_cast<Level::InteractiveEnvironment::Drone*>(grenade->Damage().Dealer) != nullptr;
    return Overriding(byDrone);
}

DamageProcessor::ResolveResult TeamDeathProcessor::Resolve(const DamageResult& result) {
    // The victim is read before the kill test, so it needs its own null check.
    const Team* victimTeam = result.Victum ? result.Victum->GetTeam() : nullptr;
    // Teams are compared by address, so _targetTeam has to be the very object the victim returns,
    // not an equal copy. When it is set, a victim without a team never matches.
    return Overriding(IsKill(result) && victimTeam == _targetTeam);
}

} // namespace Game::Scripts::Runtime::Observers::IncomeProcessors
