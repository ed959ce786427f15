/*
 * Registers the piggy bank interface's five fields for reflection and ties each handle to its
 * member hash.
 */
#include "Game/Data/Models/Building/BuildingPiggyBankModelInterface.h"

namespace Tavrin::MVVM::Runtime {

void BuildingPiggyBankModelInterface::Reflect(Engine::TypeBuilder<BuildingPiggyBankModelInterface>& type) {
    type.Name("Tavrin.MVVM.Runtime.BuildingPiggyBankModelInterface")
        .Module("Tavrin.MVVM.Runtime")
        .Base<DataModelInterface>()
        .Field("_capacity", &BuildingPiggyBankModelInterface::_capacity)
        .Field("_collectedCurrency", &BuildingPiggyBankModelInterface::_collectedCurrency)
        .Field("_fill", &BuildingPiggyBankModelInterface::_fill)
        .Field("_selectionCapacityReward", &BuildingPiggyBankModelInterface::_selectionCapacityReward)
        .Field("_claimCollectedCurrencies", &BuildingPiggyBankModelInterface::_claimCollectedCurrencies);
}
ENGINE_REFLECT_MEMBER(BuildingPiggyBankModelInterface);

// Handle and hash must belong together: three of the handles are integer properties, so a mix-up
// among them would compile unnoticed.
void BuildingPiggyBankModelInterface::CacheMembers() {
    CacheMember(_capacity, CapacityHash);
    CacheMember(_collectedCurrency, CollectedCurrencyHash);
    CacheMember(_fill, FillHash);
    CacheMember(_selectionCapacityReward, SelectionCapacityRewardHash);
    // The one event among the five; the others are properties.
    CacheMember(_claimCollectedCurrencies, ClaimCollectedCurrenciesHash);
}

} // namespace Tavrin::MVVM::Runtime
