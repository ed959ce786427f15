/*
 * Checks which menus of a group stay open as others open and close. Tests build menus under an
 * inactive canvas, configure the group, and switch the canvas on, through Start or by hand. They
 * then compare the menus' open state with the journal of events, the sibling order, the group's
 * opened list and the keys held by the shared element. These records can disagree on purpose, for
 * example when a Main menu closes another. The last test builds a menu from JSON instead.
 */
#include "ComponentsTestSupport.h"

#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/MenuGroup.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentElementProperty.h"

namespace ComponentsTests {
namespace {

using namespace Tavrin::Components::Runtime;
using Tavrin::SharedContents::Runtime::SharedContentElementProperty;
using Tavrin::SharedContents::Runtime::SharedContentReference;
using Tavrin::SharedContents::Runtime::StatableSharedContentRequest;
using RequestType = Tavrin::SharedContents::Runtime::SharedContentRequest::RequestType;
using Type = Menu::MenuType;

// A canvas with one group of menus, built inactive and switched on once configured, so that the
// group initialises the items it was given. Each menu shows the shared element under its own name.
class MenuTest : public RuntimeTest {
protected:
    MenuTest() {
        canvas = Engine::SceneObject::Create("Canvas");
        canvas->SetActive(false);
        canvas->AddComponent<Engine::Canvas>();
        groupObject = Engine::SceneObject::Create("Menus", canvas);
        group = groupObject->AddComponent<MenuGroup>();
        // One element is shared by all menus made with Add, so its list of keys shows at a glance
        // which of them ask for it.
        property = runtime.Assets().Create<SharedContentElementProperty>("TopBar");
        reference.SetReference(property);
    }

    // Without a parent the menu becomes a direct child of the group object, where RefreshItems
    // finds it. Another parent keeps it out of the group.
    Menu* Add(const std::string& name, Type type, bool active = false,
              Engine::SceneObject* parent = nullptr) {
        auto* object = Engine::SceneObject::Create(name, parent ? parent : groupObject);
        // Set before the component is added, because a menu whose object is active counts as open
        // from the start.
        object->SetActive(active);
        auto* menu = object->AddComponent<Menu>();
        menu->SetMenuType(type);
        // Opening sends Show and closing sends NotShow, so a key normally stays in the element for
        // as long as its menu is open.
        StatableSharedContentRequest request(reference, RequestType::Show, RequestType::NotShow);
        request.KeyProvider() = Tavrin::MVVM::Runtime::ValueProvider<Tavrin::MVVM::Runtime::NullableString>(
            Tavrin::MVVM::Runtime::NullableString(name));
        menu->SharedContent().push_back(request);
        // The name is captured by value, since the parameter is gone by the time the event fires.
        menu->onOpened.Subscribe(this, [this, name] { journal.push_back(name + " opened"); });
        menu->onClosed.Subscribe(this, [this, name] { journal.push_back(name + " closed"); });
        return menu;
    }
    // Starts the canvas: the group takes its children as items unless told otherwise.
    void Start(bool refresh = true) {
        // Passing false keeps a list set by hand, which RefreshItems would replace with the
        // group's children.
        if (refresh) {
            group->RefreshItems();
        }
        canvas->SetActive(true);
        // The group does its start-up closing and opening in the first frame. The journal is
        // cleared after it, so tests that use Start see just the events they cause.
        Frames(1);
        journal.clear();
    }
    // Later siblings draw above earlier ones, so the last name is the menu on top.
    std::vector<std::string> SiblingOrder() const {
        std::vector<std::string> out;
        for (Engine::SceneObject* child : groupObject->Children()) {
            out.push_back(child->Name());
        }
        return out;
    }
    std::vector<Menu*> Opened() const {
        std::vector<Menu*> out;
        for (const auto& r : group->OpenedItems()) {
            out.push_back(r.Get());
        }
        return out;
    }

