/*
 * Checks the system information tab from its text helpers up to the live panel. The format test
 * covers byte sizes and row padding without a panel, and the collect test feeds made-up device
 * facts to the provider and reads the categories back. The fixture then opens a panel with two
 * providers, so that the last test can press refresh and switch tabs. Device facts are
 * platform-wide state, so the collect test resets them before and after its work.
 */
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "DebugTestSupport.h"

#include "Framework/2_Modules/4_Debug/Runtime/SystemInfo/SystemInfoCategoryElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/SystemInfo/SystemInfoProvider.h"

namespace DebugTests {
namespace {

using namespace Engine::Document;

// Builds an expected row. The blanks come after the closing colour tag and are counted by hand in
// the cases, so the padding rule under test is not repeated here.
std::string Row(const std::string& title, int blanks, const std::string& value) {
    return "<color=#BCBCBC>" + title + ":</color>" + std::string(static_cast<std::size_t>(blanks), ' ') +
           value;
}

TEST(SystemInfoFormatTest, ReadableBytesAndPaddedRows) {
    struct Bytes {
        std::int64_t value;
        const char* text;
    };
    const std::int64_t mb = 1024 * 1024;
    // Units step by 1024, and at most three decimals are kept without trailing zeros: 3793 MB is
    // 3793 / 1024 = 3.7041, shown as "3.704 GB". Negative sizes choose their unit by magnitude, so
    // -1536 reads "-1.5 KB". The largest value stays at "7.999 EB" and is not raised to 8.
    for (const Bytes& c :
         {Bytes{3793 * mb, "3.704 GB"}, Bytes{512, "512 B"}, Bytes{1536, "1.5 KB"}, Bytes{0, "0 B"},
          Bytes{1023, "1023 B"}, Bytes{1024, "1 KB"}, Bytes{-1536, "-1.5 KB"},
          // A sixteenth is a half thousandth: it rounds away from zero.
          Bytes{1088, "1.063 KB"}, Bytes{mb, "1 MB"}, Bytes{std::int64_t{5} << 40, "5 TB"},
          Bytes{std::int64_t{3} << 50, "3 PB"}, Bytes{std::numeric_limits<std::int64_t>::max(), "7.999 EB"},
          // Its magnitude does not fit the signed type.
          Bytes{std::numeric_limits<std::int64_t>::min(), "-8 EB"}}) {
        EXPECT_EQ(Tavrin::Core::Runtime::Debugging::SystemInfoProvider::ReadableBytes(c.value), c.text)
            << c.value;
    }

    struct Padding {
        std::vector<InfoEntry> entries;
        std::vector<std::string> rows;
    };
    // Values line up two blanks past the longest title. "Operating System" has 16 characters and
    // gets 2, so "Shadow" with 6 gets 12 and "Off" with 3 gets 15. Booleans show as a tick or a
    // cross. A live entry that throws puts the error into its own row, and the row after it is
    // still formatted.
    const Padding cases[] = {
        {{InfoEntry::Fixed("Operating System", std::string("Linux")), InfoEntry::Fixed("Shadow", true),
          InfoEntry::Fixed("Count", std::int64_t{-4}), InfoEntry::Fixed("Off", false)},
         {Row("Operating System", 2, "Linux"), Row("Shadow", 12, "\u2713"), Row("Count", 13, "-4"),
          Row("Off", 15, "\u00D7")}},
        // Titles count characters, not bytes.
        {{InfoEntry::Fixed("D\u00E9j\u00E0", 0.5f), InfoEntry::Fixed("Time", 2.25)},
         {Row("D\u00E9j\u00E0", 2, "0.5"), Row("Time", 2, "2.25")}},
        {{InfoEntry::Live("Broken", []() -> InfoValue { throw std::runtime_error("no"); }),
          InfoEntry::Fixed("Fine", std::string("yes"))},
         {Row("Broken", 2, "InfoEntry error (std.runtime_error)"), Row("Fine", 4, "yes")}},
    };
    for (const Padding& c : cases) {
        EXPECT_EQ(SystemInfoCategoryElement::FormatRows(c.entries), c.rows);
    }
}

std::vector<std::string> Titles(const std::vector<SystemInfoProvider::Category>& info) {
    std::vector<std::string> titles;
    for (const auto& [title, rows] : info) {
        titles.push_back(title);
    }
    return titles;
}

TEST(SystemInfoCollectTest, TheBatteryCategoryStandsOnlyWhenItsStatusIsKnown) {
    // Starts from unset facts, because the first expectation needs the battery status to be
    // unknown.
    Engine::Platform::Reset();
    const std::vector<std::string> noBattery{
        "System", "Engine", "Display", "Runtime", "Features", "Graphics - Device", "Graphics - Features"};
    std::vector<std::string> all = noBattery;
    // Battery belongs right after System, so below info[0] is the system category and info[1] the
    // battery one.
    all.insert(all.begin() + 1, "Battery");
    EXPECT_EQ(Titles(SystemInfoProvider::CollectInfo({})), noBattery);

    Engine::DeviceFacts facts;
    facts.batteryStatus = Engine::BatteryStatus::Charging;
    facts.batteryLevel = 0.75f;
    // Counted in megabytes: 3793 / 1024 gives the "3.704 GB" expected in the last system row.
    facts.systemMemorySize = 3793;
    facts.deviceName = "Bench phone";
    Engine::Platform::SetFacts(facts);
    const auto info = SystemInfoProvider::CollectInfo({});
    EXPECT_EQ(Titles(info), all);
    EXPECT_EQ(info[1].second[0].Value(), "Charging");
    EXPECT_EQ(info[1].second[1].Value(), "0.75");
    const auto& system = info[0].second;
    ASSERT_EQ(system.size(), 7u);
    EXPECT_EQ(system[1].Title(), "Device Name");
    EXPECT_TRUE(system[1].IsPrivate());
    EXPECT_EQ(system[1].Value(), "Bench phone");
    EXPECT_EQ(system[6].Value(), "3.704 GB");
    // The device name at index 1 is the sole private row here; a second row marked private, or a
    // changed order, fails with the title of that row.
    for (std::size_t i = 0; i < system.size(); ++i) {
        EXPECT_EQ(system[i].IsPrivate(), i == 1) << system[i].Title();
    }
    // Pins the row count of the last category, "Graphics - Features", so adding or dropping a row
    // there means changing this number too.
    EXPECT_EQ(info.back().second.size(), 23u);
    // Puts the facts back so that the bench phone does not leak into tests that run later in the
    // same process.
    Engine::Platform::Reset();
}

// The system tab on the shipped panel, opened on its tab.
class SystemInfoTest : public PanelTest {
public:
    // Both providers are added before Start. "Other" exists to give the panel a second tab to
    // switch to.
    void SetUp() override {
        Make();
        info = object->AddComponent<SystemInfoProvider>();
        AddProvider("Other", 50);
        Start();
        panel->ToggleDrawing();
        Frames();
    }
    // Finds a row by its title inside the markup: the ">" that ends the colour tag and the "<"
    // that begins the closing one must enclose it, so a title that is merely the end of a longer
    // one does not match. Returns an empty string when the category or the row is not there.
    std::string RowText(const std::string& category, const std::string& title) {
        for (const auto& element : info->Categories()) {
            if (element->TitleLabel().Text() != category) {
                continue;
            }
            for (const Label* label : element->RowLabels()) {
                if (label->Text().find(">" + title + ":<") != std::string::npos) {
                    return label->Text();
                }
            }
        }
        return {};
    }

