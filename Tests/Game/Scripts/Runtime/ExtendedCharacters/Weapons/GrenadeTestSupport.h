#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Content/ContentLoader.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObjectReference.h"
#include "Game/Scripts/Runtime/Damage/IDamagable.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Weapons/Grenade.h"

namespace GrenadeTests {

using Game::Scripts::Runtime::ExtendedCharacters::Glider::Grenade;

// Something that can be hurt, with as many colliders below it as a test needs.
class Victim : public Engine::Component, public Game::Scripts::Runtime::IDamagable {
public:
    // When false, the victim answers with a failed result, but the hit is still recorded.
    bool accept = true;
    Game::Scripts::Runtime::Team* team = nullptr;
    std::vector<Game::Scripts::Runtime::Damage> hits;
    // Runs inside TakeDamage (a hit that sets off something else).
    std::function<void()> onHit;

    bool Dead() const override { return false; }
    Game::Scripts::Runtime::Team* GetTeam() const override { return team; }
    Engine::Vector3 GetDamagablePosition() const override { return GetTransform().Position(); }
    Game::Scripts::Runtime::DamageResult TakeDamage(const Game::Scripts::Runtime::Damage& damage) override {
        // The hit is stored before the callback runs, so when the callback sets off a second
        // explosion the outer hit comes first in the list.
        hits.push_back(damage);
        if (onHit) {
            onHit();
        }
        return accept ? Game::Scripts::Runtime::DamageResult::Success(damage, false, this)
                      : Game::Scripts::Runtime::DamageResult::Fail(damage);
    }
    IDamagable* GetDamagable() override { return this; }
};

// The shipped grenades, explosion effects and ropes, without gravity unless a test wants it.
class GrenadeTest : public ::testing::Test {
protected:
    GrenadeTest() {
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        std::vector<std::pair<std::string, nlohmann::json>> files;
        for (const char* file : {"/ExtendedCharacters/Grenades.json", "/Rope/RopeTemplates.json",
                                 "/Rope/RopeSkins.json", "/Rope/RopePools.json"}) {
            const std::string path = std::string(TV_CONTENT_DIR) + file;
            files.emplace_back(path, Engine::ContentLoader::ReadJsonFile(path));
        }
        // The result is kept and not asserted here, because the fatal assertions of GoogleTest
        // cannot be used in a constructor. Each test that needs the content asserts it first.
        loaded = runtime.Assets().LoadJson(files);
        pool = Tavrin::Pooling::Runtime::PoolObjectReference<Grenade>(
            runtime.Assets().Find<Tavrin::Pooling::Runtime::UniversalPoolObject>("grenade-pool"));
        Engine::Physics::SetGravity(Engine::Vector3(0));
        for (const char* guid : {"grenade-pool", "rope-pool"}) {
            // A pool definition that was not found is passed over, so a failed load shows up as a
            // failed assertion in the test and not as a crash in the fixture.
            if (auto* definition =
                    runtime.Assets().Find<Tavrin::Pooling::Runtime::UniversalPoolObject>(guid)) {
                definition->Init();
            }
        }
    }

    // A grenade out of the shipped pool, resting at a point.
    Grenade* TakeGrenade(Engine::Vector3 at = Engine::Vector3(0)) {
        Grenade* grenade = pool.Get();
        grenade->GetTransform().SetPosition(at);
        grenade->SetVelocity(Engine::Vector3(0));
        return grenade;
    }
    // A victim object at a point with one box collider on a body of its own per offset, below it.
    Victim* MakeVictim(Engine::Vector3 at, std::initializer_list<Engine::Vector3> colliderOffsets,
                       bool bodies = true) {
        auto* root = Engine::SceneObject::Create("victim");
        root->GetTransform().SetPosition(at);
        auto* victim = root->AddComponent<Victim>();
        for (Engine::Vector3 offset : colliderOffsets) {
            auto* limb = Engine::SceneObject::Create("limb", root);
            limb->GetTransform().SetLocalPosition(offset);
            limb->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.2f));
            // Without bodies the limbs are static colliders, which can be hurt but have nothing to
            // push.
            if (bodies) {
                limb->AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
            }
        }
        return victim;
    }
    // At the default step of 0.02 s, 50 frames are one second. The frame counts in the tests rely
    // on this.
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(dt);
        }
    }

    Engine::LogCapture log;
    // Members are destroyed in reverse order, so the pool reference goes before the runtime, and
    // the log capture declared above outlasts both.
    Engine::Runtime runtime;
    bool loaded = false;
    Tavrin::Pooling::Runtime::PoolObjectReference<Grenade> pool;
};

} // namespace GrenadeTests
