/*
 * Builds a cage of three bars and ties ropes to them to see when it bursts. A rope that only hangs
 * changes nothing; a tied one, once the cage has been activated, frees the bars, drops the key and
 * raises Destructed, in one go and only once. The order of OnActorActivated and the tie is what
 * most of the tests vary. The Destructed handler in the fixture also notes the key count at that
 * instant, so the order of key and event can be checked.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Content/ContentLoader.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelProperty.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Game/Scripts/Runtime/Chests/KeyDropPoint.h"
#include "Game/Scripts/Runtime/Level/Actors/Cage.h"
#include "Game/Scripts/Runtime/Level/Actors/CageElement.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionPoint.h"

using Game::Scripts::Runtime::Rope;
using Game::Scripts::Runtime::Level::Cage;
using Game::Scripts::Runtime::Level::CageElement;
using Game::Scripts::Runtime::Weapons::ConnectionPoint;

namespace {

// A cage of three bars with the shipped ropes; ropes are shot at the bars from a post above.
class CageScene : public ::testing::Test {
protected:
    CageScene() {
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        std::vector<std::pair<std::string, nlohmann::json>> files;
        for (const char* file : {"/Rope/RopeTemplates.json", "/Rope/RopeSkins.json", "/Rope/RopePools.json",
                                 "/Models/PlayerPersistentData.json"}) {
            const std::string path = std::string(TV_CONTENT_DIR) + file;
            files.emplace_back(path, Engine::ContentLoader::ReadJsonFile(path));
        }
        EXPECT_TRUE(runtime.Assets().LoadJson(files))
            << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
        // With gravity off, the speed the bars have after a burst is not the result of falling.
        Engine::Physics::SetGravity(Engine::Vector3{0});

        cage = Engine::SceneObject::Create("Cage")->AddComponent<Cage>();
        auto* forcePoint = Engine::SceneObject::Create("ForcePoint", &cage->Owner());
        cage->SetForce(&forcePoint->GetTransform(), 10, 5);
        // The bars stand side by side at x -1, 0 and 1. They are children of the cage, and three
        // of them are expected in Elements() after activation.
        for (int i = 0; i < 3; ++i) {
            auto* bar = Engine::SceneObject::Create("Bar" + std::to_string(i), &cage->Owner());
            bar->GetTransform().SetPosition({static_cast<float>(i) - 1.0f, 1, 0.5f});
            bar->AddComponent<Engine::BoxCollider>()->SetSize({0.1f, 2, 0.1f});
            auto* element = bar->AddComponent<CageElement>();
            element->SetRigidbody(bar->AddComponent<Engine::Rigidbody>());
            bars.push_back(element);
        }
        keys = Engine::SceneObject::Create("KeyDropPoint")
                   ->AddComponent<Game::Scripts::Runtime::Chests::KeyDropPoint>();
        // With this rate the burst test can expect a key count of exactly 1.
        keys->SetDropRate(1);
        keys->LevelKeys().SetReference(LevelKeys());
        cage->SetKeyDropPoint(keys);
        // The key count is read inside the handler. Read after the burst it would be 1 even if the
        // cage raised its event first and dropped the key later.
        cage->Destructed.Subscribe(this, [this] {
            ++destructed;
            keysAtDestructed = LevelKeys()->Value();
        });
        // One frame runs before a test body starts, so the kinematic state read there is the one
        // the bars have after it.
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.02f);
        }
    }
    // A rope from a post to the bar: hanging from the post (the first shot) or tied (the second).
    Rope* Shoot(CageElement* bar, bool tie) {
        // Each call creates its own post and its own rope. Calling it twice on one bar therefore
        // makes two separate ropes, and the tied one does not finish the hanging one as a second
        // gun shot would. The post's point is given in world coordinates and repeats the post's
        // position.
        auto* post = Engine::SceneObject::Create("Post");
        post->GetTransform().SetPosition({0, 5, 0});
        Engine::SceneObject* line =
            runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("rope-template"));
        auto* rope = line->GetComponent<Rope>();
        Engine::Rigidbody* body = bar->Rigidbody();
        rope->MakeConnection(ConnectionPoint::Static(&post->GetTransform(), {0, 5, 0}, {0, -1, 0}),
                             ConnectionPoint::Dynamic(body, body->Position(), {0, 0, -1}), tie);
        return rope;
    }
    Tavrin::MVVM::Runtime::DataModelProperty<int>* LevelKeys() {
        return runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModelProperty<int>>("playerdata-level-keys");
    }
    int Kinematic() const {
        int n = 0;
        for (CageElement* bar : bars) {
            n += bar->IsKinematic() ? 1 : 0;
        }
        return n;
    }

    // Declared before the runtime so that it is built first and destroyed last, and also catches
    // what the runtime logs while starting and shutting down.
    Engine::LogCapture log;
    Engine::Runtime runtime{Engine::RuntimeSettings{}};
    Cage* cage = nullptr;
    std::vector<CageElement*> bars;
    Game::Scripts::Runtime::Chests::KeyDropPoint* keys = nullptr;
    int destructed = 0;
    // Starts at -1 so that a handler that never ran can be told from one that ran with no key
    // dropped.
    int keysAtDestructed = -1;
};

TEST_F(CageScene, BarsStartKinematicAndOnlyATiedRopeBurstsTheWholeCageOnce) {
    EXPECT_EQ(Kinematic(), 3);
    cage->OnActorActivated();
    ASSERT_EQ(cage->Elements().size(), 3u);

    Shoot(bars[1], false);
    EXPECT_EQ(Kinematic(), 3) << "the first shot only hangs the rope";
    EXPECT_EQ(destructed, 0);

    // No frame runs between the tie and the checks, so the burst has to happen inside
    // MakeConnection itself.
    Shoot(bars[1], true);
    EXPECT_EQ(Kinematic(), 0);
    EXPECT_EQ(destructed, 1);
    EXPECT_TRUE(cage->IsDestructed());
    EXPECT_EQ(keysAtDestructed, 1) << "the key is dropped before the cage reports its end";

    // The burst pushes the other bars out; a second tie or call changes nothing.
    Frames(2);
    // The outer bars are measured because no rope is attached to them at this point, so their
    // speed comes from the burst alone.
    EXPECT_GT(glm::length(bars[0]->Rigidbody()->Velocity()), 0.1f);
    EXPECT_GT(glm::length(bars[2]->Rigidbody()->Velocity()), 0.1f);
    Shoot(bars[0], true);
    cage->DestructCage();
    EXPECT_EQ(destructed, 1);
}

// Activation comes first by rule: a direct call to DestructCage before it is ignored, with no
// event raised and the bars left kinematic.
TEST_F(CageScene, ACageWhoseSectionWasNeverActivatedCannotBeDestructed) {
    cage->DestructCage();
    EXPECT_FALSE(cage->IsDestructed());
    EXPECT_EQ(destructed, 0);
    EXPECT_EQ(Kinematic(), 3);
}

// A tie made too early must neither burst the cage nor spoil it: after activation, a tie on
// another bar still opens it.
TEST_F(CageScene, ABarTiedBeforeItsCageWasActivatedStaysAndALaterTieStillOpensTheCage) {
    Shoot(bars[0], true);
    EXPECT_EQ(Kinematic(), 3);
    EXPECT_EQ(destructed, 0);

    cage->OnActorActivated();
    Shoot(bars[2], true);
    EXPECT_EQ(destructed, 1);
    EXPECT_EQ(Kinematic(), 0);
}

TEST_F(CageScene, ActivatedTwiceTheCageStillBurstsOnce) {
    cage->OnActorActivated();
    cage->OnActorActivated();
    // A second activation must not collect the bars again, which would give 6 elements.
    EXPECT_EQ(cage->Elements().size(), 3u);
    Shoot(bars[1], true);
    EXPECT_EQ(destructed, 1);
}

} // namespace