    SystemInfoProvider* info = nullptr;
};

TEST_F(SystemInfoTest, TheRefreshButtonStandsWhileTheTabIsShownAndRereadsTheLiveRows) {
    ASSERT_TRUE(panel->IsEnabledPanel());
    EXPECT_EQ(TabNames().front(), "TabSystem");
    Button* refresh = info->RefreshButton();
    ASSERT_NE(refresh, nullptr);
    EXPECT_EQ(refresh->Name(), "SystemInfo-Refresh");
    EXPECT_TRUE(panel->GetContentsHeader()->RightContainer().Contains(refresh));

    // Each category but the last ends in a space.
    const auto& categories = info->Categories();
    // The comparison works in both directions: a category before the last must end in "Space", and
    // the last one must not.
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const auto& children = categories[i]->Children();
        EXPECT_EQ(children.back()->Name() == "Space", i + 1 < categories.size()) << i;
        EXPECT_EQ(children[0]->Name(), "Title");
        EXPECT_TRUE(children[1]->ClassListContains(StyleClasses::horizontalSplitLine));
    }

    // Texts are kept from before the changes: the first two rows must differ after the refresh,
    // and the device model must not.
    const std::string scenes = RowText("Runtime", "Loaded Scenes");
    const std::string levelTime = RowText("Runtime", "Level Play Time");
    const std::string model = RowText("System", "Device Model");
    // Lets play time run on, so that a re-read "Level Play Time" gives another text.
    Frames(30);
    ASSERT_TRUE(
        runtime.LoadScene("Framework/2_Modules/4_Debug/Scenes/Other.json", Engine::SceneLoadMode::Additive)
            .IsValid());
    Frames(3);
    // Nothing moves until pressed.
    EXPECT_EQ(RowText("Runtime", "Loaded Scenes"), scenes);
    // The scene was loaded and frames have passed, yet the rows kept their old text; the press
    // alone makes them read their values again.
    Click(*refresh);
    EXPECT_NE(RowText("Runtime", "Loaded Scenes"), scenes);
    EXPECT_NE(RowText("Runtime", "Loaded Scenes").find("Other (Index: "), std::string::npos);
    EXPECT_NE(RowText("Runtime", "Level Play Time"), levelTime);
    EXPECT_EQ(RowText("System", "Device Model"), model);

    // Another tab takes the header.
    TabElement* other = TabElement::FirstOrDefault(*Root(), "Other");
    ASSERT_NE(other, nullptr);
    // The side menu is folded: the tabs are pressed as its open menu would.
    other->SimulateClick();
    Frames(2);
    EXPECT_FALSE(info->EnableState());
    EXPECT_FALSE(panel->GetContentsHeader()->RightContainer().Contains(refresh));
    // Coming back must put the same button into the header again, which shows that leaving the tab
    // removed it only for the time being.
    TabElement::FirstOrDefault(*Root(), "System")->SimulateClick();
    Frames(2);
    EXPECT_TRUE(panel->GetContentsHeader()->RightContainer().Contains(refresh));
}

} // namespace
} // namespace DebugTests
