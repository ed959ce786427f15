/*
 * Offers typed handles to the piggy bank model's four properties and one event. Passing a model to
 * the constructor runs CacheMembers, which looks up each handle by its GUID hash; the accessors
 * then return the handles by reference.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Framework/0_Core/Types/Runtime/GUIDField.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Presets/DataModelInterface.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Tavrin::MVVM::Runtime {

// The building piggy bank that fills over time.
class BuildingPiggyBankModelInterface final : public DataModelInterface {
public:
    static constexpr const char* SourceGUID = "a0928d6f-fd86-42e5-b349-2bf51b9c9cb4";
    // Computed at compile time from the member's GUID, which must stay equal to the one the model
    // uses.
    static constexpr std::int32_t CapacityHash =
        Core::Runtime::GUIDField::StringToHash("d387f65f-00aa-4de4-aa5b-e8b7109df847");
    static constexpr std::int32_t CollectedCurrencyHash =
        Core::Runtime::GUIDField::StringToHash("62ebabc6-f919-437f-88ff-8c87e6dc2972");
    static constexpr std::int32_t FillHash =
        Core::Runtime::GUIDField::StringToHash("eb546e71-5411-401f-8c92-00b90d107622");
    static constexpr std::int32_t SelectionCapacityRewardHash =
        Core::Runtime::GUIDField::StringToHash("492aa915-892c-41d6-a939-f85049568bbd");
    static constexpr std::int32_t ClaimCollectedCurrenciesHash =
        Core::Runtime::GUIDField::StringToHash("67cdb974-438c-4796-a0db-06aaca485857");

    BuildingPiggyBankModelInterface() = default;
    // The class is final, so the virtual call in this body runs exactly the override declared
    // below.
    explicit BuildingPiggyBankModelInterface(DataModel* model) : DataModelInterface(model) { CacheMembers(); }

    Property<std::int32_t>& Capacity() { return _capacity; }
    Property<std::int32_t>& CollectedCurrency() { return _collectedCurrency; }
    Property<float>& Fill() { return _fill; }
    Property<std::int32_t>& SelectionCapacityReward() { return _selectionCapacityReward; }
    Event<>& ClaimCollectedCurrencies() { return _claimCollectedCurrencies; }

    static void Reflect(Engine::TypeBuilder<BuildingPiggyBankModelInterface>& type);

protected:
    std::string GetSourceGUID() const override { return SourceGUID; }
    void CacheMembers() override;

private:
    Property<std::int32_t> _capacity;
    Property<std::int32_t> _collectedCurrency;
    // Held separately from capacity and collected amount; this class neither computes it from them
    // nor limits its range.
    Property<float> _fill;
    Property<std::int32_t> _selectionCapacityReward;
    // Carries no amount; that has to be read from the properties.
    Event<> _claimCollectedCurrencies;
};

} // namespace Tavrin::MVVM::Runtime
