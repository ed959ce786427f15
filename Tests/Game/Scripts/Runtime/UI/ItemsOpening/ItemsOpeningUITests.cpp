/*
 * Tests the screens that lead from progress on an unopened weapon to owning it: a progress bar, a
 * panel offering the opened weapon, and the shop cell that draws an item. They share one save
 * record, which names the target item and holds its progress, with 1 meaning opened. The tests
 * write to that record, activate the object under test and then check events, visible state and
 * the inventory. Objects are built inactive, because activation is the point where the bar and the
 * panel take up the record.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Rendering/Texture.h"
#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Runtime/Items/ItemsTestSupport.h"
#include "Game/Scripts/Runtime/UI/ItemsOpening/ItemOpenerUI.h"
#include "Game/Scripts/Runtime/UI/ItemsOpening/OpenedItemPanel.h"

namespace {

using namespace ItemsTests;
using Game::Scripts::Runtime::Observers::ItemsOpening::ItemsOpeningSave;
using Game::Scripts::Runtime::UI::ItemOpenerUI;
using Game::Scripts::Runtime::UI::OpenedItemPanel;
using Game::Scripts::Runtime::UI::ShopItemUI;
using Tavrin::MVVM::Runtime::Members::StringProperty;

// The item saves with a weapon-opening save whose record targets the second (closed) weapon.
class OpeningUITest : public ItemsTest {
protected:
    // The save gets its id and catalogue and joins the system's list before Init runs, so Init
    // finds it complete.
    OpeningUITest() {
        save = run.runtime->Assets().Create<ItemsOpeningSave>("Opening");
        save->SaveId() = SaveID("ITEMS_OPENING");
        save->SetCatalogue(run.catalogue);
        run.system->Saves().push_back(save);
        run.system->Init();
    }
    auto& Record() { return save->Opening().Weapon; }
    void Frames(int n, float step = 0.1f) {
        for (int i = 0; i < n; ++i) {
            run.runtime->Step(step);
        }
    }

    GameRun run;
    ItemsOpeningSave* save = nullptr;
};

class ItemOpenerUITest : public OpeningUITest {
protected:
    ItemOpenerUITest() {
        object = Engine::SceneObject::Create("bar");
        // Kept inactive so that a test can fill the record first. The subscriptions are also made
        // before activation, because the bar can report done during activation itself.
        object->SetActive(false);
        bar = object->AddComponent<ItemOpenerUI>();
        bar->SetSave(save);
        bar->BarLerpCompleted.Subscribe(this, [this] { events.push_back("done"); });
        bar->ItemOpened.Subscribe(this, [this] { events.push_back("opened"); });
    }
    Engine::SceneObject* object = nullptr;
    ItemOpenerUI* bar = nullptr;
    std::vector<std::string> events;
};

TEST_F(ItemOpenerUITest, WithoutATargetTheBarIsHiddenAndDoneAtOnce) {
    object->SetActive(true);
    EXPECT_EQ(object->GetComponent<Engine::CanvasGroup>()->Alpha(), 0);
    // No frame is stepped, so the event must come from the activation. A screen waiting for the
    // bar is therefore not held up when there is nothing to open.
    EXPECT_THAT(events, testing::ElementsAre("done"));
}

TEST_F(ItemOpenerUITest, TheBarReportsDoneAfterItsDelayAndThenTheOpenedWeapon) {
    struct Case {
        float progress;
        std::vector<std::string> events;
    };
    // Both cases use the same bar, so the second also shows that it can run again after being
    // hidden. At 0.5 the weapon is not opened and only "done" arrives; at 1.0 "opened" follows it.
    for (const Case& c : {Case{0.5f, {"done"}}, Case{1.0f, {"done", "opened"}}}) {
        SCOPED_TRACE(c.progress);
        events.clear();
        Record().RuntimeItem.Item(run.weapon2);
        Record().Reset();
        // Progress is set after Reset so that the reset cannot undo it.
        Record().Progress(c.progress);
        object->SetActive(true);
        EXPECT_EQ(object->GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
        // Nine frames reach 0.9 s with no event, and three more reach 1.2 s, so the bar must
        // finish between those two times.
        Frames(9);
        EXPECT_TRUE(events.empty()) << "0.9 s";
        Frames(3);
        EXPECT_EQ(events, c.events) << "1.2 s";
        object->SetActive(false);
    }
}

TEST_F(ItemOpenerUITest, HidingTheBarStopsItsRun) {
    Record().RuntimeItem.Item(run.weapon2);
    Record().Progress(1);
    object->SetActive(true);
    // The bar is hidden at 0.3 s, before it can finish. The 2 s that follow are well past its
    // normal end, and with progress 1 a run left going would have reported both events.
    Frames(3);
    object->SetActive(false);
    Frames(20);
    EXPECT_TRUE(events.empty());
}

// A menu holding an inactive panel, which in turn holds the cell for the offered item. The second
// number in the parameter string is the count of free tries, so "0.25,2" gives two.
class OpenedItemPanelTest : public OpeningUITest {
protected:
    OpenedItemPanelTest() {
        auto* menuObject = Engine::SceneObject::Create("menu");
        menu = menuObject->AddComponent<Tavrin::Components::Runtime::Menu>();
        panelObject = Engine::SceneObject::Create("panel", menuObject);
        panelObject->SetActive(false);
        cell = Engine::SceneObject::Create("cell", panelObject)->AddComponent<ShopItemUI>();
        panel = panelObject->AddComponent<OpenedItemPanel>();
        panel->SetShopItemUI(cell);
        panel->SetSaves(save, run.inventory);
        panel->SetOwnerMenu(menu);
        raw = run.runtime->Assets().Create<StringProperty>("opening-params");
        raw->SetValue(std::string("0.25,2"));
        panel->RawParams().SetReference(raw);
    }
    Tavrin::Components::Runtime::Menu* menu = nullptr;
    Engine::SceneObject* panelObject = nullptr;
    ShopItemUI* cell = nullptr;
    OpenedItemPanel* panel = nullptr;
    StringProperty* raw = nullptr;
};

TEST_F(OpenedItemPanelTest, OnlyAnOpenedRecordIsShownAndTheRewardEquipsItIntoItsSlot) {
    Record().RuntimeItem.Item(run.weapon2);
    Record().Progress(0.5f);
    panelObject->SetActive(true);
    EXPECT_EQ(cell->CurrentItem(), nullptr) << "not opened yet";
    panelObject->SetActive(false);

    Record().Progress(1);
    panelObject->SetActive(true);
    EXPECT_EQ(cell->CurrentItem(), run.weapon2);
    // The weapon's saved state is still closed at this point; it changes only when the reward is
    // granted.
    EXPECT_TRUE(cell->ShownOpened()) << "a display-only cell shows the closed weapon opened";
    EXPECT_FALSE(SavingExtentions::GetOpenedState(*run.weapon2));
    // The panel is already visible, so the new count must be picked up without showing it again.
    raw->SetValue(std::string("0.25,5"));
    EXPECT_EQ(panel->FreeTries(), 5);

    ASSERT_TRUE(menu->IsOpen());
    // Granting the reward equips the weapon, marks it as opened in its save and closes the menu.
    // The hand slot keeps its item, since the record is for a weapon.
    panel->OnRewardGranted();
    EXPECT_EQ(run.inventory->Equipped().Weapon.Item(), run.weapon2);
    EXPECT_EQ(run.inventory->Equipped().Hand.Item(), run.hand1);
    EXPECT_TRUE(SavingExtentions::GetOpenedState(*run.weapon2));
    EXPECT_FALSE(menu->IsOpen());
}

// The offer's reward button takes the panel's placement and equip step when the panel is made, and
// its free clicks from the parameters while the panel is shown.
TEST_F(OpenedItemPanelTest, TheRewardButtonPaysTheEquipStepWithFreeClicksFromTheParameters) {
    auto* buttonObject = Engine::SceneObject::Create("open-button", panelObject);
    buttonObject->AddComponent<Engine::Button>();
    auto* button = buttonObject->AddComponent<Game::Scripts::Integrations::NEW::RewardAdButton>();
    auto* used = run.runtime->Assets().Create<Tavrin::MVVM::Runtime::Members::IntProperty>("free-used");
    button->SetFreeClicks(true);
    button->FreeClicksProp().SetReference(used);
    // The button is handed over while the panel is still inactive, so the first activation can
    // configure it.
    panel->SetItemOpenButton(button);
    Record().RuntimeItem.Item(run.weapon2);
    Record().Progress(1);
    panelObject->SetActive(true);
    EXPECT_EQ(button->Placement(), OpenedItemPanel::Placement);
    EXPECT_EQ(button->MaxFreeClicksCount(), 2);
    raw->SetValue(std::string("0.25,0"));
    EXPECT_EQ(button->MaxFreeClicksCount(), 0) << "re-read on a parameter change";
    EXPECT_FALSE(button->IsFreeClickModeActive());
    // The used counter is not set by the test, so one allowed click is enough to turn free mode
    // on. The click then goes through the panel's equip step, with the same result as a direct
    // call to OnRewardGranted.
    raw->SetValue(std::string("0.25,1"));
    ASSERT_TRUE(button->IsFreeClickModeActive());
    ASSERT_TRUE(button->Button()->Click());
    EXPECT_EQ(run.inventory->Equipped().Weapon.Item(), run.weapon2);
    EXPECT_FALSE(menu->IsOpen());
}

// A cell's looks: the opened or closed root, its icons and the selection image.
TEST_F(OpeningUITest, AShopCellFollowsItsItemsOpenedStateAndFallsBackToTheDefaultClosedIcon) {
    auto* object = Engine::SceneObject::Create("cell");
    auto* cell = object->AddComponent<ShopItemUI>();
    auto* fallback = run.runtime->Assets().Create<Engine::Sprite>("closed");
    cell->SetDefaultClosedIcon(fallback);
    cell->OpenedState().RootObject.Reset(Engine::SceneObject::Create("opened", object));
    cell->OpenedState().Icon.Reset(cell->OpenedState().RootObject->AddComponent<Engine::Image>());
    cell->ClosedState().RootObject.Reset(Engine::SceneObject::Create("closed", object));
    cell->ClosedState().Icon.Reset(cell->ClosedState().RootObject->AddComponent<Engine::Image>());
    cell->VipState().RootObject.Reset(Engine::SceneObject::Create("vip", object));
    auto* selection = Engine::SceneObject::Create("selection", object)->AddComponent<Engine::Image>();
    cell->SetSelectionImage(selection);

    // The weapon starts closed, so the closed root is shown and its icon is the default sprite set
    // above.
    cell->SetItem(run.weapon2);
    EXPECT_FALSE(cell->OpenedState().RootObject->ActiveSelf());
    EXPECT_TRUE(cell->ClosedState().RootObject->ActiveSelf());
    EXPECT_FALSE(cell->VipState().RootObject->ActiveSelf());
    EXPECT_EQ(cell->ClosedState().Icon->GetSprite(), fallback);

    // Only the saved state changes here and the cell is not called, so the switch of roots proves
    // that it listens to its item.
    SavingExtentions::SetOpenedState(*run.weapon2, true);
    EXPECT_TRUE(cell->OpenedState().RootObject->ActiveSelf());
    EXPECT_FALSE(cell->ClosedState().RootObject->ActiveSelf());

    cell->Select();
    EXPECT_TRUE(selection->Owner().ActiveSelf());
    cell->Deselect();
    EXPECT_FALSE(selection->Owner().ActiveSelf());

    int clicks = 0;
    cell->Clicked.Subscribe(this, [&](ShopItemUI& clicked, Engine::PointerEventData&) {
        EXPECT_EQ(&clicked, cell);
        ++clicks;
    });
    Engine::PointerEventData data;
    cell->OnPointer(Engine::PointerEventType::Click, data);
    EXPECT_EQ(clicks, 1);

    cell->RemoveItem();
    // The item is closed again after the cell let go of it. The opened root staying active shows
    // that removal also ended the listening.
    SavingExtentions::SetOpenedState(*run.weapon2, false);
    EXPECT_TRUE(cell->OpenedState().RootObject->ActiveSelf()) << "a removed item is no longer followed";
    // A second removal finds no item and logs an error. The count of exactly one also shows that
    // the steps before it logged none.
    cell->RemoveItem();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << "removing from an empty cell";
}

} // namespace
