/*
 * Registers the fields of the building model's interface for reflection and ties each of its
 * handles to the hash that identifies its model member. The two lists serve different ends:
 * reflection goes by field name, caching by hash. A handle added to the class needs an entry in
 * both, plus a hash constant in the header.
 */
#include "Game/Data/Models/Building/BuildingModelInterface.h"

namespace Tavrin::MVVM::Runtime {

// The names are plain string literals, so renaming a C++ member does not change the name it is
// registered under. The pointer beside each name fixes the field's type, which keeps properties
// and events in one list without further marking.
void BuildingModelInterface::Reflect(Engine::TypeBuilder<BuildingModelInterface>& type) {
    type.Name("Tavrin.MVVM.Runtime.BuildingModelInterface")
        .Module("Tavrin.MVVM.Runtime")
        .Base<DataModelInterface>()
        .Field("_availableBuildCount", &BuildingModelInterface::_availableBuildCount)
        .Field("_openedBuildsCount", &BuildingModelInterface::_openedBuildsCount)
        .Field("_currentBuildNumber", &BuildingModelInterface::_currentBuildNumber)
        .Field("_maxEnteredBuild", &BuildingModelInterface::_maxEnteredBuild)
        .Field("_buildingState", &BuildingModelInterface::_buildingState)
        .Field("_requestedHouseResources", &BuildingModelInterface::_requestedHouseResources)
        .Field("_investedHouseResources", &BuildingModelInterface::_investedHouseResources)
        .Field("_leftHouseResources", &BuildingModelInterface::_leftHouseResources)
        .Field("_buildingProgress", &BuildingModelInterface::_buildingProgress)
        .Field("_buildingAttractionPoint", &BuildingModelInterface::_buildingAttractionPoint)
        .Field("_buildingName", &BuildingModelInterface::_buildingName)
        .Field("_isCompleteAnimation", &BuildingModelInterface::_isCompleteAnimation)
        .Field("_onBuilding", &BuildingModelInterface::_onBuilding)
        .Field("_onBuilt", &BuildingModelInterface::_onBuilt)
        .Field("_selectPreviousHouse", &BuildingModelInterface::_selectPreviousHouse)
        .Field("_selectNextHouse", &BuildingModelInterface::_selectNextHouse)
        .Field("_onNewLocationUnlocked", &BuildingModelInterface::_onNewLocationUnlocked)
        .Field("_addHammersRewarded", &BuildingModelInterface::_addHammersRewarded)
        .Field("_entryPrice", &BuildingModelInterface::_entryPrice);
}
ENGINE_REFLECT_MEMBER(BuildingModelInterface);

// Runs from the constructor that takes a model. All the hashes are of the same integer type, so
// swapping two of them between handles of one type still compiles; the pairing by name is what
// keeps, say, _openedBuildsCount from being looked up as _currentBuildNumber.
void BuildingModelInterface::CacheMembers() {
    CacheMember(_availableBuildCount, AvailableBuildCountHash);
    CacheMember(_openedBuildsCount, OpenedBuildsCountHash);
    CacheMember(_currentBuildNumber, CurrentBuildNumberHash);
    CacheMember(_maxEnteredBuild, MaxEnteredBuildHash);
    CacheMember(_buildingState, BuildingStateHash);
    CacheMember(_requestedHouseResources, RequestedHouseResourcesHash);
    CacheMember(_investedHouseResources, InvestedHouseResourcesHash);
    CacheMember(_leftHouseResources, LeftHouseResourcesHash);
    CacheMember(_buildingProgress, BuildingProgressHash);
    CacheMember(_buildingAttractionPoint, BuildingAttractionPointHash);
    CacheMember(_buildingName, BuildingNameHash);
    CacheMember(_isCompleteAnimation, IsCompleteAnimationHash);
    // The five handles from here to _onNewLocationUnlocked are events, not properties; CacheMember
    // is called the same way for both.
    CacheMember(_onBuilding, OnBuildingHash);
    CacheMember(_onBuilt, OnBuiltHash);
    CacheMember(_selectPreviousHouse, SelectPreviousHouseHash);
    CacheMember(_selectNextHouse, SelectNextHouseHash);
    CacheMember(_onNewLocationUnlocked, OnNewLocationUnlockedHash);
    CacheMember(_addHammersRewarded, AddHammersRewardedHash);
    CacheMember(_entryPrice, EntryPriceHash);
}

} // namespace Tavrin::MVVM::Runtime
