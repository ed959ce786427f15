/*
 * Saves player balances in one run and reads them back in another, where a negative balance must
 * come back as zero with an error that names it. Each run has its own runtime and the two share
 * the storage folder, so the values travel through the saved file. Values are set after Init, the
 * call that loads the stored ones.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"
#include "Game/Scripts/Runtime/Saving/BalancesSave.h"
#include "Support/TempStorage.h"

namespace {

using Game::Scripts::Runtime::Saving::BalancesSave;
using Tavrin::MVVM::Runtime::DataModel;
using Tavrin::MVVM::Runtime::Members::IntProperty;
using Tavrin::Saving::Runtime::SaveID;
using Tavrin::Saving::Runtime::SaveSystem;

// One run of the game with the shipped player data and its balances save.
struct BalancesRun {
    BalancesRun() {
        EXPECT_TRUE(runtime->Assets().LoadFile(TV_CONTENT_DIR "/Models/PlayerPersistentData.json"));
        save = runtime->Assets().Create<BalancesSave>("Balances");
        save->SaveId() = SaveID("PLAYER_DATA");
        save->Models() = {runtime->Assets().Find<DataModel>("playerdata-model")};
        system->Saves() = {save};
    }
    IntProperty* Member(const std::string& guid) { return runtime->Assets().Find<IntProperty>(guid); }

    // Declared before system, whose initializer already uses the runtime; members are initialized
    // in this order.
    std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
    SaveSystem* system = runtime->Assets().Create<SaveSystem>("SaveSystem");
    BalancesSave* save = nullptr;
};

TEST(BalancesSaveTest, BalancesOutliveTheRunAndANegativeOneReadsAsZeroByName) {
    TestSupport::TempStorage storage("tv-balances");
    Engine::LogCapture log;
    {
        // The inner scope destroys the first runtime before the second run begins.
        BalancesRun run;
        run.system->Init();
        run.Member("playerdata-all-money")->SetValue(-5);
        run.Member("playerdata-all-keys")->SetValue(2);
        run.Member("playerdata-all-hammers")->SetValue(40);
        run.Member("playerdata-gems")->SetValue(-1);
        run.system->SaveAll();
    }
    // Saving -5 and -1 reports nothing; the errors come when the values are loaded.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    BalancesRun run;
    run.system->Init();
    EXPECT_EQ(run.Member("playerdata-all-money")->Value(), 0);
    EXPECT_EQ(run.Member("playerdata-all-keys")->Value(), 2);
    EXPECT_EQ(run.Member("playerdata-all-hammers")->Value(), 40);
    EXPECT_EQ(run.Member("playerdata-gems")->Value(), 0);
    // One error for each negative balance: AllMoney first, then Gems. The positive 2 and 40 pass
    // silently.
    const auto errors = log.Texts(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], testing::HasSubstr("AllMoney = -5"));
    EXPECT_THAT(errors[1], testing::HasSubstr("Gems = -1"));
}

} // namespace
