/*
 * Gives hazard tests a damage target that records its hits and a fixture that starts an engine
 * runtime, loads content and steps time. A test can place targets with MakeVictim, advance the
 * game with Frames and then read what each target collected in hits. Everything runs on the
 * fixture's one runtime, so content has to be loaded before objects that depend on it are made.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Content/ContentLoader.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Game/Scripts/Runtime/Damage/IDamagable.h"
#include "Game/Scripts/Runtime/Damage/Team.h"

namespace HazardPropsTests {

using namespace Game::Scripts::Runtime;

// Something that can be hurt and writes down every hit; it refuses them all when told to.
class Victim : public Engine::Component, public IDamagable {
public:
    bool refuse = false;
    Team* team = nullptr;
    std::vector<Damage> hits;

    bool Dead() const override { return false; }
    Team* GetTeam() const override { return team; }
    Engine::Vector3 GetDamagablePosition() const override { return GetTransform().Position(); }
    // A refused hit returns before push_back, so hits holds accepted damage only, in order of
    // arrival. If refuse is set just for the second of three hits, the size ends at 2.
    DamageResult TakeDamage(const Damage& damage) override {
        if (refuse) {
            return DamageResult::Fail(damage);
        }
        hits.push_back(damage);
        return DamageResult::Success(damage, false, this);
    }
    IDamagable* GetDamagable() override { return this; }
};

// A runtime without gravity, with the tween engines up and shipped content loadable.
class PropsTest : public ::testing::Test {
protected:
    PropsTest() {
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        Engine::Physics::SetGravity(Engine::Vector3(0));
    }

    void LoadShipped(std::initializer_list<const char*> files) {
        std::vector<std::pair<std::string, nlohmann::json>> parsed;
        for (const char* file : files) {
            const std::string path = std::string(TV_CONTENT_DIR "/") + file;
            parsed.emplace_back(path, Engine::ContentLoader::ReadJsonFile(path));
        }
        // A fatal assert leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(runtime.Assets().LoadJson(parsed))
            << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    }
    // At the default step, Frames(50) is one second of game time.
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(dt);
        }
    }
    Engine::SceneObject* Make(const std::string& name, Engine::Vector3 position,
                              Engine::SceneObject* parent = nullptr) {
        auto* o = Engine::SceneObject::Create(name, parent);
        o->GetTransform().SetPosition(position);
        return o;
    }
    // A victim with a box collider of 0.5 m and a body of its own.
    Victim* MakeVictim(const std::string& name, Engine::Vector3 position, bool kinematic = true) {
        auto* o = Make(name, position);
        o->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.5f));
        // A kinematic body is not moved by forces or contacts, so a victim keeps its place unless
        // the caller passes false.
        o->AddComponent<Engine::Rigidbody>()->SetIsKinematic(kinematic);
        return o->AddComponent<Victim>();
    }

    // Declared before runtime, so it is built first and destroyed last.
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

} // namespace HazardPropsTests
