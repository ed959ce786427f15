// The shipped player as the game program plays it: assembled from content, counted by its section,
// and driven only through the engine's input queue.
#include <algorithm>
#include <string>
#include <variant>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "../../App/Autoplay/ScreenAim.h"
#include "../../App/InputScript.h"
#include "BootSupport.h"
#include "Engine/Engine.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerCamera.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerWeaponController.h"
#include "Game/Scripts/Runtime/Items/Saves/InventorySave.h"
#include "Game/Scripts/Runtime/Items/Weapons/Gun/GunComponent.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/UI/AimInputPanel.h"
#include "Game/Scripts/Runtime/UI/AimUI.h"
#include "Game/Scripts/Runtime/UI/LevelStartButton.h"
#include "Support/TempStorage.h"

namespace {

using Game::Scripts::Runtime::Characters::Player;
using Game::Scripts::Runtime::Characters::PlayerCamera;
using Game::Scripts::Runtime::Characters::PlayerWeaponController;
using Game::Scripts::Runtime::Level::LevelSection;

// The runtime is a member, so each test plays a game of its own, already booted into a level with
// the player found. Both tests move time on through Step alone, which keeps the frame counter and
// the script together.
class ShippedPlayerBootTest : public ::testing::Test {
protected:
    // When an assertion fails in SetUp, gtest skips the test body, so the tests can use player and
    // weapons without checking them again.
    void SetUp() override {
        ASSERT_TRUE(runtime.Boot());
        ASSERT_TRUE(BootSupport::RunUntilLevel(runtime));
        Step();
        Player* found = Player::Instance().GetValue().Get();
        ASSERT_NE(found, nullptr);
        player = found;
        weapons = player->Owner()->Modules().Get<PlayerWeaponController>();
        ASSERT_NE(weapons, nullptr);
    }
    void Step() {
        // Fed before the step, so the engine handles the input within that same frame. The counter
        // goes up after use, so between steps it holds the number of the next frame and a script
        // can name it directly.
        script.Feed(runtime.System<Engine::InputSystem>(), frame++);
        runtime.Step(1.0f / 60.0f);
    }
    // Plays the lines from the next frame on, as the game program plays an input file.
    void Script(const std::string& lines) {
        // The lines carry absolute numbers of the fixture's frame counter, not offsets from this
        // call. The new script replaces the current one, and whatever was left in that is dropped.
        auto parsed = ParseInputScript(lines);
        // The variant's other alternative means the text did not parse; std::get on it would
        // throw.
        ASSERT_TRUE(std::holds_alternative<std::vector<ScriptedInput>>(parsed)) << lines;
        script = InputScript(std::get<std::vector<ScriptedInput>>(std::move(parsed)));
    }
    Engine::Vector2 StartControl() {
        auto starts = runtime.FindObjectsOfType<Game::Scripts::Runtime::UI::LevelStartButton>();
        EXPECT_EQ(starts.size(), 1u);
        // at(0) throws when there is no button, since the EXPECT above does not stop the function.
        const Engine::Rect r = starts.at(0)->GetComponent<Engine::RectTransform>()->WorldRect();
        // The centre of the button: an x of 100 with a width of 40 gives 120.
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    // How often the level lifecycle has seen the level start.
    long Started() const {
        // Matches the whole message including the level's name, so a change to the logger's
        // wording has to be made here too. The capture is never cleared, so the count runs from
        // boot.
        const auto texts = log.Texts(Engine::LogType::Log);
        return std::count(texts.begin(), texts.end(),
                          "LevelLifecycleLogger (LevelLifecycleLog): Level started (Level1)");
    }

    // Members are built in this order and destroyed in reverse, so the capture and the storage are
    // there before the runtime starts and outlast it.
    Engine::LogCapture log;
    TestSupport::TempStorage storage{"shipped-player"};
    Engine::Runtime runtime{BootSupport::Settings()};
    InputScript script;
    long frame = 0;
    Player* player = nullptr;
    PlayerWeaponController* weapons = nullptr;
};

TEST_F(ShippedPlayerBootTest, TheLevelsPlayerCarriesTheInventorysGunAndCameraAndStandsInItsSection) {
    // player->Owner() is the character; the qualified Engine::Component::Owner() then gives the
    // scene object that the character sits on.
    EXPECT_EQ(player->Owner()->Engine::Component::Owner().Layer(), Autoplay::PlayerLayer);
    auto* inventory = runtime.Assets().Find<Game::Scripts::Runtime::Items::InventorySave>("inventory-save");
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(inventory->Equipped().Weapon.Item(), nullptr) << "the catalogue's default is equipped";
    EXPECT_EQ(inventory->Equipped().Weapon.Item()->Name(), "RopeGun");
    ASSERT_NE(weapons->CurrentHand(), nullptr);
    ASSERT_NE(weapons->CurrentGun(), nullptr);
    auto* camera = player->Owner()->Modules().Get<PlayerCamera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(Engine::Camera::Main(), nullptr);
    EXPECT_TRUE(
        Autoplay::Below(&Engine::Camera::Main()->Owner(), &player->Owner()->Engine::Component::Owner()))
        << "the play scene's main camera rides the player's camera pivot";
    EXPECT_NE(Game::Scripts::Runtime::UI::AimInputPanel::Instance(), nullptr);
    EXPECT_EQ(runtime.FindObjectsOfType<Game::Scripts::Runtime::UI::AimUI>().size(), 1u);

    // Nothing starts until the start control is pressed; then the start section holds the player.
    for (int i = 0; i < 30; ++i) {
        Step();
    }
    EXPECT_EQ(Started(), 0);
    const Engine::Vector2 start = StartControl();
    // Press and release share one frame, the very next to be played. SetUp took one step and the
    // loop thirty, so that is frame 31.
    Script(fmt::format("{0} down {1} {2}\n{0} up {1} {2}\n", frame, start.x, start.y));
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    EXPECT_EQ(Started(), 1);
    LevelSection* section = LevelSection::ActiveSection();
    ASSERT_NE(section, nullptr);
    const auto& actors = section->CurrentActors();
    // The list holds ILevelActor pointers, so the player is cast to that base before the addresses
    // are compared.
    EXPECT_NE(std::find(actors.begin(), actors.end(),
                        static_cast<Game::Scripts::Runtime::Level::ILevelActor*>(player)),
              actors.end());
    EXPECT_TRUE(runtime.FindObjectsOfType<Game::Scripts::Runtime::UI::LevelStartButton>().empty())
        << "the start control goes once the level has started";
}

TEST_F(ShippedPlayerBootTest, AScriptedStartPressAndOneReleaseOnAnEnemyHangOneRopeFromTheGunToIt) {
    const Engine::Vector2 start = StartControl();
    // The counter stands at 1 after SetUp, so the press comes on frame 2, after one idle frame.
    Script(fmt::format("{0} down {1} {2}\n{0} up {1} {2}\n", frame + 1, start.x, start.y));
    for (int i = 0; i < 40; ++i) {
        Step();
    }
    LevelSection* section = LevelSection::ActiveSection();
    ASSERT_NE(section, nullptr);
    // Guards front() below, which is undefined on an empty vector.
    ASSERT_FALSE(section->Enemies().empty());
    const Engine::SceneObject& enemy = section->Enemies().front()->Owner()->Engine::Component::Owner();
    const auto at = Autoplay::AimAt(*Engine::Camera::Main(), enemy, {"Spine"});
    ASSERT_TRUE(at.has_value()) << "the enemy is in view";
    // A finger pressed below the enemy, dragged onto it and lifted.
    Script(fmt::format("{0} down {1} {2}\n{3} move {1} {4}\n{5} up {1} {4}\n", frame, at->x, at->y - 60,
                       frame + 1, at->y, frame + 3));
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_EQ(weapons->RopeCount(), 1);
    Game::Scripts::Runtime::Rope* rope = weapons->CurrentGun()->CurrentRope();
    ASSERT_NE(rope, nullptr) << "a first shot leaves the rope hanging from the gun";
    ASSERT_NE(weapons->LastHit().collider, nullptr);
    // The collider may belong to an object further down the enemy's hierarchy, so the test asks
    // for descent and not for the same object.
    EXPECT_TRUE(Autoplay::Below(&weapons->LastHit().collider->Owner(), &enemy));
    // RopeCount is the controller's own tally; this counts the Rope components themselves, so an
    // extra one would show up.
    EXPECT_EQ(runtime.FindObjectsOfType<Game::Scripts::Runtime::Rope>().size(), 1u)
        << "one rope in the scene";
}

} // namespace
