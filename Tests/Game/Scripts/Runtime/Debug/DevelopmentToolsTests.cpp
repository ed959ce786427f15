#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelEvent.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Game/Scripts/Runtime/Debug/LevelTimeLogger.h"
#include "Game/Scripts/Runtime/Debug/ProjectilesTestRig.h"
#include "Game/Scripts/Runtime/Level/SectionsManager.h"
#include "Game/Scripts/Runtime/Projectiles/ProjectileMath.h"

namespace {

using Game::Scripts::Runtime::LevelTimeLogger;
using Game::Scripts::Runtime::Level::SectionsManager;
using Tavrin::SceneManagement::Runtime::WorldGraphManager;

// The logger bound to the shipped level start event and level number, on a clock the test moves.
class LevelTimeLoggerTest : public ::testing::Test {
protected:
    LevelTimeLoggerTest() {
        for (const char* file : {"/Models/GameEvents.json", "/MVVM/LevelProgress.json"}) {
            EXPECT_TRUE(runtime.Assets().LoadFile(std::string(TV_CONTENT_DIR) + file)) << file;
        }
        start =
            runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModelEvent<void>>("gameevents-level-started");
        number = runtime.Assets().Find<Tavrin::MVVM::Runtime::Members::IntProperty>(
            "levelprogress-current-level-number");
        logger = Engine::SceneObject::Create("Logger")->AddComponent<LevelTimeLogger>();
        logger->SetClock([this] { return now; });
        logger->SetEnabled(false);
        logger->LevelStart().SetReference(start);
        logger->LevelNumber().SetReference(number);
        logger->SetEnabled(true);
        log.Clear();
    }

    Engine::LogCapture log;
    Engine::Runtime runtime{Engine::RuntimeSettings{}};
    Tavrin::MVVM::Runtime::DataModelEvent<void>* start = nullptr;
    Tavrin::MVVM::Runtime::Members::IntProperty* number = nullptr;
    LevelTimeLogger* logger = nullptr;
    double now = 100;
};

TEST_F(LevelTimeLoggerTest, EachEndOfATimedLevelLogsOneColouredLine) {
    const std::string warning = "LevelTimeLogger: a level ended that was never timed";
    const std::string won = "<color=#00ff00>won</color>";
    const std::string failed = "<color=#ff0000>failed</color>";
    const auto line = [](int level, const char* seconds, const std::string& end) {
        return "<color=#00ffff>Level <color=#ffeb04>" + std::to_string(level) + "</color> took " + seconds +
               " s: " + end + "</color>";
    };
    // Each step: starts, seconds passed, then the end (w won, f failed).
    struct Step {
        int starts;
        double seconds;
        char end;
        int level;
        std::string info;
        std::string warning;
    };
    const Step steps[] = {
        // A failure before any start is a warning, not a line.
        {0, 1, 'f', 0, "", warning},
        {1, 12.3, 'w', 3, line(3, "12.30", won), ""},
        // A second end without a new start.
        {0, 1, 'w', 3, "", warning},
        {1, 2, 'f', 4, line(4, "2.00", failed), ""},
        // Two starts in a row: timed from the second (here 0.5 s after the first).
        {2, 7.25, 'w', 5, line(5, "7.25", won), ""},
    };
    for (const Step& s : steps) {
        log.Clear();
        number->SetValue(s.level);
        for (int i = 0; i < s.starts; ++i) {
            start->Invoke();
            now += 0.5;
        }
        now += s.seconds - (s.starts > 0 ? 0.5 : 0);
        if (s.end == 'w') {
            WorldGraphManager::AfterLevelCompletion().Raise(nullptr, nullptr, Engine::Scene{});
        } else {
            SectionsManager::LevelFailed().Raise();
        }
        const auto infos = log.Texts(Engine::LogType::Log);
        EXPECT_EQ(infos, s.info.empty() ? std::vector<std::string>{} : std::vector<std::string>{s.info});
        const auto warnings = log.Texts(Engine::LogType::Warning);
        EXPECT_EQ(warnings,
                  s.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{s.warning});
        EXPECT_FALSE(logger->Running());
    }
    // Switched off it hears nothing.
    logger->SetEnabled(false);
    start->Invoke();
    EXPECT_FALSE(logger->Running());
}

TEST(ProjectilesTestRigTest, TheDefaultAngleLaunchesAtAQuarterTurnFromTheRig) {
    Engine::Runtime runtime{Engine::RuntimeSettings{}};
    auto* rig = Engine::SceneObject::Create("Rig")
                    ->AddComponent<Game::Scripts::Runtime::Projectiles::ProjectilesTestRig>();
    rig->GetTransform().SetPosition({1, 2, 3});
    auto* target = Engine::SceneObject::Create("Target");
    target->GetTransform().SetPosition({1, 0, 13});
    auto* body = Engine::SceneObject::Create("Projectile")->AddComponent<Engine::Rigidbody>();
    body->SetVelocity({5, 5, 5});
    // Nothing to launch at: nothing moves.
    rig->Shoot();
    EXPECT_EQ(body->Velocity(), (Engine::Vector3{5, 5, 5}));

    rig->SetTarget(&target->GetTransform());
    rig->SetProjectile(body);
    EXPECT_EQ(rig->Angle(), 45);
    rig->Shoot();
    const Engine::Vector3 expected =
        Game::Scripts::Runtime::Projectiles::ProjectileMath::GetProjectileVelocity(
            {1, 2, 3}, {1, 0, 13}, std::numbers::pi_v<float> / 4);
    EXPECT_NE(expected, (Engine::Vector3{0}));
    EXPECT_EQ(body->Velocity(), expected);
    EXPECT_EQ(body->Position(), (Engine::Vector3{1, 2, 3}));
}

} // namespace
