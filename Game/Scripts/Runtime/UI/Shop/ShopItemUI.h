#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/UI/PointerEvents.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolElementBehaviour.h"
#include "Game/Scripts/Runtime/Items/Item.h"
#include "Game/Scripts/Runtime/UI/Shop/ShopItemState.h"

namespace Game::Scripts::Runtime::UI {

// A shop cell: an item shown opened or closed (following the item's opened state), selectable,
// tapped through Clicked.
class ShopItemUI : public Tavrin::Pooling::Runtime::PoolElementBehaviour, public Engine::IPointerListener {
public:
    using ClickedEvent = Tavrin::Core::Runtime::MulticastEvent<ShopItemUI&, Engine::PointerEventData&>;

    ClickedEvent Clicked;

    Items::Item* CurrentItem() const { return m_item.Get(); }
    // Shows the item and follows its opened state; null clears the cell.
    void SetItem(Items::Item* item);
    // Drops the item and its subscription; an empty cell is a caller's mistake, logged.
    void RemoveItem();

    /// Shown opened whatever the item's state (display-only cells).
    bool AlwaysShowOpenedItem = false;

    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }
    bool Selected() const { return m_selected; }
    // The highlight colours go active for the given seconds of game time; a new highlight replaces
    // the running one.
    void Highlight(float seconds);
    bool ShownOpened() const;

    // Authoring from code.
    ShopItemState& ClosedState() { return _closedItemState; }
    ShopItemState& OpenedState() { return _openedItemState; }
    ShopItemState& VipState() { return _vipItemState; }
    TabColors& HighlightColors() { return _highlightColors; }
    void SetSelectionImage(Engine::Image* image) { _selectionImage.Reset(image); }
    void SetDefaultClosedIcon(Engine::Sprite* sprite) { _defaultClosedIcon = sprite; }

    bool TakesPointer(Engine::PointerEventType type) const override {
        return type == Engine::PointerEventType::Click;
    }
    void OnPointer(Engine::PointerEventType type, Engine::PointerEventData& data) override;

    void OnReleaseInPool() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<ShopItemUI>& type);

private:
    void Refresh();
    void SetSelected(bool selected);
    void Unsubscribe();

    ShopItemState _closedItemState;
    ShopItemState _openedItemState;
    ShopItemState _vipItemState;
    TabColors _highlightColors;
    Engine::Ref<Engine::Image> _selectionImage;
    /// The closed icon of items that have none.
    Engine::Sprite* _defaultClosedIcon = nullptr;

    Engine::Ref<Items::Item> m_item;
    bool m_selected = false;
    Engine::RoutineHandle m_highlight;
};

} // namespace Game::Scripts::Runtime::UI
