/*
 * Runs the shipped props together in one loaded scene and checks what a player would see: a box
 * breaking, a section switching off, a rope winding on a saw, a fan spinning, paired colliders and
 * a shared sound. The fixture's constructor loads the content files first and then the scene, and
 * fails the test if either step logs an error. Each test then picks scene objects by name, steps
 * the runtime at 0.02 s a frame and reads the components' state. Expected times and positions
 * therefore depend on the scene and content data as well as on the code.
 */
#include <algorithm>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Colliders/PhysicsMesh.h"
#include "Engine/Physics/Physics.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEvent.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Box.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/CollisionSoundInvoker.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Saw.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionPoint.h"

namespace {

using namespace Engine;
using namespace Game::Scripts::Runtime::Level::InteractiveEnvironment;
using Game::Scripts::Runtime::Rope;
using Game::Scripts::Runtime::Level::LevelSection;
using Game::Scripts::Runtime::Weapons::ConnectionPoint;

// The props test scene from Content/ with the shipped enemy, ropes, props and sounds.
class PropsSceneTest : public ::testing::Test {
protected:
    // Settings is static because it is called in the initializer list, before the fixture's
    // members exist.
    PropsSceneTest() : runtime(Settings()) {
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        std::vector<std::pair<std::string, nlohmann::json>> files;
        for (const char* file :
             {"Characters/HumanoidAnimations.json", "Characters/Humanoid.json",
              "Models/PlayerPersistentData.json", "ABTests/RemoteConfigModel.json",
              "Characters/CharacterFeedbacks.json", "Characters/Enemy.json", "Rope/RopeTemplates.json",
              "Rope/RopeSkins.json", "Rope/RopePools.json", "Audio/Clips.json", "Audio/Mixer.json",
              "Level/Props/RopeProps.json", "Level/Props/PropSounds.json"}) {
            const std::string path = std::string(TV_CONTENT_DIR "/") + file;
            files.emplace_back(path, ContentLoader::ReadJsonFile(path));
        }
        // EXPECT rather than ASSERT, since gtest's fatal asserts return from the function and
        // cannot be used in a constructor. All files go in with one call, and the scene is loaded
        // only after them.
        EXPECT_TRUE(runtime.Assets().LoadJson(files));
        scene = runtime.LoadScene("Scenes/Props/RopeProps.json");
        EXPECT_TRUE(scene.IsValid());
        EXPECT_EQ(log.Count(LogType::Error), 0u) << ::testing::PrintToString(log.Texts(LogType::Error));
    }
    static RuntimeSettings Settings() {
        RuntimeSettings s;
        s.contentRoot = TV_CONTENT_DIR;
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.02f);
        }
    }
    // Looks at root objects only, so a child's name is reported as missing. The first root with a
    // matching name wins.
    SceneObject* Find(const std::string& name) const {
        for (SceneObject* root : scene.RootObjects()) {
            if (root->Name() == name) {
                return root;
            }
        }
        ADD_FAILURE() << "no " << name << " in the scene";
        return nullptr;
    }
    // Ties a new rope from the named post to a point on the body. The hit is in world space, as
    // the callers pass the spine's position or a point on the saw. The rope is moved to the post
    // before the connection is made.
    Rope* Tie(const std::string& post, Rigidbody* body, Vector3 hit) {
        Transform& anchor = Find(post)->GetTransform();
        auto* prefab = runtime.Assets().Find<Prefab>("rope-template");
        Rope* rope = runtime.Instantiate(*prefab)->GetComponent<Rope>();
        rope->GetTransform().SetPosition(anchor.Position());
        rope->MakeConnection(ConnectionPoint::Static(&anchor, anchor.Position(), {0, 0, -1}),
                             ConnectionPoint::Dynamic(body, hit, {0, 0, 1}), true);
        return rope;
    }

    LogCapture log;
    Runtime runtime;
    Scene scene;
};

// The rope drags the enemy off a ledge onto the box below it.
TEST_F(PropsSceneTest, AnEnemyPulledAgainstTheBoxKnocksFragmentsOffThatShrinkAndSwitchOff) {
    Box* box = Find("Box")->GetComponent<Box>();
    ASSERT_NE(box, nullptr);
    Frames(1);
    ASSERT_EQ(box->AttachedFragments().size(), 8u);
    // Taken while all eight fragments are attached, as the base for the later check. That check
    // expects an equal share of vertices for each fragment: were the full mesh 192 vertices,
    // losing one fragment would leave 192 / 8 * 7 = 168.
    const std::size_t fullMesh = box->MeshCollider()->Mesh()->vertices.size();
    auto* ragdoll = Find("Enemy")->GetComponent<Character>()->Ragdoll();
    ASSERT_NE(ragdoll, nullptr);
    // Lets 1.2 s pass before the spine's position is read for the rope's hit point.
    Frames(60);
    Rigidbody* spine = ragdoll->PhysicsRig()->FindBone(HumanBone::Spine)->Rigidbody.Get();
    Rope* rope = Tie("BoxPost", spine, spine->Position());
    rope->SetAttractionEnabled(true);
    // Steps one frame at a time and stops at the first break, so the fragment is examined right
    // after it comes off. The limit of 500 frames is 10 s; past it the assert below reports that
    // nothing broke.
    for (int i = 0; i < 500 && box->DetachedFragments().empty(); ++i) {
        Frames(1);
    }
    ASSERT_FALSE(box->DetachedFragments().empty()) << "the enemy never broke the box";
    // The collider is what is left.
    EXPECT_EQ(box->MeshCollider()->Mesh()->vertices.size(), fullMesh / 8 * box->AttachedFragments().size());
    Box::Fragment* fragment = box->DetachedFragments().front().Get();
    EXPECT_EQ(fragment->Owner().Parent(), Box::FragmentsRoot());
    EXPECT_EQ(Box::FragmentsRoot()->GetScene(), scene);
    EXPECT_FALSE(fragment->Rigidbody()->IsKinematic());
    // 2.6 s, enough for the fragment to shrink and go off. It is switched off and not destroyed,
    // which is why the same pointer can still be read afterwards.
    Frames(130);
    EXPECT_FALSE(fragment->Owner().ActiveSelf()) << "shrunk and off after its lifetime";
    EXPECT_LT(fragment->GetTransform().LocalScale().x, 0.01f);
}

