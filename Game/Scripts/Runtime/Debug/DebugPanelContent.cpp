/*
 * Builds the main debug tab and carries out its buttons: level changes, skipping platforms,
 * killing, opening items and editing currencies. PopulateContent creates the controls, whose
 * handlers act on the active section, the player or the bound balances at the time of the press.
 * Between OnEnable and OnDisable the panel also listens to game events, which keep the
 * invincibility toggle current, drive the skipping of all platforms from one section to the next,
 * and reset the skip state before a level loads.
 */
#include "Game/Scripts/Runtime/Debug/DebugPanelContent.h"

#include <limits>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/MVVMExtensions.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/GroupOptions.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerWeaponController.h"
#include "Game/Scripts/Runtime/Damage/DefaultDamageDealer.h"
#include "Game/Scripts/Runtime/Debug/DebugTexts.h"
#include "Game/Scripts/Runtime/Items/Item.h"
#include "Game/Scripts/Runtime/Items/Saves/ItemsSave.h"
#include "Game/Scripts/Runtime/Items/Saves/SavingExtentions.h"
#include "Game/Scripts/Runtime/Level/Actors/Cage.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/SectionsManager.h"

namespace Game::Scripts::Runtime {

using namespace Tavrin::Core::Runtime::Debugging;
using Characters::Player;
using Level::LevelSection;
using Level::SectionsManager;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

void DebugPanelContent::Reflect(Engine::TypeBuilder<DebugPanelContent>& type) {
    type.Name("Game.Scripts.Runtime.DebugPanelContent")
        .Module("Game.Scripts.Runtime")
        .Base<OptionsProvider>()
        .Field("_gameEvents", &DebugPanelContent::_gameEvents)
        .Field("_itemsSave", &DebugPanelContent::_itemsSave)
        .Field("_allMoney", &DebugPanelContent::_allMoney)
        .Field("_keys", &DebugPanelContent::_keys)
        .Field("_allGems", &DebugPanelContent::_allGems)
        .Field("_hammers", &DebugPanelContent::_hammers);
}
ENGINE_REFLECT_MEMBER(DebugPanelContent);

DebugPanelContent::DebugPanelContent() = default;
DebugPanelContent::~DebugPanelContent() = default;

namespace {
constexpr GroupOptions Row = GroupOptions::Horizontal | GroupOptions::Borderless;
constexpr GroupOptions Titled = GroupOptions::Vertical | GroupOptions::Expandable;

// Level changes need a loaded world graph; without one the buttons do nothing.
void IfManager(void (*levelChange)()) {
    if (WorldGraphManager::CurrentManager()) {
        levelChange();
    }
}
} // namespace

// Groups nest: what is added lands in the innermost open group, so each BeginGroup needs its
// EndGroup, or later controls end up inside the wrong row.
void DebugPanelContent::PopulateContent() {
    BeginGroup(Titled, DebugTexts::LevelGroup, false);
    AddButton(DebugTexts::ReloadLevel, [] { IfManager(&WorldGraphManager::TryReloadLevel); });
    BeginGroup(Row, true);
    AddButton(DebugTexts::KillMobs, [] { KillMobs(); });
    AddButton(DebugTexts::SaveHostages, [] { SaveHostages(); });
    EndGroup();
    BeginGroup(Row, true);
    // Skipping changes this panel's flags, hence the captured this; the kill and rescue buttons
    // need no panel state.
    AddButton(DebugTexts::SkipPlatform, [this] { SkipPlatform(false); });
    AddButton(DebugTexts::SkipAllPlatforms, [this] { SkipPlatform(true); });
    EndGroup();
    BeginGroup(Row, true);
    AddButton(DebugTexts::PreviousLevel, [] { IfManager(&WorldGraphManager::TryLoadPreviousLevel); });
    AddLabel(DebugTexts::LevelGroup);
    AddButton(DebugTexts::NextLevel, [] { IfManager(&WorldGraphManager::TryLoadNextLevel); });
    EndGroup();
    EndGroup();

    BeginGroup(Titled, DebugTexts::PlayerGroup, false);
    BeginGroup(Row, true);
    AddButton(DebugTexts::RemoveRopes, [] { RemovePlayerRopes(); });
    EndGroup();
    BeginGroup(Row, true);
    // The value read here is only the starting state. The toggle is kept so that
    // OnInvincibleChanged can update it when the flag changes elsewhere, as it does during
    // KillPlayer.
    _invincibleToggle = AddToggle(DebugTexts::Invincible, Player::Invincible().Value(),
                                  [](bool value) { Player::Invincible().SetValue(value); });
    AddButton(DebugTexts::KillPlayer, [] { KillPlayer(); });
    EndGroup();
    EndGroup();

    BeginGroup(Titled, DebugTexts::ItemsGroup, false);
    AddButton(DebugTexts::OpenAllItems, [this] {
        // Tested at the press rather than while building, so the button exists even with no save
        // bound and then does nothing.
        if (_itemsSave) {
            SetItemsOpenedState(_itemsSave->QueryAllFiltered<Items::Item>(), true);
        }
    });
    AddButton(DebugTexts::CloseAllItems, [this] {
        if (_itemsSave) {
            SetItemsOpenedState(_itemsSave->QueryAllFiltered<Items::Item>(), false);
        }
    });
    EndGroup();

    BeginGroup(Titled, DebugTexts::CurrenciesGroup, false);
    // Bare numbers convert to entries labelled by their amount, such as "+100"; the larger ones
    // bring their own label.
    const CurrencyEntry money[] = {100, {DebugTexts::Money1000, 1000}, {DebugTexts::Money10000, 10000}};
    const CurrencyEntry keys[] = {1, 3, -3};
    const CurrencyEntry gems[] = {100, 500, {DebugTexts::Gems1000, 1000}};
    const CurrencyEntry hammers[] = {100, {DebugTexts::Money1000, 1000}, {DebugTexts::Money10000, 10000}};
    // Dropped first so that filling the tab again does not leave rows of the previous controls in
    // the list.
    _currencyRows.clear();
    _currencyRows.push_back(CreateCurrencyEntry(*this, _allMoney, money));
    _currencyRows.push_back(CreateCurrencyEntry(*this, _keys, keys));
    _currencyRows.push_back(CreateCurrencyEntry(*this, _allGems, gems));
    _currencyRows.push_back(CreateCurrencyEntry(*this, _hammers, hammers));
    EndGroup();
}

DebugPanelContent::CurrencyRow
DebugPanelContent::CreateCurrencyEntry(ContentProvider& provider,
                                       Tavrin::MVVM::Runtime::Property<int>& balance,
                                       std::span<const CurrencyEntry> entries) {
    auto row = provider.BeginGroup(GroupOptions::Horizontal, true);
    // The balance's member may be something other than an asset, or null; the cast then gives null
    // and the label has an empty name in the middle.
    const auto* asset = dynamic_cast<const Engine::Asset*>(balance.Member());
    const std::string member = asset ? asset->Name() : std::string();
    provider.AddLabel(DebugTexts::CurrencyPrefix + member + DebugTexts::CurrencySuffix);
    for (const CurrencyEntry& entry : entries) {
        // The entry is copied because the arrays are locals of PopulateContent and are gone by the
        // time of a press. The balance is held by reference, so it must outlive the button.
        provider.AddButton(entry.Name, [&balance, entry] {
            try {
                balance.SetValue(entry.Target(balance.Value()));
                // Target can go below 0: a balance of 2 and the -3 button first write -1, which
                // this call raises to 0.
                Tavrin::MVVM::Runtime::MVVMExtensions::Clamp0(balance);
            } catch (const Engine::NullReferenceError&) {
                Engine::Log::Warning("The debug panel's currency row has no balance bound");
            }
        });
    }
    provider.EndGroup();
    return {row.get(), &balance, member};
}

// Clears the current section by freeing its hostages and killing its enemies, after starting the
// level if it has not begun. Passing false also ends a running skip of all platforms, since the
// flag is overwritten.
void DebugPanelContent::SkipPlatform(bool skipAllPlatforms) {
    if (!_levelStarted) {
        try {
            _gameEvents.InvokeLevelStart();
        } catch (const Engine::NullReferenceError&) {
            Engine::Log::Warning(
                fmt::format("{0}: no game events are bound; the level is not started", Owner().Name()));
        }
    }
    // Both flags are set before hostages and enemies are dealt with, so a transition set off by
    // those calls already finds them in place.
    _skipAllPlatforms = skipAllPlatforms;
    SectionsManager::NextTransitionImmediate = true;
    SaveHostages();
    KillMobs();
}

void DebugPanelContent::KillMobs() {
    LevelSection* section = LevelSection::ActiveSection();
    if (!section) {
        return;
    }
    // A copy: a death may change the section's list.
    const std::vector<Characters::Enemy*> enemies = section->Enemies();
    // Null entries, and enemies with no owning character, are passed over like those without the
    // module.
    for (Characters::Enemy* enemy : enemies) {
        ::Character* character = enemy ? enemy->Owner() : nullptr;
        auto* damagable = character ? character->Modules().Get<Characters::DamagableCharacter>() : nullptr;
        // An enemy without the module cannot be hurt; it is passed over.
        if (damagable) {
            // This hit has no dealer, so there is no attacking team whose multiplier could scale
            // it, and it asks to bypass the invulnerability window.
            damagable->TakeDamage(Damage::Infinity());
        }
    }
}

void DebugPanelContent::SaveHostages() {
    LevelSection* section = LevelSection::ActiveSection();
    if (!section) {
        return;
    }
    // Copied like the enemies, since breaking a cage may change the section's list during the
    // loop.
    const std::vector<Characters::Hostage*> hostages = section->Hostages();
    for (Characters::Hostage* hostage : hostages) {
        // The qualified call selects the owner defined by the component base, whose active state
        // is what counts here. Hostages inactive in the hierarchy keep their cages.
        if (!hostage || !hostage->Engine::Component::Owner().ActiveInHierarchy()) {
            continue;
        }
        // A hostage that stands in no cage has none to break.
        if (Level::Cage* cage = hostage->Cage()) {
            cage->DestructCage();
        }
    }
}

void DebugPanelContent::SetItemOpenedState(Items::Item& item, bool state) {
    Items::SavingExtentions::SetOpenedState(item, state);
}

void DebugPanelContent::RemovePlayerRopes() {
    const Engine::Ref<Player> player = Player::Instance().GetValue();
    // A missing player and a player without a weapon controller both end up as null, and nothing
    // happens.
    if (Characters::PlayerWeaponController* weapons = player ? player->WeaponController() : nullptr) {
        weapons->DestoryActiveConnections();
    }
}

// Kills the player even when invincibility is on, by lifting the flag for the one hit and then
// putting the earlier value back. The order matters: the value must be saved before it is cleared,
// and the hit must land before it is restored. With no player the method leaves the flag
// untouched.
void DebugPanelContent::KillPlayer() {
    const Engine::Ref<Player> player = Player::Instance().GetValue();
    if (!player) {
        return;
    }
    const bool invincible = Player::Invincible().Value();
    Player::Invincible().SetValue(false);
    // Unlike the hit in KillMobs, this one names a dealer, so code that follows Dealer to a team
    // finds Team::Default.
    player->TakeDamage(Damage(std::numeric_limits<float>::infinity(), true, Engine::Vector3{0},
                              &DefaultDamageDealer::Instance(), false));
    Player::Invincible().SetValue(invincible);
}

// The subscription that can fail comes last, so an unbound event asset costs only the level-start
// notice and the other three stay connected.
void DebugPanelContent::OnEnable() {
    Player::Invincible().ValueChanged().Subscribe<&DebugPanelContent::OnInvincibleChanged>(this);
    SectionsManager::TransitionEnded.Subscribe<&DebugPanelContent::OnTransitionEnded>(this);
    WorldGraphManager::Level().BeforeLoad.Subscribe<&DebugPanelContent::OnBeforeLevelLoad>(this);
    try {
        _gameEvents.LevelStarted().Invoked().Subscribe<&DebugPanelContent::OnLevelStarted>(this);
        // Reached only if subscribing did not throw, so OnDisable undoes just what was done.
        _levelStartSubscribed = true;
    } catch (const Engine::NullReferenceError&) {
        Engine::Log::Warning(
            fmt::format("{0}: no game events are bound; level starts are not heard", Owner().Name()));
    }
}

void DebugPanelContent::OnDisable() {
    Player::Invincible().ValueChanged().Unsubscribe<&DebugPanelContent::OnInvincibleChanged>(this);
    SectionsManager::TransitionEnded.Unsubscribe<&DebugPanelContent::OnTransitionEnded>(this);
    // The panel may be disabled while the engine is shutting down, so the level events are touched
    // only while a runtime still exists.
    if (Engine::Runtime::TryCurrent()) {
        WorldGraphManager::Level().BeforeLoad.Unsubscribe<&DebugPanelContent::OnBeforeLevelLoad>(this);
    }
    if (_levelStartSubscribed) {
        // The binding can be lost between enabling and disabling. Swallowing the error lets the
        // flag be cleared all the same, ready for the next OnEnable.
        try {
            _gameEvents.LevelStarted().Invoked().Unsubscribe<&DebugPanelContent::OnLevelStarted>(this);
        } catch (const Engine::NullReferenceError&) {
        }
        _levelStartSubscribed = false;
    }
}

void DebugPanelContent::OnInvincibleChanged(bool, bool value) {
    // The flag can change before PopulateContent has made the toggle.
    if (_invincibleToggle) {
        // Updating without notification keeps the toggle's handler from writing the value back to
        // the flag that has just changed.
        _invincibleToggle->SetValueWithoutNotify(value);
    }
}

void DebugPanelContent::OnTransitionEnded() {
    // This closes the loop of skipping all platforms: SkipPlatform(true) clears a section and
    // leaves the flag set, so the end of the next transition clears the following section too. It
    // goes on until a level load or a single skip resets the flag.
    if (_skipAllPlatforms) {
        SkipPlatform(true);
    }
}

void DebugPanelContent::OnBeforeLevelLoad(WorldGraphManager*,
                                          Tavrin::SceneManagement::Runtime::SceneHandle*) {
    // The next level starts out unstarted, so the first skip in it invokes the level start again,
    // and a skip of all platforms does not carry over into it.
    _levelStarted = false;
    _skipAllPlatforms = false;
}

} // namespace Game::Scripts::Runtime
