/*
 * Supplies the player tests with a damage dealer that lives in the scene and with a screen, aim
 * panel and main camera. The dealer carries just a team and a position, which is what a hit on the
 * player needs. The screen helper resets the platform, so it has to run before a test changes
 * platform state of its own.
 */
#pragma once

#include "Engine/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/Runtime/Damage/IDamagable.h"
#include "Game/Scripts/Runtime/UI/AimInputPanel.h"

namespace PlayerTests {

// Someone who hits the player: a scene component, so it can be destroyed.
class TestDealer : public Engine::Component, public Game::Scripts::Runtime::IDamagable {
public:
    // May stay null: the player refuses hits from a dealer without a team.
    Game::Scripts::Runtime::Team* team = nullptr;
    bool Dead() const override { return false; }
    Game::Scripts::Runtime::Team* GetTeam() const override { return team; }
    Engine::Vector3 GetDamagablePosition() const override { return GetTransform().Position(); }
    // Refuses each hit, so the dealer cannot be hurt or killed by a test.
    Game::Scripts::Runtime::DamageResult TakeDamage(const Game::Scripts::Runtime::Damage& damage) override {
        return Game::Scripts::Runtime::DamageResult::Fail(damage);
    }
    IDamagable* GetDamagable() override { return this; }
};

inline TestDealer* MakeDealer(Game::Scripts::Runtime::Team* team, Engine::Vector3 at = Engine::Vector3{0}) {
    auto* dealer = Engine::SceneObject::Create("Dealer")->AddComponent<TestDealer>();
    dealer->team = team;
    dealer->GetTransform().SetPosition(at);
    return dealer;
}

// A 1000 x 2000 screen covered by the aim panel, and the main camera at the origin looking along +Z.
inline Engine::Camera* MakeScreenWithAimPanel() {
    // Must come before the screen size is set, or it would undo it.
    Engine::Platform::Reset();
    Engine::Platform::SetScreenSize({1000, 2000});
    auto* canvas = Engine::SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* panel = Engine::SceneObject::Create("AimPanel", canvas);
    auto* rect = panel->AddComponent<Engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the panel over the whole canvas.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    panel->AddComponent<Engine::Image>();
    panel->AddComponent<Game::Scripts::Runtime::UI::AimInputPanel>();
    auto* cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    return cameraObject->AddComponent<Engine::Camera>();
}

} // namespace PlayerTests
