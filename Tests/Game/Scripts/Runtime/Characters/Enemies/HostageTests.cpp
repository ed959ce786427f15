/*
 * Checks the link between a hostage and its cage on objects built in code, without content:
 * breaking the cage saves the hostage once, and a hostage with no cage logs an exception.
 * SpawnCaged builds the pair, steps one frame and switches the cage on, while saved records what
 * the static Hostage::sSaved reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Engine.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"
#include "Game/Scripts/Runtime/Characters/Enemies/HostageAnimationController.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Level/Actors/Cage.h"
#include "Game/Scripts/Runtime/Level/Events/SectionsManagerEvents.h"

using namespace Game::Scripts::Runtime::Characters;
using Game::Scripts::Runtime::Level::Cage;
using Game::Scripts::Runtime::Level::SectionsManagerEvents;

namespace {

class HostageTest : public ::testing::Test {
protected:
    HostageTest() {
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        Hostage::sSaved.Subscribe(this, [this](Hostage* h) { saved.push_back(h); });
    }
    // The destructor body runs before the members are destroyed, so a hostage that goes down with
    // runtime can't push into saved, which is destroyed first.
    ~HostageTest() override { Hostage::sSaved.Unsubscribe(this); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.02f);
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }

    // A caged hostage: cage → hostage character with its module.
    Hostage* SpawnCaged(Cage*& cage, Engine::Vector3 at = Engine::Vector3(0)) {
        auto* cageObject = Engine::SceneObject::Create("cage");
        cage = cageObject->AddComponent<Cage>();
        auto* o = Engine::SceneObject::Create("hostage", cageObject);
        o->GetTransform().SetPosition(at);
        o->AddComponent<Character>();
        auto* hostage = o->AddComponent<Hostage>();
        // One step gives the new components their start before the cage is switched on and broken.
        Frames(1);
        // A cage opens only once its section has switched it on.
        cage->OnActorActivated();
        return hostage;
    }

    // Declared before runtime, so it is built first and destroyed last and can capture what the
    // runtime logs at both ends.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    std::vector<Hostage*> saved;
};

TEST_F(HostageTest, AHostageIsSavedOnceWhenItsCageBreaks) {
    Cage* cage = nullptr;
    Hostage* hostage = SpawnCaged(cage);
    EXPECT_EQ(hostage->Cage(), cage);
    EXPECT_FALSE(hostage->Saved());
    cage->DestructCage();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], hostage);
    EXPECT_TRUE(hostage->Saved());
    EXPECT_FALSE(hostage->Running()) << "it cheers before it runs";
    cage->DestructCage();
    EXPECT_EQ(saved.size(), 1u) << "a broken cage breaks once";
}

TEST_F(HostageTest, AHostageWithoutACageThrowsWhenItsCharacterStarts) {
    auto* o = Engine::SceneObject::Create("hostage");
    o->AddComponent<Character>();
    o->AddComponent<Hostage>();
    Frames(1);
    // The exception doesn't leave Step but ends up in the log, so the test counts log entries
    // instead of expecting a throw.
    EXPECT_GE(log.Count(Engine::LogType::Exception), 1u);
}

} // namespace
