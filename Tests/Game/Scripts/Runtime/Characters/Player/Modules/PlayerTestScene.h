/*
 * Builds a playable scene without a display and gives tests the means to tap, step frames and read
 * the outcome. The order of construction matters: the content is loaded before the inventory is
 * looked up, and the player is fully wired before it is activated. A tap goes from a world point
 * through the camera to a screen pixel, into the input system, and takes effect in the frame
 * stepped after it. The haptics record, the shoot event and the platform are static, so they are
 * cleared or released around each test.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Content/ContentLoader.h"
#include "Engine/Engine.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerCamera.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerWeaponController.h"
#include "Game/Scripts/Runtime/Items/Saves/InventorySave.h"
#include "Game/Scripts/Runtime/Items/Weapons/Gun/GunComponent.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/UI/AimInputPanel.h"
#include "PlayerTestSupport.h"
#include "Sdk/Haptics/Haptics.h"

namespace PlayerTests {

using Game::Scripts::Runtime::Rope;
using Game::Scripts::Runtime::Characters::Player;
using Game::Scripts::Runtime::Characters::PlayerCamera;
using Game::Scripts::Runtime::Characters::PlayerWeaponController;
using Game::Scripts::Runtime::Items::InventorySave;
using Game::Scripts::Runtime::Items::Weapons::GunComponent;

// The headless play scene: a 1000 x 2000 screen covered by the aim panel, the main camera at the
// origin looking along +Z, the player there with the shipped hands and rope gun of the inventory, and
// two free boxes 3 m apart, 8 m ahead, on the layer the player aims at.
class PlayerScene : public ::testing::Test {
protected:
    // Shared by the boxes and the weapon's aim mask; if the two differed, taps on a box would hit
    // nothing.
    static constexpr int TargetLayer = 8;

    explicit PlayerScene(int maxRopes = 5) {
        // The record is static, so haptics played in an earlier test would otherwise show up in
        // this one.
        Sdk::Haptics::Haptics::ClearRecord();
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        LoadShipped({"Rope/RopeTemplates.json", "Rope/RopeSkins.json", "Rope/MagnetRopeSkin.json",
                     "Rope/RopePools.json", "Audio/Mixer.json", "Items/WeaponSounds.json", "Items/Hands.json",
                     "Items/Weapons.json", "Items/Catalogue.json"});
        // Without gravity the boxes move by the pull of a rope and not by falling.
        Engine::Physics::SetGravity(Engine::Vector3{0});

        camera = MakeScreenWithAimPanel();

        inventory = runtime.Assets().Find<InventorySave>("inventory-save");
        // Fills the inventory with its default items, from which the player gets its hands and
        // gun.
        inventory->LoadDefault();

        root = Engine::SceneObject::Create("Player");
        // Held inactive until the rope limit, holders, save, mask and camera rig are set, so
        // activation finds them in place.
        root->SetActive(false);
        auto* handHolder = Engine::SceneObject::Create("HandHolder", root);
        auto* alternativeHolder = Engine::SceneObject::Create("AlternativeHandHolder", root);
        auto* pivot = Engine::SceneObject::Create("CameraPivot", root);
        auto* lookAt = Engine::SceneObject::Create("LookAt", pivot);
        lookAt->GetTransform().SetLocalPosition({0, 0, 5});
        root->AddComponent<Character>();
        player = root->AddComponent<Player>();
        weapons = root->AddComponent<PlayerWeaponController>();
        weapons->SetMaxRopesAtTheTime(maxRopes);
        weapons->SetHolders(&handHolder->GetTransform(), &alternativeHolder->GetTransform());
        weapons->SetSave(inventory);
        weapons->SetMask(Engine::LayerMask::Of(TargetLayer));
        playerCamera = root->AddComponent<PlayerCamera>();
        playerCamera->SetRig(&pivot->GetTransform(), &lookAt->GetTransform(), camera);
        root->SetActive(true);

        boxA = FreeBox("BoxA", {-1.5f, 0, 8});
        boxB = FreeBox("BoxB", {1.5f, 0, 8});
        // The fixture's address is the key of the subscription, and the destructor needs the same
        // key to remove it.
        PlayerWeaponController::ShootRequested.Subscribe(this, [this] { ++shootRequests; });
        // Tests ask for the gun straight after construction, so the scene is stepped until it is
        // in hand.
        Frames(2);
    }
    // The event is static and its handler captures this fixture, so a subscription left behind
    // would call into a destroyed object.
    ~PlayerScene() override {
        PlayerWeaponController::ShootRequested.Unsubscribe(this);
        Engine::Platform::Reset();
    }

    // ASSERT_TRUE returns from the function it stands in and needs a void return type, so it
    // cannot be used in the constructor itself.
    void LoadShipped(std::initializer_list<const char*> files) {
        std::vector<std::pair<std::string, nlohmann::json>> parsed;
        for (const char* file : files) {
            // The macro must expand to a string literal, since it is joined to the slash at
            // compile time.
            const std::string path = std::string(TV_CONTENT_DIR "/") + file;
            parsed.emplace_back(path, Engine::ContentLoader::ReadJsonFile(path));
        }
        ASSERT_TRUE(runtime.Assets().LoadJson(parsed))
            << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    }
    // Makes a 0.5 m cube on the aimed layer. The body ignores gravity on its own account too,
    // whatever the scene's setting.
    Engine::Rigidbody* FreeBox(const std::string& name, Engine::Vector3 position) {
        auto* o = Engine::SceneObject::Create(name);
        o->SetLayer(TargetLayer);
        o->GetTransform().SetPosition(position);
        o->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.5f));
        auto* body = o->AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        return body;
    }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(dt);
        }
    }
    // A finger pressed and lifted over a point of the world, through the engine's input queue.
    void TapAt(Engine::Vector3 world) {
        // The point has to lie in front of the camera to give a usable pixel; the depth in z is
        // dropped for the click.
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        input.Click({screen.x, screen.y});
        // The click is only queued until this frame, so callers can read the result as soon as
        // TapAt returns.
        Frames(1);
    }
    void TapAt(Engine::Rigidbody* body) { TapAt(body->GetTransform().Position()); }
    GunComponent* Gun() const { return weapons->CurrentGun(); }
    // Measured between the centres, so it starts at 3 with the boxes at x = -1.5 and x = 1.5.
    float BoxDistance() const {
        return glm::length(boxA->GetTransform().Position() - boxB->GetTransform().Position());
    }

    // Declared before the runtime, so it is constructed first and destroyed last and covers the
    // runtime's whole life.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::InputSystem& input = runtime.System<Engine::InputSystem>();
    Engine::Camera* camera = nullptr;
    InventorySave* inventory = nullptr;
    Engine::SceneObject* root = nullptr;
    Player* player = nullptr;
    PlayerWeaponController* weapons = nullptr;
    PlayerCamera* playerCamera = nullptr;
    Engine::Rigidbody* boxA = nullptr;
    Engine::Rigidbody* boxB = nullptr;
    int shootRequests = 0;
};

} // namespace PlayerTests
