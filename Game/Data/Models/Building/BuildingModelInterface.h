/*
 * Gives code typed access to the building model's members, without looking them up by name at the
 * place of use. Each member has three parts here: a hash computed from its GUID, a private handle,
 * and an accessor returning that handle by reference. Constructing the interface with a model runs
 * CacheMembers, which joins hashes and handles. The class computes no building values itself; it
 * is a set of typed handles over data kept elsewhere.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Framework/0_Core/Types/Runtime/GUIDField.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Presets/DataModelInterface.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Tavrin::MVVM::Runtime {

// The houses built step by step with hammers.
class BuildingModelInterface final : public DataModelInterface {
public:
    // Identifies the model as a whole, while the hashes below identify its single members;
    // GetSourceGUID() returns it.
    static constexpr const char* SourceGUID = "0fe761c2-551c-4893-bd0e-12a131c6fd8b";
    // This and the constants after it are computed at compile time from the GUID text. The text is
    // the member's identity: changing one character changes what the handle is looked up by, while
    // renaming the constant has no such effect.
    static constexpr std::int32_t AvailableBuildCountHash =
        Core::Runtime::GUIDField::StringToHash("79582792-96b0-4b0d-90c0-7e5b88b63680");
    static constexpr std::int32_t OpenedBuildsCountHash =
        Core::Runtime::GUIDField::StringToHash("0ccc9887-9681-4a6f-9b68-e0d8fae82ecd");
    static constexpr std::int32_t CurrentBuildNumberHash =
        Core::Runtime::GUIDField::StringToHash("bd36f0a1-eed8-41d8-856c-0c52870e1994");
    static constexpr std::int32_t MaxEnteredBuildHash =
        Core::Runtime::GUIDField::StringToHash("95db434e-929b-4fca-9baf-9c0efe374044");
    static constexpr std::int32_t BuildingStateHash =
        Core::Runtime::GUIDField::StringToHash("813e6b4f-80d5-4aae-883e-5d31a6bbc174");
    static constexpr std::int32_t RequestedHouseResourcesHash =
        Core::Runtime::GUIDField::StringToHash("d78bafe3-e88d-42b0-9d3c-79614e70b557");
    static constexpr std::int32_t InvestedHouseResourcesHash =
        Core::Runtime::GUIDField::StringToHash("ba9f6b6c-06eb-40d1-b539-046217dbf3a5");
    static constexpr std::int32_t LeftHouseResourcesHash =
        Core::Runtime::GUIDField::StringToHash("0abe7715-182d-465e-99e3-d94f66336278");
    static constexpr std::int32_t BuildingProgressHash =
        Core::Runtime::GUIDField::StringToHash("b9b8c8cb-5030-44c2-8f80-9c3a4308c39a");
    static constexpr std::int32_t BuildingAttractionPointHash =
        Core::Runtime::GUIDField::StringToHash("016deedb-2679-48a7-87ec-f6e1de41b100");
    static constexpr std::int32_t BuildingNameHash =
        Core::Runtime::GUIDField::StringToHash("ba216f75-ac43-4417-91fb-f9b4a58fc8ae");
    static constexpr std::int32_t IsCompleteAnimationHash =
        Core::Runtime::GUIDField::StringToHash("df1149a1-11de-441d-a264-6f860e014ccb");
    static constexpr std::int32_t OnBuildingHash =
        Core::Runtime::GUIDField::StringToHash("480b4d05-9d11-45f4-bd6e-03ff1bf626dc");
    static constexpr std::int32_t OnBuiltHash =
        Core::Runtime::GUIDField::StringToHash("e52fb103-1052-45a0-9c5e-69712b9071eb");
    static constexpr std::int32_t SelectPreviousHouseHash =
        Core::Runtime::GUIDField::StringToHash("467bf0e5-f97a-4dae-8ea2-4c4a68d8c70c");
    static constexpr std::int32_t SelectNextHouseHash =
        Core::Runtime::GUIDField::StringToHash("8d0618a5-6d72-4b77-a026-70b8c21ff9f3");
    static constexpr std::int32_t OnNewLocationUnlockedHash =
        Core::Runtime::GUIDField::StringToHash("2ffb79f5-bff5-4d31-abc1-5fb751a2396b");
    static constexpr std::int32_t AddHammersRewardedHash =
        Core::Runtime::GUIDField::StringToHash("2fdd18ec-8c8d-4997-b1c1-73a295339872");
    static constexpr std::int32_t EntryPriceHash =
        Core::Runtime::GUIDField::StringToHash("d88f1f28-0e0f-4db8-bbda-d05b52173b6a");

    // Leaves the handles default-constructed, as CacheMembers is not run here. Reflection can fill
    // the fields of an object made this way.
    BuildingModelInterface() = default;
    // CacheMembers is called in this body and not left to the base constructor, because a virtual
    // call made during base construction cannot reach this class's override. By now the handles
    // below are constructed and can be passed on.
    explicit BuildingModelInterface(DataModel* model) : DataModelInterface(model) { CacheMembers(); }

    // The accessors return the handle itself, not the value behind it. The reference is valid as
    // long as this interface object lives, so it must not be kept beyond that.
    Property<std::int32_t>& AvailableBuildCount() { return _availableBuildCount; }
    Property<std::int32_t>& OpenedBuildsCount() { return _openedBuildsCount; }
    Property<std::int32_t>& CurrentBuildNumber() { return _currentBuildNumber; }
    Property<std::int32_t>& MaxEnteredBuild() { return _maxEnteredBuild; }
    Property<bool>& BuildingState() { return _buildingState; }
    Property<std::int32_t>& RequestedHouseResources() { return _requestedHouseResources; }
    Property<std::int32_t>& InvestedHouseResources() { return _investedHouseResources; }
    Property<std::int32_t>& LeftHouseResources() { return _leftHouseResources; }
    Property<float>& BuildingProgress() { return _buildingProgress; }
    Property<Engine::Ref<Engine::Component>>& BuildingAttractionPoint() { return _buildingAttractionPoint; }
    Property<NullableString>& BuildingName() { return _buildingName; }
    Property<bool>& IsCompleteAnimation() { return _isCompleteAnimation; }
    Event<>& OnBuilding() { return _onBuilding; }
    Event<>& OnBuilt() { return _onBuilt; }
    Event<>& SelectPreviousHouse() { return _selectPreviousHouse; }
    Event<>& SelectNextHouse() { return _selectNextHouse; }
    Event<>& OnNewLocationUnlocked() { return _onNewLocationUnlocked; }
    Property<std::int32_t>& AddHammersRewarded() { return _addHammersRewarded; }
    Property<std::int32_t>& EntryPrice() { return _entryPrice; }

    static void Reflect(Engine::TypeBuilder<BuildingModelInterface>& type);

protected:
    // Builds a new string from the literal at each call.
    std::string GetSourceGUID() const override { return SourceGUID; }
    // Must cover each handle declared below; one left out keeps its default-constructed state even
    // when a model is given.
    void CacheMembers() override;

private:
    Property<std::int32_t> _availableBuildCount;
    Property<std::int32_t> _openedBuildsCount;
    Property<std::int32_t> _currentBuildNumber;
    Property<std::int32_t> _maxEnteredBuild;
    // A plain on/off value despite its name; more than two states would need another type here and
    // in the accessor.
    Property<bool> _buildingState;
    Property<std::int32_t> _requestedHouseResources;
    Property<std::int32_t> _investedHouseResources;
    // A member of its own: nothing in this class derives it from the requested and invested
    // amounts or keeps the three in agreement.
    Property<std::int32_t> _leftHouseResources;
    // No range is enforced here, so code reading it must not take one from this class.
    Property<float> _buildingProgress;
    Property<Engine::Ref<Engine::Component>> _buildingAttractionPoint;
    // May hold no text at all, which is different from holding an empty one.
    Property<NullableString> _buildingName;
    Property<bool> _isCompleteAnimation;
    // The events carry no arguments; a listener that needs details reads them from the properties.
    Event<> _onBuilding;
    Event<> _onBuilt;
    Event<> _selectPreviousHouse;
    Event<> _selectNextHouse;
    Event<> _onNewLocationUnlocked;
    // An integer property, though it follows the events and is named like an action.
    Property<std::int32_t> _addHammersRewarded;
    Property<std::int32_t> _entryPrice;
};

} // namespace Tavrin::MVVM::Runtime
