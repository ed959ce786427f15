#pragma once

// The program's record of the player's shots, whoever makes them (the autoplay, a scripted session):
// one line a shot, with what the gun's cast hit and what the rope was tied to.

#include <string>

#include <fmt/format.h>

#include "Autoplay/ScreenAim.h"
#include "Autoplay/ShotPlanner.h"
#include "Engine/Core/Log.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/PlayerWeaponController.h"
#include "Game/Scripts/Runtime/Items/Weapons/Gun/GunComponent.h"

class ShotLog {
public:
    using WeaponController = Game::Scripts::Runtime::Characters::PlayerWeaponController;

    ShotLog() {
        WeaponController::ShootRequested.Subscribe(this, [this] { OnShot(); });
    }
    ~ShotLog() { WeaponController::ShootRequested.Unsubscribe(this); }
    ShotLog(const ShotLog&) = delete;
    ShotLog& operator=(const ShotLog&) = delete;

    long Count() const { return m_count; }

private:
    void OnShot() {
        using Game::Scripts::Runtime::Characters::Player;
        Player* player = Player::Instance().GetValue().Get();
        ::Character* character = player ? player->Owner() : nullptr;
        const WeaponController* weapons = character ? character->Modules().Get<WeaponController>() : nullptr;
        if (!weapons) {
            return;
        }
        const Engine::RaycastHit& hit = weapons->LastHit();
        const std::string what = hit.collider ? Autoplay::Describe(hit) : "nothing";
        // A rope still held by the gun was hung by this shot; none held means this shot tied it.
        const auto* gun = weapons->CurrentGun();
        const bool hanging = gun && gun->CurrentRope();
        ++m_count;
        Engine::Log::Info(
            fmt::format("Shot {0}: {1} -> {2}", m_count, what, hanging ? "the gun" : m_firstHit));
        m_firstHit = hanging ? what : "the gun";
    }

    long m_count = 0;
    std::string m_firstHit = "the gun";
};
