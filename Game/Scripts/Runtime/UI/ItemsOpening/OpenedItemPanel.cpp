/*
 * Connects the saved weapon record with a shop cell, a rewarded-ad button and the inventory.
 * OnCreate makes the lasting settings, while OnEnable fills the cell and follows the parameter
 * text, but only for a valid, opened record. A granted reward arrives in OnRewardGranted, which
 * reads the record afresh, equips the item and closes the owner menu. The parameter connection
 * lasts until the panel is disabled.
 */
#include "Game/Scripts/Runtime/UI/ItemsOpening/OpenedItemPanel.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Items/Saves/SavingExtentions.h"

namespace Game::Scripts::Runtime::UI {

using Tavrin::MVVM::Runtime::NullableString;

void OpenedItemPanel::Reflect(Engine::TypeBuilder<OpenedItemPanel>& type) {
    type.Name("Game.Scripts.Runtime.UI.OpenedItemPanel")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_shopItemUI", &OpenedItemPanel::_shopItemUI)
        .Field("_save", &OpenedItemPanel::_save)
        .Field("_itemOpenButton", &OpenedItemPanel::_itemOpenButton)
        .Field("_inventorySave", &OpenedItemPanel::_inventorySave)
        .Field("_ownerMenu", &OpenedItemPanel::_ownerMenu)
        .Field("_rawParams", &OpenedItemPanel::_rawParams);
}
ENGINE_REFLECT_MEMBER(OpenedItemPanel);

void OpenedItemPanel::OnCreate() {
    if (ShopItemUI* cell = _shopItemUI.Get()) {
        cell->AlwaysShowOpenedItem = true;
    }
    if (auto* button = _itemOpenButton.Get()) {
        button->SetRewardAdCallback(Placement, [this] { OnRewardGranted(); });
    }
}

void OpenedItemPanel::OnEnable() {
    if (!_save) {
        return;
    }
    auto& record = _save->Opening().Weapon;
    // Leaving here keeps the cell and the button's free clicks as they were and makes no
    // connection.
    if (!record.IsValid() || !record.IsOpened()) {
        return;
    }
    if (ShopItemUI* cell = _shopItemUI.Get()) {
        cell->SetItem(record.RuntimeItem.Item());
    }
    if (_rawParams.HasReference()) {
        m_rawParamsChanged = _rawParams.ValueChanged().Connect(
            this, [this](const NullableString&, const NullableString&) { ParseParams(); });
    }
    // Parsed once directly, because the text may have changed while the panel was disabled and not
    // listening.
    ParseParams();
}

void OpenedItemPanel::OnDisable() {
    m_rawParamsChanged.Disconnect();
}

void OpenedItemPanel::ParseParams() {
    // Without a reference m_params keeps what it has, at first the values of DefaultParams, and
    // the button still receives its count.
    if (_rawParams.HasReference()) {
        m_params.Update(_rawParams.Value());
    }
    if (auto* button = _itemOpenButton.Get()) {
        button->MaxFreeClicksCount(FreeTries());
    }
}

void OpenedItemPanel::OnRewardGranted() {
    // A missing save and a record without an item both give null here, so both are logged as "no
    // opened weapon"; "no inventory" is logged only when there is an item.
    Items::Item* item = _save ? _save->Opening().Weapon.RuntimeItem.Item() : nullptr;
    if (!item || !_inventorySave) {
        Engine::Log::ErrorF("OpenedItemPanel ({0}): {1}; nothing is equipped", Owner().Name(),
                            item ? "no inventory" : "no opened weapon");
        return;
    }
    Items::SavingExtentions::Equip(*item, _inventorySave->Equipped().GetFittingItem(*item));
    // Reached only after the equip step, so a grant that could not be carried out leaves the menu
    // open.
    if (auto* menu = _ownerMenu.Get()) {
        menu->Close();
    }
}

} // namespace Game::Scripts::Runtime::UI
