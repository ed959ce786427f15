/*
 * Picks a closed weapon after each completed level and advances the shared opening progress by the
 * amount in the current parameters. The progress lives in the opening save, and m_item points
 * straight into it, so changes made here are changes to the save's record. Init must find that
 * save first; without it the level callbacks do nothing. A change of the raw parameter text is
 * parsed at once and then announced.
 */
#include "Game/Scripts/Runtime/Observers/ItemsOpening/ItemOpener.h"

#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Items/Saves/ItemsSave.h"
#include "Game/Scripts/Runtime/Items/Saves/SavingExtentions.h"

namespace Game::Scripts::Runtime::Observers::ItemsOpening {

using Tavrin::MVVM::Runtime::NullableString;

void ItemOpener::Reflect(Engine::TypeBuilder<ItemOpener>& type) {
    type.Name("Game.Scripts.Runtime.Observers.ItemsOpening.ItemOpener")
        .Module("Game.Scripts.Runtime")
        .Base<GameObservers::GameObserver>()
        .Field("_openingSave", &ItemOpener::_openingSave)
        .Field("_itemsSave", &ItemOpener::_itemsSave)
        .Field("_rawParams", &ItemOpener::_rawParams);
}
ENGINE_REFLECT_MEMBER(ItemOpener);

namespace {
std::string NameOf(const OpenableItem<>& record) {
    const Items::Item* item = record.GetRuntimeItem().GetItem();
    return item ? item->Name() : std::string("none");
}
} // namespace

void ItemOpener::Init() {
    if (!_openingSave) {
        Engine::Log::ErrorF("ItemOpener ({0}): no weapon-opening save; the weapon opening is off",
                            Owner().Name());
        return;
    }
    // Points into the save's own record, which must outlive its use here; Deserialize fills that
    // record in place, so the pointer stays good after a reload.
    m_item = &_openingSave->Opening().Weapon;
    if (_rawParams.HasReference()) {
        m_rawParamsChanged =
            _rawParams.ValueChanged().Connect(this, [this](const NullableString&, const NullableString&) {
                // Parsed before the event is raised, so listeners read the new parameters.
                ParseParams();
                onParamChanged.Raise();
            });
    }
    ParseParams();
    Engine::Log::InfoF("Weapon opening: loaded {0} at {1} (last {2})", NameOf(*m_item), m_item->Progress(),
                       m_item->LastProgress());
}

void ItemOpener::ParseParams() {
    if (_rawParams.HasReference()) {
        m_params.Update(_rawParams.Value());
    }
}

void ItemOpener::OnBeforeLevelLoad() {
    // An opened record keeps its full progress until the next level loads; an unfinished one is
    // left alone and carries its progress over.
    if (m_item && m_item->IsOpened()) {
        m_item->Reset();
    }
}

void ItemOpener::OnAfterLevelCompletion() {
    if (!m_item) {
        return;
    }
    // The closed weapon with the smallest fresh random key: each one equally likely.
    Items::WeaponItem* target = nullptr;
    if (_itemsSave) {
        float best = std::numeric_limits<float>::infinity();
        for (Items::WeaponItem* weapon : _itemsSave->QueryAll<Items::WeaponItem>()) {
            if (Items::SavingExtentions::GetOpenedState(*weapon)) {
                continue;
            }
            const float key = Engine::Random::Value();
            // The first closed weapon is taken whatever its key; a later one needs a strictly
            // smaller key.
            if (!target || key < best) {
                best = key;
                target = weapon;
            }
        }
    } else {
        Engine::Log::ErrorF("ItemOpener ({0}): no item catalogue; no weapon to open", Owner().Name());
    }
    Items::RuntimeItem<>& slot = m_item->GetRuntimeItem();
    // The slot is filled before the progress moves, because Progress may raise Opened and its
    // listeners can then read the weapon. With no target the slot is emptied and the progress
    // stays as it was.
    slot.SetItem(target);
    slot.SyncID();
    if (!target) {
        Engine::Log::Info("Weapon opening: no closed weapon");
        return;
    }
    // With a step of 0.25 from zero, the fourth win reaches 1 and opens the weapon drawn on that
    // win, even if earlier wins showed others.
    m_item->Progress(m_item->Progress() + AddToItemOpeningProgress());
    Engine::Log::InfoF("Weapon opening: {0} at {1}", target->Name(), m_item->Progress());
}

} // namespace Game::Scripts::Runtime::Observers::ItemsOpening
