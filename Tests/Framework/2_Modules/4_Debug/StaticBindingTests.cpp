/*
 * Registers three debug panel buttons during static initialisation and checks how they are found
 * again through a settings asset. The first test covers how group strings become a path and which
 * defaults an attribute has. The second depends on its order: the settings list the methods,
 * Init_Build runs, and only then are the buttons collected and queried by panel name. The
 * registrations and the press counter are globals that outlive a single test.
 */
#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/4_Debug/Runtime/Binding/DebugPanelProjectSettings.h"
#include "Framework/2_Modules/4_Debug/Runtime/Binding/DebugPanelStaticBinder.h"

namespace DebugTests {
namespace {

using namespace Tavrin::Core::Runtime::Debugging::Binding;

int g_cheatPresses = 0;
void AddCheat() {
    ++g_cheatPresses;
}

// Marked as a build marks them: at static initialisation, beside the method.
const DebugPanelMethodRegistration cheat({"Tests", "DebugTests.Cheats", "AddCheat"},
                                         DebugPanelButtonAttribute("DebugPanel", "Cheats", {"Money/Big"}),
                                         &AddCheat);
// The lone argument does not name a panel, which is why the binder test finds this button under
// panel names that nobody registered and under the empty name.
const DebugPanelMethodRegistration anyPanel({"Tests", "DebugTests.Cheats", "Everywhere"},
                                            DebugPanelButtonAttribute("Tools"), [] {});
const DebugPanelMethodRegistration otherPanel({"Tests", "DebugTests.Cheats", "Other"},
                                              DebugPanelButtonAttribute("OtherPanel", "Tab", {}), [] {});

TEST(DebugPanelButtonAttributeTest, PathsAreSplitAtSlashesWithoutEmptyParts) {
    struct Case {
        std::vector<std::string> groups;
        std::vector<std::string> path;
    };
    // Strings are split one by one and their parts appended in order, so {"A", "B/C"} gives A, B,
    // C. Leading, trailing and doubled slashes leave nothing behind: "/A//B/" gives just A, B.
    const Case cases[] = {
        {{}, {}},
        {{"A"}, {"A"}},
        {{"A/B"}, {"A", "B"}},
        {{"/A//B/"}, {"A", "B"}},
        {{"A", "B/C"}, {"A", "B", "C"}},
        {{"", "A", ""}, {"A"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DebugPanelButtonAttribute("Tab", c.groups).path(), c.path);
    }
    const DebugPanelButtonAttribute plain;
    EXPECT_TRUE(plain.debugPanelName().empty());
    EXPECT_TRUE(plain.AllowToCreateGroups);
    EXPECT_FALSE(plain.PreferHorizontalGroups);
    const DebugPanelButtonAttribute full("Panel", "Tab", {"G"}, true);
    EXPECT_EQ(full.debugPanelName(), "Panel");
    EXPECT_EQ(full.tab(), "Tab");
    EXPECT_TRUE(full.PreferHorizontalGroups);
}

TEST(DebugPanelStaticBinderTest, ListedMethodsAreFiledByPanelAndMissingOnesSkipped) {
    Engine::Runtime runtime;
    auto* settings = runtime.Assets().Create<DebugPanelProjectSettings>("DebugPanel");
    // Three of these four names match a registration above. "Removed" matches none, so four listed
    // names give three buttons and no failure.
    settings->SetStaticBindedMethods({{"Tests", "DebugTests.Cheats", "AddCheat"},
                                      {"Tests", "DebugTests.Cheats", "Removed"},
                                      {"Tests", "DebugTests.Cheats", "Everywhere"},
                                      {"Tests", "DebugTests.Cheats", "Other"}});
    DebugPanelStaticBinder::Init_Build();
    ASSERT_EQ(DebugPanelProjectSettings::Get(), settings);

    const std::vector<StaticBindedButton> found = DebugPanelStaticBinder::FindAllMethods_Build();
    ASSERT_EQ(found.size(), 3u) << "the removed method is skipped";
    auto names = [](const std::vector<StaticBindedButton>& buttons) {
        std::vector<std::string> out;
        for (const auto& b : buttons) {
            out.push_back(b.info.method);
        }
        return out;
    };
    EXPECT_EQ(names(DebugPanelStaticBinder::GetBindingsForPanel("DebugPanel")),
              (std::vector<std::string>{"AddCheat", "Everywhere"}));
    // Buttons that name the panel come before those for any panel: "Other" is first here although
    // "Everywhere" stands earlier in the settings list.
    EXPECT_EQ(names(DebugPanelStaticBinder::GetBindingsForPanel("OtherPanel")),
              (std::vector<std::string>{"Other", "Everywhere"}));
    EXPECT_EQ(names(DebugPanelStaticBinder::GetBindingsForPanel("Unknown")),
              (std::vector<std::string>{"Everywhere"}));
    EXPECT_EQ(names(DebugPanelStaticBinder::GetBindingsForPanel("")),
              (std::vector<std::string>{"Everywhere"}));

    const auto mine = DebugPanelStaticBinder::GetBindingsForPanel("DebugPanel");
    EXPECT_EQ(mine[0].attribute.path(), (std::vector<std::string>{"Money", "Big"}));
    // The counter is global, so it is cleared first to keep the count right when the test is
    // repeated in one process.
    g_cheatPresses = 0;
    mine[0].Invoke();
    EXPECT_EQ(g_cheatPresses, 1);

    // Without settings nothing is bound.
    runtime.Assets().Remove(settings);
    // With the settings gone, a second Init_Build leaves even the any-panel button unbound,
    // although its registration still exists.
    DebugPanelStaticBinder::Init_Build();
    EXPECT_TRUE(DebugPanelStaticBinder::GetBindingsForPanel("DebugPanel").empty());
}

} // namespace
} // namespace DebugTests
