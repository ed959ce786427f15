#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"
#include "Game/Scripts/Integrations/ABTests/ItemsOpeningABParams.h"
#include "Game/Scripts/Integrations/ABTests/RemoteParams.h"
#include "Game/Scripts/Integrations/Ads/UI/RewardAdButton.h"
#include "Game/Scripts/Runtime/Items/Saves/InventorySave.h"
#include "Game/Scripts/Runtime/Observers/ItemsOpening/ItemsOpeningSave.h"
#include "Game/Scripts/Runtime/UI/Shop/ShopItemUI.h"

namespace Game::Scripts::Runtime::UI {

// Offers the weapon whose opening progress is full: shows it in a display-only shop cell and, once
// the player watched the offer's rewarded ad, equips it and closes its menu. The offer's free clicks
// follow FreeTries, re-read on every parameter change while the panel is shown.
class OpenedItemPanel : public Engine::Component {
public:
    static constexpr const char* Placement = "opened_weapon";
    // Free tries of the offer until a remote text parses.
    static constexpr const char* DefaultParams = "0.25,2";

    // The equip step: the opened weapon into the inventory slot that fits it, then the menu closes.
    void OnRewardGranted();

    int FreeTries() const { return m_params.Params().FreeTries(); }

    // Authoring from code.
    void SetShopItemUI(ShopItemUI* cell) { _shopItemUI.Reset(cell); }
    void SetSaves(Observers::ItemsOpening::ItemsOpeningSave* save, Items::InventorySave* inventory) {
        _save = save;
        _inventorySave = inventory;
    }
    void SetOwnerMenu(Tavrin::Components::Runtime::Menu* menu) { _ownerMenu.Reset(menu); }
    void SetItemOpenButton(Integrations::NEW::RewardAdButton* button) { _itemOpenButton.Reset(button); }
    Tavrin::MVVM::Runtime::Property<Tavrin::MVVM::Runtime::NullableString>& RawParams() { return _rawParams; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<OpenedItemPanel>& type);

private:
    void ParseParams();

    Engine::Ref<ShopItemUI> _shopItemUI;
    Engine::Ref<Integrations::NEW::RewardAdButton> _itemOpenButton;
    Observers::ItemsOpening::ItemsOpeningSave* _save = nullptr;
    Items::InventorySave* _inventorySave = nullptr;
    Engine::Ref<Tavrin::Components::Runtime::Menu> _ownerMenu;
    Tavrin::MVVM::Runtime::Property<Tavrin::MVVM::Runtime::NullableString> _rawParams;

    Integrations::NEW::RemoteParams<Integrations::NEW::ItemsOpeningABParams> m_params{DefaultParams};
    Engine::ScopedConnection m_rawParamsChanged;
};

} // namespace Game::Scripts::Runtime::UI
