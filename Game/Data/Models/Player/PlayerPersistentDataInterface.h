/*
 * Holds eight integer properties behind accessors that return them by mutable reference, so
 * callers work on the stored property itself and not on a copy. Constructing with a model caches
 * the fields under their hashes; the default constructor leaves that step out. No method here
 * links the values: moving a level amount into its total, or clearing it for the next level, is up
 * to the callers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Framework/0_Core/Types/Runtime/GUIDField.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Presets/DataModelInterface.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Tavrin::MVVM::Runtime {

// The player's currencies and counters: what the current level earned (Level*) and the totals (All*),
// skip tickets for rewarded ads and gems.
class PlayerPersistentDataInterface final : public DataModelInterface {
public:
    static constexpr const char* SourceGUID = "c3cf4a78-2b11-4af5-b644-b4942f3defde";
    // The hash comes from the identifier string, not from the field name, so renaming a field
    // keeps its hash while editing the string gives a new key to cache it under.
    static constexpr std::int32_t LevelMoneyHash =
        Core::Runtime::GUIDField::StringToHash("2b8557bb-8709-4f0d-b0ae-0fe8b338d174");
    static constexpr std::int32_t AllMoneyHash =
        Core::Runtime::GUIDField::StringToHash("075caf86-1d8a-4130-a692-3ff83c137cc4");
    static constexpr std::int32_t LevelHammersHash =
        Core::Runtime::GUIDField::StringToHash("1fc3dd70-9c8c-4586-9c65-6fba0c89197e");
    static constexpr std::int32_t LevelKeysHash =
        Core::Runtime::GUIDField::StringToHash("e5d20b2b-c2ab-42ad-82e5-3d3c787b52c3");
    static constexpr std::int32_t AllKeysHash =
        Core::Runtime::GUIDField::StringToHash("f220d3cc-cd46-454e-9e17-6a46c7599854");
    static constexpr std::int32_t AllHammersHash =
        Core::Runtime::GUIDField::StringToHash("527cd038-1258-4ae5-bac1-8506f17318af");
    static constexpr std::int32_t SkipRVHash =
        Core::Runtime::GUIDField::StringToHash("b70b63ba-c090-4ca8-853e-0e29fc29d701");
    static constexpr std::int32_t GemsHash =
        Core::Runtime::GUIDField::StringToHash("0dff029c-07ea-4bc7-b79f-c7d2f379064f");

    PlayerPersistentDataInterface() = default;
    // The override is called here and not from the base constructor, because virtual calls made
    // while the base is being built do not reach this class.
    explicit PlayerPersistentDataInterface(DataModel* model) : DataModelInterface(model) { CacheMembers(); }

    Property<std::int32_t>& LevelMoney() { return _levelMoney; }
    Property<std::int32_t>& AllMoney() { return _allMoney; }
    Property<std::int32_t>& LevelHammers() { return _levelHammers; }
    Property<std::int32_t>& LevelKeys() { return _levelKeys; }
    Property<std::int32_t>& AllKeys() { return _allKeys; }
    Property<std::int32_t>& AllHammers() { return _allHammers; }
    Property<std::int32_t>& SkipRV() { return _skipRV; }
    Property<std::int32_t>& Gems() { return _gems; }

    static void Reflect(Engine::TypeBuilder<PlayerPersistentDataInterface>& type);

protected:
    std::string GetSourceGUID() const override { return SourceGUID; }
    void CacheMembers() override;

private:
    Property<std::int32_t> _levelMoney;
    Property<std::int32_t> _allMoney;
    Property<std::int32_t> _levelHammers;
    Property<std::int32_t> _levelKeys;
    Property<std::int32_t> _allKeys;
    Property<std::int32_t> _allHammers;
    Property<std::int32_t> _skipRV;
    Property<std::int32_t> _gems;
};

} // namespace Tavrin::MVVM::Runtime