    Engine::SceneObject* canvas = nullptr;
    Engine::SceneObject* groupObject = nullptr;
    MenuGroup* group = nullptr;
    SharedContentElementProperty* property = nullptr;
    SharedContentReference reference;
    std::vector<std::string> journal;
};

TEST_F(MenuTest, MainReplacesTheOtherMainAndLeavesOverlaysWithKeepOnTopAbove) {
    Menu* home = Add("Home", Type::Main);
    Menu* hud = Add("Hud", Type::Overlay);
    hud->SetKeepOnTop(true);
    Menu* popup = Add("Popup", Type::Overlay);
    Menu* shop = Add("Shop", Type::Main);
    Start();
    home->Open();
    hud->Open();
    popup->Open();
    // Drops the three openings, so the comparison below holds nothing but what opening the shop
    // causes.
    journal.clear();

    shop->Open();
    EXPECT_FALSE(home->IsOpen());
    EXPECT_TRUE(hud->IsOpen());
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_EQ(journal, (std::vector<std::string>{"Home closed", "Shop opened"}));
    // The new menu draws on top, except for the overlay that stays above everything.
    EXPECT_EQ(SiblingOrder(), (std::vector<std::string>{"Home", "Popup", "Shop", "Hud"}));
    // Closings made by a Main menu do not pass through the group's record.
    EXPECT_EQ(Opened(), (std::vector<Menu*>{home, hud, popup, shop}));
    // Home's key is gone although the group still lists it as opened: the closed menu withdraws
    // its own request, whichever way it was closed here.
    EXPECT_EQ(property->ShowRequestsKeys(), (SharedContentElementProperty::Keys{"Hud", "Popup", "Shop"}));
}

TEST_F(MenuTest, OpeningAnOpenMenuOrClosingAClosedOneDoesNothing) {
    Menu* home = Add("Home", Type::Main);
    Start();
    home->Open();
    journal.clear();
    // Taken before the repeated opening, so a request sent a second time would show as a
    // difference.
    const auto states = property->ShowRequestsKeys();

    // The overload that takes the items returns whether the menu changed, here false as it is
    // already open.
    EXPECT_FALSE(home->Open(group->GetItems()));
    home->Open();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(property->ShowRequestsKeys(), states);
    home->Close();
    // Unlike a closing made by another Main menu, Close called on the menu itself goes through the
    // group and removes it from the opened list.
    EXPECT_TRUE(Opened().empty());
    journal.clear();
    EXPECT_FALSE(home->Close(group->GetItems()));
    home->Close();
    EXPECT_TRUE(journal.empty());
}

TEST_F(MenuTest, TheBackKeyClosesOpenOverlaysThatAskForIt) {
    Menu* home = Add("Home", Type::Main);
    Menu* settings = Add("Settings", Type::Overlay);
    Menu* sticky = Add("Sticky", Type::Overlay);
    sticky->SetCloseOnEscape(false);
    Start();
    home->Open();
    settings->Open();
    sticky->Open();

    // The tap is acted on in the next frame, so the menus are still open until Frames runs.
    Input().TapKey(Engine::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_TRUE(sticky->IsOpen());
    EXPECT_TRUE(home->IsOpen()) << "Main menus ignore the key";
    EXPECT_EQ(Opened(), (std::vector<Menu*>{home, sticky})) << "the key closes through the group";
    // Other keys, and frames without the key, leave the menus alone.
    settings->Open();
    Input().TapKey(Engine::KeyCode::Space);
    // The first frame sees the Space key, the second no key at all.
    Frames(2);
    EXPECT_TRUE(settings->IsOpen());
}

TEST_F(MenuTest, AMenuWithoutAGroupOpensAndClosesByItself) {
    Menu* home = Add("Home", Type::Main);
    Start();
    home->Open();
    // Added under the canvas after the group was initialised, and not as a child of the group
    // object, so the group does not take it.
    Menu* loose = Add("Loose", Type::Main, false, canvas);
    Frames(1);
    // Everything below depends on the menu having no group, hence an assertion that ends the test.
    ASSERT_EQ(loose->Group(), nullptr);
    journal.clear();
    loose->Open();
    EXPECT_TRUE(loose->IsOpen());
    EXPECT_TRUE(home->IsOpen()) << "never closes other menus";
    // The code events are hooked to the scene events by a group only.
    EXPECT_TRUE(journal.empty());
    loose->Close();
    EXPECT_FALSE(loose->IsOpen());
}

TEST_F(MenuTest, StartUpClosesWithoutSharedContentThenOpensTheStartMenu) {
    Menu* home = Add("Home", Type::Main);
    Menu* shop = Add("Shop", Type::Main, true);
    Menu* popup = Add("Popup", Type::Overlay, true);
    group->SetOpenAtStart(Tavrin::Core::Runtime::Optional<Engine::Ref<Menu>>(Engine::Ref<Menu>(home)));
    // Puts in the key by hand, as an open shop would. If the start-up closing sent its NotShow
    // request, this key would vanish; it survives and stays ahead of Home in the list.
    property->ShowRequest("Shop", true);
    // Start is not used here, because it would step the first frame before the shop's open state
    // is checked and then clear the journal.
    group->RefreshItems();
    canvas->SetActive(true);
    EXPECT_TRUE(shop->IsOpen()) << "menus that start active count as open until the first frame";
    Frames(1);
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(home->IsOpen());
    EXPECT_EQ(journal, (std::vector<std::string>{"Shop closed", "Popup closed", "Home opened"}));
    EXPECT_EQ(property->ShowRequestsKeys(), (SharedContentElementProperty::Keys{"Shop", "Home"}))
        << "start-up closings leave the requests alone";
    // The flag covers the start-up phase alone; left raised, it would mark later closings as
    // start-up ones too.
    EXPECT_FALSE(group->IsInitProcess());
    EXPECT_EQ(Opened(), std::vector<Menu*>{home});
}

TEST_F(MenuTest, WithoutCloseAllAtStartTheStartMenuReplacesTheActiveMain) {
    Menu* home = Add("Home", Type::Main);
    Menu* shop = Add("Shop", Type::Main, true);
    // With this off, the shop is not closed by the start-up pass but by Home opening as a Main
    // menu.
    group->SetCloseAllAtStart(false);
    group->SetOpenAtStart(Tavrin::Core::Runtime::Optional<Engine::Ref<Menu>>(Engine::Ref<Menu>(home)));
    group->RefreshItems();
    canvas->SetActive(true);
    Frames(1);
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_TRUE(home->IsOpen());
    // The shop's closing here is an ordinary one, so its key does not remain.
    EXPECT_EQ(property->ShowRequestsKeys(), SharedContentElementProperty::Keys{"Home"});
}

TEST_F(MenuTest, ItemsComeFromTheDirectChildrenInOrder) {
    Menu* a = Add("A", Type::Main);
    Menu* b = Add("B", Type::Overlay);
    auto* nested = Engine::SceneObject::Create("Nested", &b->Owner());
    // A grandchild of the group, so it is not an item. The plain child after it is skipped as
    // well, having no menu, which leaves two items.
    nested->AddComponent<Menu>();
    Engine::SceneObject::Create("Plain", groupObject)->AddComponent<Engine::RectTransform>();
    group->OnValidate();
    ASSERT_EQ(group->GetItems().size(), 2u);
    EXPECT_EQ(group->GetItems()[0].Get(), a);
    EXPECT_EQ(group->GetItems()[1].Get(), b);
    // The validation hook leaves a filled list as it is.
    group->SetItems({Engine::Ref<Menu>(b)});
    // The list keeps its single entry although the group has two menus as children; the hook fills
    // an empty list and no other.
    group->OnValidate();
    EXPECT_EQ(group->GetItems().size(), 1u);
    // A refresh would put A back into the list and give it a group.
    Start(false);
    EXPECT_EQ(b->Group(), group);
    EXPECT_EQ(a->Group(), nullptr) << "only listed items belong to the group";
}

TEST_F(RuntimeTest, StoredSceneEventListenersAreReportedAndLeftOut) {
    // One listener list has an entry and the other is empty, so the warnings can be told apart: an
    // empty list loses nothing and is not reported.
    const nlohmann::json objects = nlohmann::json::parse(R"([{
        "name": "Shop", "components": [{ "$type": "Tavrin.Components.Runtime.Menu", "_type": "Main",
                                        "_onOpen": [{ "target": "x", "method": "Quit" }], "_onClose": [] }]
    }])");
    Engine::ReadContext ctx;
    // The file name opens the warning, followed by the path to the value: first object, first
    // component, then the field.
    ctx.file = "Shop.json";
    auto roots = Engine::ContentLoader::BuildObjects(objects, &runtime.DefaultScene(), ctx);
    ASSERT_EQ(roots.size(), 1u);
    auto* menu = roots[0]->GetComponent<Menu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetMenuType(), Type::Main) << "the rest of the component is read";
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Warning, "Shop.json: /0/components/0/_onOpen: scene event listeners"));
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "_onClose"));
    Engine::DestroyImmediate(roots[0]);
}

} // namespace
} // namespace ComponentsTests
