// A bone keeps its live colliders and its bounds between calls: what it answers must still follow
// every move, resize and destruction, for the bone and for copies of it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/Bone.h"

using Game::Scripts::Runtime::Characters::Bone;

namespace {

void ExpectBounds(const Engine::Bounds& b, Engine::Vector3 min, Engine::Vector3 max,
                  const std::string& what) {
    // Compared axis by axis with a tolerance, so a failure names the step, the side and the axis.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.min()[i], min[i], 1e-5f) << what << " min " << i;
        EXPECT_NEAR(b.max()[i], max[i], 1e-5f) << what << " max " << i;
    }
}

TEST(BoneTest, BoundsAndCollidersFollowEveryChange) {
    Engine::LogCapture log;
    Engine::Runtime runtime;
    auto* arm = Engine::SceneObject::Create("arm");
    auto* hand = Engine::SceneObject::Create("hand", arm);
    hand->GetTransform().SetLocalPosition({0, 1, 0});
    auto* upper = arm->AddComponent<Engine::BoxCollider>();
    upper->SetSize(Engine::Vector3(1));
    auto* lower = hand->AddComponent<Engine::BoxCollider>();
    lower->SetSize(Engine::Vector3(1));
    // Picks up the arm's own box and the one on its child. The bone is const, so its answers must
    // keep up with the scene without anyone telling it of a change.
    const Bone bone = Bone(&arm->GetTransform(), Engine::HumanBone::LeftUpperArm).WithChildColliders();
    ASSERT_EQ(bone.Colliders.size(), 2u);

    struct Step {
        const char* what;
        std::function<void()> change;
        Engine::Vector3 min, max;
    };
    // The steps build on each other, so their order matters. At first the boxes span y from -0.5
    // to 0.5 and from 0.5 to 1.5, joined to -0.5 to 1.5. After the larger box is destroyed, the
    // remaining one spans y from 1.5 to 2.5, yet the expected minimum is 0: the bounds also
    // include the bone's own position.
    const std::vector<Step> steps = {
        {"as built", [] {}, {-0.5f, -0.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
        {"asked again", [] {}, {-0.5f, -0.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
        {"the bone moved",
         [&] {
             arm->GetTransform().SetPosition({2, 0, 0});
         },
         {1.5f, -0.5f, -0.5f},
         {2.5f, 1.5f, 0.5f}},
        {"a child moved alone",
         [&] {
             hand->GetTransform().SetLocalPosition({0, 2, 0});
         },
         {1.5f, -0.5f, -0.5f},
         {2.5f, 2.5f, 0.5f}},
        {"a collider grew",
         [&] { upper->SetSize(Engine::Vector3(3)); },
         {0.5f, -1.5f, -1.5f},
         {3.5f, 2.5f, 1.5f}},
        {"a collider was destroyed",
         [&] { Engine::DestroyImmediate(upper); },
         {1.5f, 0, -0.5f},
         {2.5f, 2.5f, 0.5f}},
    };
    // Copied before bounds are first asked for, and then questioned after each change, so a copy
    // can't pass by inheriting an answer.
    Bone copy = bone;
    for (const Step& s : steps) {
        s.change();
        ExpectBounds(bone.GetBounds(), s.min, s.max, s.what);
        ExpectBounds(copy.GetBounds(), s.min, s.max, std::string(s.what) + " (copy)");
        EXPECT_TRUE(bone.HasColliders()) << s.what;
    }
    Engine::DestroyImmediate(lower);
    EXPECT_FALSE(bone.HasColliders());
    EXPECT_FALSE(copy.HasColliders());
    // With both boxes gone the bounds shrink to the bone's position, a box of zero size, rather
    // than to the world origin.
    ExpectBounds(bone.GetBounds(), {2, 0, 0}, {2, 0, 0}, "no collider left");
}

} // namespace
