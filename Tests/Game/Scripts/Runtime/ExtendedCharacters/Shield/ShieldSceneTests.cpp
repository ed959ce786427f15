/*
 * Runs a shield enemy from the shipped content inside the player's scene and checks what needs
 * several systems at once. One test taps twice with the gun, first at the shield and then at the
 * wall, and follows the rope as it tears the shield off. The other puts a level section around the
 * enemy and follows the player's transform from the section to the follower and on to the combat
 * component. The fixture runs two frames before it looks up the controller and the shield.
 */
#include <algorithm>

#include "Game/Scripts/Runtime/Characters/CharacterCombat.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterFollower.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerTestScene.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Equipment/DetachableEquipment.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Shield/Shield.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Shield/ShieldCharacterController.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"

namespace {

using Game::Scripts::Runtime::Characters::CharacterCombat;
using Game::Scripts::Runtime::Characters::CharacterFollower;
using Game::Scripts::Runtime::ExtendedCharacters::Shield::Shield;
using Game::Scripts::Runtime::ExtendedCharacters::Shield::ShieldCharacterController;
using Game::Scripts::Runtime::Level::LevelSection;

// The play scene with a shield enemy from content 6 m ahead, facing the player, and
// a wall to its right.
class ShieldScene : public PlayerTests::PlayerScene {
protected:
    ShieldScene() {
        LoadShipped({"Characters/HumanoidAnimations.json", "Characters/Humanoid.json",
                     "Characters/Enemy.json", "Models/PlayerPersistentData.json",
                     "ABTests/RemoteConfigModel.json", "Characters/CharacterFeedbacks.json",
                     "Characters/ShieldEnemy.json"});
        // The enemy is created below an inactive parent so that its pose and layers are in place
        // before its components wake. Activating the holder then starts the whole hierarchy at
        // once.
        auto* holder = Engine::SceneObject::Create("holder");
        holder->SetActive(false);
        enemy = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("shield-enemy"), holder);
        enemy->GetTransform().SetPositionAndRotation({0, -1.2f, 6}, Engine::EulerDegrees({0, 180, 0}));
        // The layer is set on every object of the enemy because its colliders sit on children, and
        // the wall gets the same layer, so both can be targets of a tap.
        enemy->VisitHierarchy([](Engine::SceneObject* o) { o->SetLayer(TargetLayer); });
        holder->SetActive(true);
        wall = Engine::SceneObject::Create("Wall");
        wall->SetLayer(TargetLayer);
        wall->GetTransform().SetPosition({1.6f, 0, 7});
        wall->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 4, 2});
        Frames(2);
        controller = enemy->GetComponent<ShieldCharacterController>();
        shield = controller->GetShield();
    }

    Engine::SceneObject* enemy = nullptr;
    Engine::SceneObject* wall = nullptr;
    ShieldCharacterController* controller = nullptr;
    Shield* shield = nullptr;
};

TEST_F(ShieldScene, TheGunsTwoShotsTieTheShieldToTheWallAndTheRopePullsItOffTheEnemy) {
    ASSERT_NE(shield, nullptr);
    const Engine::Vector3 start = shield->GetTransform().Position();
    TapAt(start);
    ASSERT_NE(Gun()->CurrentRope(), nullptr);
    ASSERT_NE(Gun()->CurrentRope()->CurrentConnection(), nullptr) << "the first shot hit the shield";
    EXPECT_EQ(Gun()->CurrentRope()->CurrentConnection()->B().OriginalPoint.Agent.Get(), shield->Equipment())
        << "with its shield up only the shield can be hit";
    EXPECT_TRUE(controller->ShieldUp()) << "hanging from the gun, the rope does not take the shield yet";

    // The rope is kept in a local before the second tap, so the checks below follow this same rope
    // whatever the gun holds after that shot.
    Game::Scripts::Runtime::Rope* rope = Gun()->CurrentRope();
    TapAt(wall->GetTransform().Position());
    EXPECT_TRUE(rope->IsFiniteConnection());
    EXPECT_FALSE(controller->ShieldUp());
    EXPECT_TRUE(shield->Equipment()->IsDetached());
    Frames(100);
    // The wall is 0.5 wide around x = 1.6, so its near face is at x = 1.35. A shield starting near
    // the middle has room to travel more than 0.7 towards it.
    EXPECT_GT(shield->GetTransform().Position().x, start.x + 0.7f) << "pulled toward the wall";
    EXPECT_GT(glm::distance(shield->GetTransform().Position(), start), 0.7f);
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0u)
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
}

TEST_F(ShieldScene, TheSectionTheEnemyStandsInGivesItsFollowerThePlayerAndCombatReadsThatFollower) {
    auto* o = Engine::SceneObject::Create("Section");
    o->GetTransform().SetPosition({0, 0, 6});
    auto* section = o->AddComponent<LevelSection>();
    // The section brings its own box collider. With a size of 4 around (0, 0, 6) it spans -2 to 2
    // in x and y and 4 to 8 in z, which takes in the enemy at (0, -1.2, 6).
    o->GetComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3{4});
    Frames(2);

    auto* follower = enemy->GetComponent<CharacterFollower>();
    ASSERT_NE(follower, nullptr) << "on the character's root, above its colliders";
    EXPECT_EQ(enemy->GetComponentsInChildren<CharacterFollower>(true).size(), 1u) << "one follower";
    const auto& actors = section->CurrentActors();
    EXPECT_NE(std::find(actors.begin(), actors.end(), follower), actors.end()) << "the section sees it";
    EXPECT_EQ(follower->Target(), nullptr) << "no target before the section is active";

    // Seeing the follower is not enough to give it a target. The section has to be activated and
    // then its actors, and the target is checked on both sides of these two calls.
    section->Activate();
    section->ActivateActors();
    EXPECT_EQ(follower->Target(), &root->GetTransform());
    auto* combat = enemy->GetComponent<CharacterCombat>();
    ASSERT_NE(combat, nullptr);
    EXPECT_EQ(combat->Follower(), follower);
    Frames(1);
    // The enemy stands about 6 m ahead of the player, so a distance below 10 shows that a real
    // measurement was made in the frame before.
    EXPECT_LT(follower->DistanceToTarget(), 10.0f) << "measured towards the player";
    section->Deactivate();
}

} // namespace
