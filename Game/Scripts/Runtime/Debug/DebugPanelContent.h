#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/OptionsProvider.h"
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"
#include "Game/Scripts/Runtime/Debug/CurrencyEntry.h"

namespace Tavrin::SceneManagement::Runtime {
class SceneHandle;
class WorldGraphManager;
} // namespace Tavrin::SceneManagement::Runtime

namespace Game::Scripts::Runtime::Items {
class Item;
class ItemsSave;
} // namespace Game::Scripts::Runtime::Items

namespace Game::Scripts::Runtime {

// The game's "Options" tab: level, player, item and currency cheats for developers.
class DebugPanelContent : public Tavrin::Core::Runtime::Debugging::OptionsProvider {
public:
    // A currency row and the balance its buttons change.
    struct CurrencyRow {
        Engine::Document::VisualElement* row = nullptr;
        Tavrin::MVVM::Runtime::Property<int>* balance = nullptr;
        std::string member;
    };

    static void Reflect(Engine::TypeBuilder<DebugPanelContent>& type);

    DebugPanelContent();
    ~DebugPanelContent() override;

    // Clears the active section at once: the level starts first if it has not, hostages go free,
    // enemies die and the next transition is immediate; with all, every following section too.
    void SkipPlatform(bool skipAllPlatforms);
    static void KillMobs();
    static void SaveHostages();
    template <typename Range>
    static void SetItemsOpenedState(Range&& items, bool state) {
        for (Items::Item* item : items) {
            SetItemOpenedState(*item, state);
        }
    }
    // A row: the balance's member name, then one button per entry.
    CurrencyRow CreateCurrencyEntry(ContentProvider& provider, Tavrin::MVVM::Runtime::Property<int>& balance,
                                    std::span<const CurrencyEntry> entries);

    const std::vector<CurrencyRow>& CurrencyRows() const { return _currencyRows; }
    Engine::Document::Toggle* InvincibleToggle() const { return _invincibleToggle.get(); }
    bool LevelStarted() const { return _levelStarted; }
    bool SkippingAllPlatforms() const { return _skipAllPlatforms; }

    // Authoring.
    Tavrin::MVVM::Runtime::GameEventsInterface& GameEvents() { return _gameEvents; }
    void SetItemsSave(Items::ItemsSave* save) { _itemsSave = save; }
    Tavrin::MVVM::Runtime::Property<int>& AllMoney() { return _allMoney; }
    Tavrin::MVVM::Runtime::Property<int>& Keys() { return _keys; }
    Tavrin::MVVM::Runtime::Property<int>& AllGems() { return _allGems; }
    Tavrin::MVVM::Runtime::Property<int>& Hammers() { return _hammers; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void PopulateContent() override;

private:
    static void SetItemOpenedState(Items::Item& item, bool state);
    static void KillPlayer();
    static void RemovePlayerRopes();
    void OnInvincibleChanged(bool previous, bool value);
    void OnTransitionEnded();
    void OnBeforeLevelLoad(Tavrin::SceneManagement::Runtime::WorldGraphManager*,
                           Tavrin::SceneManagement::Runtime::SceneHandle*);
    void OnLevelStarted() { _levelStarted = true; }

    Tavrin::MVVM::Runtime::GameEventsInterface _gameEvents;
    Items::ItemsSave* _itemsSave = nullptr;
    Tavrin::MVVM::Runtime::Property<int> _allMoney;
    Tavrin::MVVM::Runtime::Property<int> _keys;
    Tavrin::MVVM::Runtime::Property<int> _allGems;
    Tavrin::MVVM::Runtime::Property<int> _hammers;

    std::shared_ptr<Engine::Document::Toggle> _invincibleToggle;
    bool _levelStarted = false;
    bool _skipAllPlatforms = false;
    bool _levelStartSubscribed = false;
    std::vector<CurrencyRow> _currencyRows;
};

} // namespace Game::Scripts::Runtime
