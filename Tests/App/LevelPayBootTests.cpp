/*
 * Lets the autoplay win levels in the shipped game and reads what each win paid from the log. A
 * run is one call of Play, which samples the interface while the levels are played and turns the
 * matching log lines into a PayLog. The runs of one test share a storage folder, so the second run
 * must start from what the first one saved.
 */
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../App/LevelCompleter.h"
#include "BootSupport.h"
#include "Engine/Engine.h"
#include "Game/Scripts/Runtime/Chests/KeysLabel.h"
#include "Game/Scripts/Runtime/UI/Income/IncomeProcessorsUI.h"
#include "Support/TempStorage.h"

using BootSupport::Settings;

namespace {

// What the level pay logged in one run of the autoplay.
struct PayLog {
    // The lists get one entry per matching log line, in the order the lines were written.
    std::vector<int> levelMoney;
    std::vector<int> money;
    std::vector<int> allKeys;
    std::vector<float> opening;
    // Weapon name and progress as the run loaded them, in the form "none at 0".
    std::string loaded;
    std::size_t mostPopupsShown = 0;
    // The most key icons a level's key label showed filled.
    int mostKeysShown = 0;
};

class LevelPayTest : public ::testing::Test {
protected:
    // Boots a new runtime on the fixture's storage, so a later call carries on from the earlier
    // one's saves. The log is cleared first, so only this run's lines are read.
    PayLog Play(long completions) {
        PayLog pay;
        log.Clear();
        Engine::Runtime runtime(Settings());
        EXPECT_TRUE(runtime.Boot());
        {
            LevelCompleter completer(completions);
            // The game is expected to quit by itself; 40000 frames, about 11 minutes of game time,
            // is only the upper limit.
            for (int i = 0; i < 40000 && !runtime.QuitRequested(); ++i) {
                runtime.Step(1.0f / 60.0f);
                completer.Step(runtime);
                // The interface is searched six times per game second instead of in each frame.
                if (i % 10 == 0) {
                    for (auto* ui :
                         runtime.FindObjectsOfType<Game::Scripts::Runtime::UI::IncomeProcessorsUI>()) {
                        // The pool can still be missing when the interface object already exists.
                        if (ui->Pool()) {
                            pay.mostPopupsShown =
                                std::max(pay.mostPopupsShown, ui->Pool()->ActiveElements().size());
                        }
                    }
                    for (auto* label :
                         runtime.FindObjectsOfType<Game::Scripts::Runtime::Chests::KeysLabel>()) {
                        int filled = 0;
                        for (const auto* element : label->Elements()) {
                            filled += element->Filled() ? 1 : 0;
                        }
                        pay.mostKeysShown = std::max(pay.mostKeysShown, filled);
                    }
                }
            }
            EXPECT_TRUE(completer.Finished());
        }
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
            << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
        runtime.Shutdown();
        const std::regex income(R"(Level income: level money (-?\d+), money (-?\d+), hammers (-?\d+))");
        const std::regex keys(R"(Keys: level (-?\d+), all (-?\d+))");
        const std::regex opening(R"(Weapon opening: (\w+) at ([0-9.]+))");
        const std::regex loaded(R"(Weapon opening: loaded (\w+) at ([0-9.]+) \(last ([0-9.]+)\))");
        for (const std::string& line : log.Texts(Engine::LogType::Log)) {
            std::smatch m;
            // The whole line has to match. "Weapon opening: loaded none at 0 (last 0)" therefore
            // fits only the loaded pattern, as the plain one allows a single word before " at ".
            if (std::regex_match(line, m, income)) {
                pay.levelMoney.push_back(std::stoi(m[1]));
                pay.money.push_back(std::stoi(m[2]));
            } else if (std::regex_match(line, m, keys)) {
                pay.allKeys.push_back(std::stoi(m[2]));
            } else if (std::regex_match(line, m, loaded)) {
                pay.loaded = m[1].str() + " at " + m[2].str();
            } else if (std::regex_match(line, m, opening)) {
                pay.opening.push_back(std::stof(m[2]));
            }
        }
        return pay;
    }

    Engine::LogCapture log;
    TestSupport::TempStorage storage{"level-pay"};
};

TEST_F(LevelPayTest, EveryWinPaysKillsKeysAndOpeningProgressAndASecondRunGoesOnFromThem) {
    const PayLog first = Play(3);
    EXPECT_EQ(first.loaded, "none at 0");
    // The sizes are asserted first because the loop below indexes all three lists.
    ASSERT_EQ(first.levelMoney.size(), 3u);
    ASSERT_EQ(first.allKeys.size(), 3u);
    ASSERT_EQ(first.opening.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(first.levelMoney[i], 0) << "the autoplay's kills are paid";
        EXPECT_LE(first.allKeys[i], 3);
        // A win adds a quarter: 0.25, 0.5, then 0.75, which is the progress the second run must
        // load.
        EXPECT_FLOAT_EQ(first.opening[i], 0.25f * static_cast<float>(i + 1));
    }
    EXPECT_GT(first.mostPopupsShown, 0u) << "popups show in the level interface";
    EXPECT_LE(first.mostPopupsShown, 4u);
    EXPECT_GT(first.mostKeysShown, 0) << "dropped keys show in the level interface";
    EXPECT_LE(first.mostKeysShown, 3);

    const PayLog second = Play(1);
    // Compares only the part from " at " on, so the test doesn't depend on which weapon is being
    // opened.
    EXPECT_EQ(second.loaded.substr(second.loaded.find(" at ")), " at 0.75");
    ASSERT_EQ(second.money.size(), 1u);
    EXPECT_GE(second.money[0], first.money.back());
}

} // namespace
