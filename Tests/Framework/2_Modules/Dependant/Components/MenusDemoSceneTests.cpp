#include "ComponentsTestSupport.h"

#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/MenuGroup.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentElementProperty.h"

namespace ComponentsTests {
namespace {

using namespace Tavrin::Components::Runtime;
using Tavrin::SharedContents::Runtime::SharedContentElementProperty;

// The shipped menus scene: a group whose start menu replaces the Main menu that starts open, an
// overlay on top that the back key closes, and a top bar the menus share.
class MenusDemoTest : public ::testing::Test {
protected:
    MenusDemoTest() : runtime(Settings()) {}
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_CONTENT_DIR;
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(1.0f / 60.0f);
        }
    }
    Engine::SceneObject* Canvas() const {
        for (Engine::SceneObject* root : scene.RootObjects()) {
            if (root->Name() == "Canvas") {
                return root;
            }
        }
        return nullptr;
    }
    Menu* Find(const std::string& path) {
        Engine::SceneObject* canvas = Canvas();
        Engine::SceneObject* object = canvas ? canvas->FindChild(path) : nullptr;
        return object ? object->GetComponent<Menu>() : nullptr;
    }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::Scene scene;
};

TEST_F(MenusDemoTest, TheGroupOpensItsMainMenuAndTheBackKeyClosesTheOverlay) {
    // Content of areas this test does not link is skipped, so the load is not whole.
    static_cast<void>(runtime.LoadContent());
    scene = runtime.LoadScene("Scenes/MenusDemo.json");
    ASSERT_TRUE(scene.IsValid());
    Menu* home = Find("Menus/Home");
    Menu* shop = Find("Menus/Shop");
    Menu* settings = Find("Menus/Settings");
    ASSERT_TRUE(home && shop && settings);
    auto* topBar = runtime.Assets().Find<SharedContentElementProperty>("menusdemo-top-bar");
    ASSERT_NE(topBar, nullptr);
    Engine::SceneObject* bar = Canvas()->FindChild("TopBar");
    EXPECT_TRUE(shop->IsOpen()) << "the shop starts open in the scene";

    Frames(1);
    EXPECT_TRUE(home->IsOpen());
    EXPECT_FALSE(shop->IsOpen()) << "opening the Main start menu closed the other Main menu";
    EXPECT_TRUE(settings->IsOpen()) << "the overlay stays";
    EXPECT_EQ(Canvas()->FindChild("Menus")->Children().back()->Name(), "Settings") << "kept on top";
    EXPECT_TRUE(bar->ActiveSelf()) << "the start menu shows the shared top bar";

    Engine::InputSystem& input = runtime.System<Engine::InputSystem>();
    input.PressKey(Engine::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_TRUE(home->IsOpen()) << "Main menus ignore the back key";
    input.ReleaseKey(Engine::KeyCode::Escape);
    Frames(1);

    // The overlay hides the bar while it is open; the back key brings it back.
    settings->Open();
    EXPECT_FALSE(bar->ActiveSelf());
    input.TapKey(Engine::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_TRUE(bar->ActiveSelf());

    shop->Open();
    EXPECT_FALSE(home->IsOpen());
    EXPECT_TRUE(bar->ActiveSelf()) << "the shop shows the bar under its own key";
    EXPECT_EQ(topBar->ShowRequestsKeys(), SharedContentElementProperty::Keys{"shop"});

    // Content of areas this program does not link (their types, and assets that list such assets)
    // is not its concern.
    for (const std::string& error : log.Texts(Engine::LogType::Error)) {
        EXPECT_EQ(error.find("MenusDemo"), std::string::npos) << error;
        EXPECT_TRUE(error.find("unknown") != std::string::npos ||
                    error.find("no asset with GUID") != std::string::npos ||
                    error.find("of a type this program does not know") != std::string::npos)
            << error;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Exception));
}

} // namespace
} // namespace ComponentsTests