TEST_F(PropsSceneTest, TheBoxAndItsFragmentsGoOffFiveSecondsAfterItsSectionIsSwitchedOff) {
    Box* box = Find("Box")->GetComponent<Box>();
    auto* section = Find("BoxSection")->GetComponent<LevelSection>();
    Frames(60);
    const std::vector<Game::Scripts::Runtime::Level::ILevelActor*>& actors = section->CurrentActors();
    // Box derives from ILevelActor, so its pointer converts for the comparison. Without this
    // check, a box that never joined the section would show up only as a puzzling failure at the
    // end.
    ASSERT_NE(std::find(actors.begin(), actors.end(), box), actors.end()) << "the box stands in its section";
    // One fragment is knocked off by hand, so the test covers a loose piece as well as the box
    // itself.
    ASSERT_TRUE(box->Detach(box->AttachedFragments().front().Get()));
    Box::Fragment* fragment = box->DetachedFragments().front().Get();
    section->DeactivateActors();
    // The two waits bracket the five seconds: 245 frames are 4.9 s, when the box must still be on,
    // and 10 more make 5.1 s, when box and fragment must both be off.
    Frames(245);
    EXPECT_TRUE(box->Owner().ActiveSelf());
    Frames(10);
    EXPECT_FALSE(box->Owner().ActiveSelf());
    EXPECT_FALSE(fragment->Owner().ActiveSelf());
}

TEST_F(PropsSceneTest, ARopeTiedToTheSawWindsAMeshAtTheHitAndLosesItWhenTheRopeGoes) {
    SceneObject* sawObject = Find("Saw");
    auto* saw = sawObject->GetComponent<Saw>();
    Transform* gum = sawObject->GetTransform().Find("GumModels");
    Rope* rope = Tie("SawPost", sawObject->GetComponent<Rigidbody>(), Vector3(8.5f, 1.5f, -0.3f));
    ASSERT_EQ(saw->MeshesOf(rope).size(), 1u);
    EXPECT_EQ(gum->ChildCount(), 1);
    // The hit's x of 8.5 becomes 0.5 in the gum's local space, so this value changes if the saw is
    // moved in the scene.
    EXPECT_NEAR(gum->GetChild(0)->LocalPosition().x, 0.5f, 1e-4f);
    Frames(10);
    rope->DestroyConnection();
    // The mesh is allowed one step to disappear after the connection is destroyed.
    Frames(1);
    EXPECT_EQ(gum->ChildCount(), 0);
}

TEST_F(PropsSceneTest, TheFanSpinsUpToItsCap) {
    auto* fan = Find("Fan")->GetComponent<Rigidbody>();
    // After 0.5 s the fan must be turning but still be below its cap of 5 rad/s. The later 1500
    // frames add 30 s, by which time it must have settled at the cap.
    Frames(25);
    const float early = glm::length(fan->AngularVelocity());
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 5);
    Frames(1500);
    EXPECT_NEAR(glm::length(fan->AngularVelocity()), 5, 0.05f);
}

TEST_F(PropsSceneTest, PairedCollidersNeverCollide) {
    Frames(100);
    // The free ball is the control: it comes to rest near 1.35 on its plank, which shows that
    // planks do stop balls and that only the pairing lets the other one drop below 0.5.
    EXPECT_LT(Find("PairedBall")->GetTransform().Position().y, 0.5f) << "it fell through its plank";
    EXPECT_NEAR(Find("FreeBall")->GetTransform().Position().y, 1.35f, 0.05f) << "it rests on its own";
}

TEST_F(PropsSceneTest, TwoPropsSharingOneSoundNeverPlayItCloserThanTheSharedDelay) {
    auto* sound = runtime.Assets().Find<Tavrin::Core::Runtime::Audio::AudioEvent>("prop-hit-sound");
    std::vector<double> plays;
    // Stores the game time of each play, so that the gaps can be measured as well as the plays
    // counted.
    sound->Invoked().Subscribe(this, [&] { plays.push_back(Time::Now()); });
    Frames(150);
    for (const char* crate : {"SoundCrate0", "SoundCrate1"}) {
        // Both crates must count as in their section, or a single sound might only mean that one
        // of them was left out.
        EXPECT_TRUE(Find(crate)->GetComponent<CollisionSoundInvoker>()->InSection()) << crate;
    }
    ASSERT_FALSE(plays.empty()) << "the crates landed without a sound";
    // Starts at 1 to compare each play with the one before. With the single play expected below,
    // the body does not run; it matters when extra plays appear and shows how close they were.
    for (std::size_t i = 1; i < plays.size(); ++i) {
        EXPECT_GT(plays[i] - plays[i - 1], 0.5) << "play " << i;
    }
    EXPECT_EQ(plays.size(), 1u) << "they landed together: one sound";
    sound->Invoked().Unsubscribe(this);
}

} // namespace
