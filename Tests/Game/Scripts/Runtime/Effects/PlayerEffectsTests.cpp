/*
 * Checks two effects that hang on the player: a virtual camera that takes its targets from the
 * live player's camera module, and a damage overlay whose tween restarts on each raise of the
 * player's static damage event. Players are assembled from components in code, while the overlay
 * is spawned from JSON so that its components find each other by id. Progress is read from the
 * shine's location, which the tween drives.
 */
#include "Engine/Rendering/Camera.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunner.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerCamera.h"
#include "Game/Scripts/Runtime/Effects/PlayerCameraLink.h"
#include "Game/Scripts/Runtime/Effects/PlayerDamage.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/PropsTestSupport.h"
#include "Sdk/Presentation/ShineEffect.h"
#include "Sdk/Presentation/VirtualCamera.h"

namespace PropsTests {
namespace {

using Game::Scripts::Runtime::DamageResult;
using Game::Scripts::Runtime::Characters::Player;
using Game::Scripts::Runtime::Characters::PlayerCamera;
using Game::Scripts::Runtime::Effects::PlayerDamage;
using Sdk::Presentation::VirtualCamera;

class PlayerEffectsTest : public PropsTest {
protected:
    // A player whose camera module follows `pivot` and looks at `lookAt` below it.
    Player* MakePlayer(const std::string& name) {
        SceneObject* root = Make(name, Vector3(0));
        // The object stays inactive while it is assembled, so the camera module already has its
        // rig when activation reaches it.
        root->SetActive(false);
        SceneObject* pivot = Make(name + "Pivot", Vector3(0), root);
        SceneObject* lookAt = Make(name + "LookAt", Vector3(0, 1, 2), pivot);
        root->AddComponent<Character>();
        auto* player = root->AddComponent<Player>();
        auto* camera = root->AddComponent<PlayerCamera>();
        camera->SetRig(&pivot->GetTransform(), &lookAt->GetTransform(), screen);
        root->SetActive(true);
        return player;
    }
    Camera* screen = Make("Screen", Vector3(0, 0, -10))->AddComponent<Camera>();
};

TEST_F(PlayerEffectsTest, TheVirtualCameraFollowsWhicheverPlayerIsLive) {
    Player* first = MakePlayer("First");
    auto* link = Make("Rig", Vector3(0))->AddComponent<Game::Scripts::Runtime::Effects::PlayerCameraLink>();
    auto* camera = link->GetComponent<VirtualCamera>();
    ASSERT_NE(camera, nullptr);
    auto* firstCamera = first->GetComponent<PlayerCamera>();
    EXPECT_EQ(camera->Follow(), firstCamera->Follow());
    EXPECT_EQ(camera->LookAt(), firstCamera->LookAt());

    // The first player goes at once, not at the end of a frame, so the second is the only one
    // left. The link was set up for the first and has to pick up the change by itself.
    DestroyImmediate(&first->Engine::Component::Owner());
    Player* second = MakePlayer("Second");
    auto* secondCamera = second->GetComponent<PlayerCamera>();
    EXPECT_EQ(camera->Follow(), secondCamera->Follow());
    EXPECT_EQ(camera->LookAt(), secondCamera->LookAt());
    log.Clear();
}

// The overlay's tween sweeps a shine from 0 to 1 over half a second.
TEST_F(PlayerEffectsTest, EachHitOfThePlayerReplaysTheDamageTween) {
    // The ids tie the chain together: the damage component starts "runner", whose gloss module
    // moves "shine".
    SceneObject* overlay =
        Spawn({{"name", "DamageOverlay"},
               {"components",
                {{{"$type", "Sdk.Presentation.ShineEffect"}, {"id", "shine"}},
                 {{"$type", "Tavrin.Tweening.Runtime.TweenRunner"},
                  {"id", "runner"},
                  {"_tweenSource", "InlineTween"},
                  {"_inlineTween",
                   {{"_baseData", {{"duration", 0.5}}},
                    {"_tweenModules",
                     {{{"$type", "Game.Scripts.Runtime.Effects.UFUIGlossModule"}, {"_effect", "shine"}}}}}}},
                 {{"$type", "Game.Scripts.Runtime.Effects.PlayerDamage"}, {"_damageTween", "runner"}}}}});
    auto* shine = overlay->GetComponent<Sdk::Presentation::ShineEffect>();
    EXPECT_EQ(shine->Location(), 1) << "settled at its end on enable";

    // The event is static, so it can be raised with no player in the scene.
    Player::sDamaged.Raise(DamageResult{});
    // Each hit that is handled leaves one log entry, which makes the count a test for listening:
    // it reaches 2 with the second hit and stays there once the overlay is off.
    EXPECT_EQ(log.Count(LogType::Log), 1u);
    // 0.24 s of 0.5 s is just under half way; the wide bounds leave room for easing.
    Seconds(0.24);
    EXPECT_GT(shine->Location(), 0.2f);
    EXPECT_LT(shine->Location(), 0.8f);
    Player::sDamaged.Raise(DamageResult{});
    Frames(1);
    EXPECT_LT(shine->Location(), 0.2f) << "a new hit starts it over";
    overlay->SetActive(false);
    EXPECT_EQ(shine->Location(), 1) << "completed when switched off";
    Player::sDamaged.Raise(DamageResult{});
    EXPECT_EQ(log.Count(LogType::Log), 2u) << "not listening while off";
}

} // namespace
} // namespace PropsTests
