#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/2_Modules/0_MVVM/MVVMTestSupport.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"
#include "Game/Scripts/Runtime/UI/MenuOnModelEvents.h"

using Game::Scripts::Runtime::UI::MenuOnModelEvents;
using Tavrin::Components::Runtime::Menu;
using namespace MVVMTests;

namespace {

// Counts the times the menu's object was shown and hidden.
class Visits : public Engine::Component {
public:
    void OnEnable() override { ++shown; }
    void OnDisable() override { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

} // namespace

ENGINE_REFLECT(Visits) {
    type.Name("Tests.MenuVisits").Base<Engine::Component>();
}

namespace {

Event<> RefTo(DataModelEvent<void>* member) {
    Event<> e;
    e.SetReference(member);
    return e;
}

// A closed menu and, outside it, the switch that opens it on a death or a start and closes it on a load.
class MenuOnModelEventsTest : public ModelTest {
protected:
    MenuOnModelEventsTest() {
        DataModel* model = Model("Events");
        died = Member<VoidEvent>(model, "Died", "g-died");
        started = Member<VoidEvent>(model, "Started", "g-started");
        loaded = Member<VoidEvent>(model, "Loaded", "g-loaded");
        auto* screen = Engine::SceneObject::Create("Screen");
        menu = Engine::SceneObject::Create("Menu", screen)->AddComponent<Menu>();
        visits = menu->Owner().AddComponent<Visits>();
        menu->Owner().SetActive(false);
        visits->shown = visits->hidden = 0;
        menuSwitch = screen->AddComponent<MenuOnModelEvents>();
        menuSwitch->SetEnabled(false);
        menuSwitch->SetMenu(menu);
        menuSwitch->OpenOn() = {RefTo(died), RefTo(started)};
        menuSwitch->CloseOn() = {RefTo(loaded)};
        menuSwitch->SetEnabled(true);
    }

    VoidEvent* died;
    VoidEvent* started;
    VoidEvent* loaded;
    Menu* menu;
    Visits* visits;
    MenuOnModelEvents* menuSwitch;
};

TEST_F(MenuOnModelEventsTest, AnyOpeningEventOpensTheMenuOnceAndAClosingEventClosesIt) {
    EXPECT_FALSE(menu->IsOpen());
    died->Invoke();
    EXPECT_TRUE(menu->IsOpen());
    started->Invoke();
    EXPECT_EQ(visits->shown, 1) << "an open menu stays as it is";
    loaded->Invoke();
    EXPECT_FALSE(menu->IsOpen());
    started->Invoke();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(visits->shown, 2);
}

TEST_F(MenuOnModelEventsTest, WhileDisabledTheEventsLeaveTheMenuAloneAndADisableRemovesAllItListenedTo) {
    int others = 0;
    died->Invoked().Subscribe(&others, [&] { ++others; });
    menuSwitch->SetEnabled(false);
    died->Invoke();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(others, 1) << "other listeners stay";

    // Enabled again and told twice, it still listens once and a disable silences it.
    menuSwitch->SetEnabled(true);
    menuSwitch->OnEnable();
    died->Invoke();
    loaded->Invoke();
    EXPECT_EQ(visits->shown, 1);
    EXPECT_EQ(visits->hidden, 1);
    menuSwitch->SetEnabled(false);
    died->Invoke();
    EXPECT_FALSE(menu->IsOpen());

    // A menu that went away leaves the events with nothing to do.
    menuSwitch->SetEnabled(true);
    Engine::DestroyImmediate(&menu->Owner());
    died->Invoke();
    loaded->Invoke();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

} // namespace
