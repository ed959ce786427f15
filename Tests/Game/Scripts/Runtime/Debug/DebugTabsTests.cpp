#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DebugContentTestSupport.h"
#include "Engine/Engine.h"
#include "Engine/UI/Document/TextElement.h"
#include "Engine/UI/Document/Toggle.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/GroupElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/TabElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanel.h"
#include "Game/Scripts/Integrations/ABTests/Group/AbGroup.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Debug/DebugPanelABTests.h"
#include "Game/Scripts/Runtime/Debug/DebugPanelContent.h"

namespace {

using namespace Engine::Document;
using Game::Scripts::Integrations::NEW::AbGroup;
using Game::Scripts::Runtime::CurrencyEntry;
using Game::Scripts::Runtime::DebugPanelABTests;
using Game::Scripts::Runtime::DebugPanelContent;
using Tavrin::Core::Runtime::Debugging::DebugPanel;
using Tavrin::Core::Runtime::Debugging::GroupElement;
using Tavrin::MVVM::Runtime::Members::IntProperty;

// The shipped panel document and style sheets, and the models of the player's balances and of the
// test A/B groups.
class DebugTabsTest : public ::testing::Test {
protected:
    DebugTabsTest() : runtime(Settings()) {
        for (const std::string& file : {std::string(TV_CONTENT_DIR) + "/Debug/DebugPanel.json",
                                        std::string(TV_CONTENT_DIR) + "/Debug/DebugPanelStyle.json",
                                        std::string(TV_CONTENT_DIR) + "/Debug/DebugPanelWidgetsStyle.json",
                                        std::string(TV_CONTENT_DIR) + "/Models/PlayerPersistentData.json",
                                        std::string(TV_TEST_DATA_DIR) + "/Game/Integrations/Model.json"}) {
            EXPECT_TRUE(runtime.Assets().LoadFile(file)) << file;
        }
    }
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_TEST_DATA_DIR;
        return s;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(1.0f / 60.0f);
        }
    }
    template <typename T>
    static T* Find(VisualElement& scope, const std::string& text) {
        for (T* e : scope.Query<T>()) {
            if (e->Text() == text) {
                return e;
            }
        }
        return nullptr;
    }

    Engine::LogCapture log;
    Engine::Runtime runtime;
};

// The options tab on a panel whose balances are the player's shipped money, keys, gems and hammers.
class CurrencyTest : public DebugTabsTest {
protected:
    void SetUp() override {
        content = DebugContentTests::AddOptionsPanel(runtime);
        const char* members[] = {"playerdata-all-money", "playerdata-all-keys", "playerdata-gems",
                                 "playerdata-all-hammers"};
        Tavrin::MVVM::Runtime::Property<int>* balances[] = {&content->AllMoney(), &content->Keys(),
                                                            &content->AllGems(), &content->Hammers()};
        for (int i = 0; i < 4; ++i) {
            properties[i] = runtime.Assets().Find<IntProperty>(members[i]);
            ASSERT_NE(properties[i], nullptr) << members[i];
            balances[i]->SetReference(properties[i]);
        }
        content->Owner().SetActive(true);
        // Hidden, the panel takes no presses.
        content->LinkedDebugPanel()->ToggleDrawing();
        Frames();
        ASSERT_EQ(content->CurrencyRows().size(), 4u);
    }
    std::vector<std::string> RowTexts(int row) {
        std::vector<std::string> texts;
        for (TextElement* e :
             content->CurrencyRows()[static_cast<std::size_t>(row)].row->Query<TextElement>()) {
            texts.push_back(e->Text());
        }
        return texts;
    }

    DebugPanelContent* content = nullptr;
    IntProperty* properties[4] = {};
};

TEST(CurrencyEntryTest, AnAmountLabelsItselfWithAPlusSignAboveZero) {
    struct Case {
        int amount;
        const char* name;
    };
    for (const Case& c : {Case{100, "+100"}, Case{1, "+1"}, Case{0, "0"}, Case{-3, "-3"}}) {
        const CurrencyEntry entry = c.amount;
        EXPECT_EQ(entry.Name, c.name);
        EXPECT_EQ(entry.Amount, c.amount);
        EXPECT_FALSE(entry.SetValue);
    }
}

