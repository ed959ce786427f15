/*
 * Keeps a pooled shop cell in step with the item it shows. SetItem subscribes to the item's state
 * change, and every change leads to Refresh, which sets the icons and picks the opened or closed
 * root. Removal, release to the pool and destruction all end the subscription, which is found
 * through m_item. Selection and the timed highlight are separate from the item and are not touched
 * by Refresh.
 */
#include "Game/Scripts/Runtime/UI/Shop/ShopItemUI.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Texture.h"
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"

namespace Game::Scripts::Runtime::UI {

using Tavrin::Core::Runtime::CoroutineExt;

ENGINE_REFLECT(ShopItemState) {
    type.Name("Game.Scripts.Runtime.UI.ShopItemState")
        .Module("Game.Scripts.Runtime")
        .Field("RootObject", &ShopItemState::RootObject)
        .Field("Icon", &ShopItemState::Icon);
}

ENGINE_REFLECT(TabColors) {
    type.Name("Game.Scripts.Runtime.UI.TabColors")
        .Module("Game.Scripts.Runtime")
        .Field("Target", &TabColors::Target)
        .Field("Active", &TabColors::Active)
        .Field("Inactive", &TabColors::Inactive);
}

void ShopItemUI::Reflect(Engine::TypeBuilder<ShopItemUI>& type) {
    type.Name("Game.Scripts.Runtime.UI.ShopItemUI")
        .Module("Game.Scripts.Runtime")
        .Base<Tavrin::Pooling::Runtime::PoolElementBehaviour>()
        .Field("_closedItemState", &ShopItemUI::_closedItemState)
        .Field("_openedItemState", &ShopItemUI::_openedItemState)
        .Field("_vipItemState", &ShopItemUI::_vipItemState)
        .Field("_highlightColors", &ShopItemUI::_highlightColors)
        .Field("_selectionImage", &ShopItemUI::_selectionImage)
        .Field("_defaultClosedIcon", &ShopItemUI::_defaultClosedIcon);
}
ENGINE_REFLECT_MEMBER(ShopItemUI);

namespace {
void SetRootActive(const ShopItemState& state, bool active) {
    if (Engine::SceneObject* root = state.RootObject.Get()) {
        root->SetActive(active);
    }
}
void SetIcon(const ShopItemState& state, Engine::Sprite* sprite) {
    if (Engine::Image* icon = state.Icon.Get()) {
        icon->SetSprite(sprite);
    }
}
} // namespace

void ShopItemUI::SetItem(Items::Item* item) {
    // Has to come before m_item is replaced: Unsubscribe finds the old item through it, and the
    // old item would otherwise keep calling this cell.
    Unsubscribe();
    m_item.Reset(item);
    if (item) {
        item->PersistenStateChanged.Subscribe(this, [this](Items::Item&, Items::ItemPersistentState,
                                                           Items::ItemPersistentState) { Refresh(); });
    }
    // Runs for null too: the icons then stay as they were and the closed root shows, unless
    // AlwaysShowOpenedItem is set.
    Refresh();
}

void ShopItemUI::RemoveItem() {
    if (!m_item) {
        Engine::Log::ErrorF("ShopItemUI ({0}): there is no item to remove", Owner().Name());
        return;
    }
    Unsubscribe();
    m_item.Reset();
}

void ShopItemUI::Unsubscribe() {
    if (Items::Item* item = m_item.Get()) {
        item->PersistenStateChanged.Unsubscribe(this);
    }
}

bool ShopItemUI::ShownOpened() const {
    const Items::Item* item = m_item.Get();
    // The flag is tested first, so a display-only cell counts as opened even without an item.
    return AlwaysShowOpenedItem || (item && item->GetPersistentState().Opened);
}

void ShopItemUI::Refresh() {
    Items::Item* item = m_item.Get();
    if (item) {
        SetIcon(_openedItemState, item->GetIcon());
        Engine::Sprite* closed = item->GetClosedIcon();
        // The opened icon has no such fallback; only a missing closed icon is replaced by the
        // cell's default.
        SetIcon(_closedItemState, closed ? closed : _defaultClosedIcon);
    }
    const bool opened = ShownOpened();
    // Exactly one of the opened and closed roots is active after this, and the VIP root is
    // switched off on every refresh.
    SetRootActive(_openedItemState, opened);
    SetRootActive(_closedItemState, !opened);
    SetRootActive(_vipItemState, false);
}

void ShopItemUI::SetSelected(bool selected) {
    m_selected = selected;
    if (Engine::Image* image = _selectionImage.Get()) {
        image->Owner().SetActive(selected);
    }
}

void ShopItemUI::Highlight(float seconds) {
    // Without this, the wait of an earlier highlight would still run and turn the colours inactive
    // in the middle of the new one.
    CoroutineExt::StopCoroutine(this, m_highlight);
    _highlightColors.Apply(true);
    m_highlight = CoroutineExt::WaitForSeconds(this, seconds, [this] {
        // The wait is over, so the handle is emptied and a later stop does not refer to a finished
        // routine.
        m_highlight = {};
        _highlightColors.Apply(false);
    });
}

void ShopItemUI::OnPointer(Engine::PointerEventType type, Engine::PointerEventData& data) {
    if (type == Engine::PointerEventType::Click) {
        Clicked.Raise(*this, data);
    }
}

void ShopItemUI::OnReleaseInPool() {
    // An empty cell may go back to the pool; the check keeps RemoveItem from logging that as an
    // error.
    if (m_item) {
        RemoveItem();
    }
}

void ShopItemUI::OnDisable() {
    CoroutineExt::StopCoroutine(this, m_highlight);
}

void ShopItemUI::OnDestroy() {
    // The subscribed callback captures this, so it must not outlive the cell.
    Unsubscribe();
}

} // namespace Game::Scripts::Runtime::UI