TEST_F(CurrencyTest, EachRowNamesItsBalanceAndItsButtonsChangeItNeverBelowZero) {
    EXPECT_EQ(RowTexts(0), (std::vector<std::string>{"AllMoney:", "+100", "+1K", "+10K"}));
    EXPECT_EQ(RowTexts(1), (std::vector<std::string>{"AllKeys:", "+1", "+3", "-3"}));
    EXPECT_EQ(RowTexts(2), (std::vector<std::string>{"Gems:", "+100", "+500", "+1K gems"}));
    EXPECT_EQ(RowTexts(3), (std::vector<std::string>{"AllHammers:", "+100", "+1K", "+10K"}));

    struct Case {
        int row;
        int balance;
        const char* button;
        int after;
    };
    const Case cases[] = {
        {1, 1, "-3", 0},
        {1, 2, "-3", 0},
        {1, 5, "-3", 2},
        {1, 0, "+1", 1},
        {1, 2, "+3", 5},
        {0, 0, "+100", 100},
        {0, 50, "+1K", 1050},
        {0, 7, "+10K", 10007},
        {2, 3, "+500", 503},
        {2, 0, "+1K gems", 1000},
        {3, 0, "+1K", 1000},
        {3, 1, "+10K", 10001},
        // Near the top the sum stays within the balance's range instead of wrapping below zero.
        {0, INT_MAX - 5, "+10K", INT_MAX},
    };
    for (const Case& c : cases) {
        properties[c.row]->SetValue(c.balance);
        Button* button =
            Find<Button>(*content->CurrencyRows()[static_cast<std::size_t>(c.row)].row, c.button);
        ASSERT_NE(button, nullptr) << c.button;
        button->SimulateClick();
        EXPECT_EQ(properties[c.row]->Value(), c.after) << c.row << ": " << c.balance << " " << c.button;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(CurrencyTest, WithoutALevelOrAPlayerTheLevelAndPlayerButtonsDoNothing) {
    for (const char* label :
         {"Reload level", "Kill mobs", "Save hostages", "Skip platform", "Skip all platforms",
          "Previous level", "Next level", "Remove ropes", "Kill player", "Open all items"}) {
        Button* button = Find<Button>(*content->MainGroupElement(), label);
        ASSERT_NE(button, nullptr) << label;
        button->SimulateClick();
    }
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    // The switch stays in step with the flag, both ways.
    Toggle* invincible = Find<Toggle>(*content->MainGroupElement(), "Invincible");
    ASSERT_NE(invincible, nullptr);
    invincible->SimulateClick();
    EXPECT_TRUE(Game::Scripts::Runtime::Characters::Player::Invincible().Value());
    Game::Scripts::Runtime::Characters::Player::Invincible().SetValue(false);
    EXPECT_FALSE(invincible->Value());
}

// The A/B tab over a manager with a group of three keys and one switched off.
class AbTabTest : public DebugTabsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.LoadScene("Game/Scripts/Runtime/Debug/AbTab.json").IsValid());
        Frames();
        const auto groups = runtime.FindObjectsOfType<AbGroup>();
        ASSERT_EQ(groups.size(), 1u);
        group = groups[0];
        const auto panels = runtime.FindObjectsOfType<DebugPanel>();
        ASSERT_EQ(panels.size(), 1u);
        tab = panels[0]->GetComponent<DebugPanelABTests>();
        ASSERT_NE(tab, nullptr);
    }
    Toggle* KeyToggle(const std::string& key) { return Find<Toggle>(*tab->MainGroupElement(), key); }
    std::vector<bool> States() {
        std::vector<bool> states;
        for (const char* key : {"default", "night", "day"}) {
            states.push_back(KeyToggle(key)->Value());
        }
        return states;
    }

    AbGroup* group = nullptr;
    DebugPanelABTests* tab = nullptr;
};

TEST_F(AbTabTest, TheTogglesOfAGroupActAsOneChoice) {
    EXPECT_EQ(tab->GetTabName(), "AB Tests");
    EXPECT_EQ(tab->GetTabPriority(), 150);
    // One folded group, for the active group only, titled by its key's name.
    std::vector<GroupElement*> groups = tab->MainGroupElement()->Query<GroupElement>();
    std::erase(groups, tab->MainGroupElement());
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->Expander()->Text(), "theme_group");
    EXPECT_FALSE(groups[0]->Expanded());

    struct Case {
        std::vector<std::string> presses;
        std::string key;
        std::vector<bool> states;
    };
    const Case cases[] = {
        {{}, "default", {true, false, false}},
        {{"night"}, "night", {false, true, false}},
        // Pressing the chosen key keeps it chosen.
        {{"night", "night"}, "night", {false, true, false}},
        {{"night", "day"}, "day", {false, false, true}},
        {{"day", "default", "default"}, "default", {true, false, false}},
    };
    for (const Case& c : cases) {
        group->SetKey("default");
        for (const std::string& key : c.presses) {
            KeyToggle(key)->SimulateClick();
        }
        EXPECT_EQ(group->AbValue(), c.key) << ::testing::PrintToString(c.presses);
        EXPECT_EQ(States(), c.states) << ::testing::PrintToString(c.presses);
    }
    // A key chosen elsewhere shows too.
    group->SetKey("night");
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(runtime.Assets().Find<IntProperty>("ab-a")->Value(), 20);
}

} // namespace
