/*
 * Puts shipped hands and a shipped gun together the way a player carries them and measures the
 * result. The hands are spawned first and given their adaptation data, then the gun and its
 * additional parts are created, and SetGun joins them. After that the test checks parents,
 * offsets, scale, rotation and the animator controller, so it covers the values in the content as
 * well as the code that applies them.
 */
#include <gmock/gmock.h>

#include "Engine/Content/AssetDatabase.h"
#include "Game/Scripts/Runtime/Items/Hands/HandIK.h"
#include "Game/Scripts/Runtime/Items/Hands/HandItemComponent.h"
#include "Game/Scripts/Runtime/Items/Weapons/Gun/GunComponent.h"
#include "Game/Scripts/Runtime/Items/Weapons/WeaponItemComponent.h"
#include "ItemsTestSupport.h"

using namespace ItemsTests;
using Engine::HumanBone;
using Engine::Vector3;
using Game::Scripts::Runtime::HandItemComponent;
using Game::Scripts::Runtime::WeaponItemComponent;

// The shipped robot hands hold the heavy rope gun at the right hand, shifted and shrunk by their
// adaptation data, and its rope reel at the left hand, turned.
TEST_F(ItemsTest, TheShippedHandsHoldTheShippedGunAtItsBoneWithTheAdaptationApplied) {
    Engine::RuntimeSettings settings;
    settings.contentRoot = TV_CONTENT_DIR;
    Engine::Runtime runtime(settings);
    // Content of areas this test does not link is skipped, so the load is not whole.
    static_cast<void>(runtime.LoadContent());
    auto* catalogue = runtime.Assets().FindFirst<ItemsSave>();
    ASSERT_NE(catalogue, nullptr);
    HandItem* robot = nullptr;
    WeaponItem* heavy = nullptr;
    // The loop keeps the current value when a name does not match, so the pointer stays null if
    // the hands are absent, and the assertion below stops the test before it is used.
    for (HandItem* h : catalogue->QueryAll<HandItem>()) {
        robot = h->Name() == "RobotHands" ? h : robot;
    }
    for (WeaponItem* w : catalogue->QueryAll<WeaponItem>()) {
        heavy = w->Name() == "HeavyRopeGun" ? w : heavy;
    }
    ASSERT_NE(robot, nullptr);
    ASSERT_NE(heavy, nullptr);

    auto* player = Engine::SceneObject::Create("Player");
    HandItemComponent* hands = robot->Spawn(&player->GetTransform());
    EXPECT_EQ(&hands->ItemSource(), robot);
    EXPECT_EQ(hands->GetTransform().Parent(), &player->GetTransform());
    // The adaptation data comes from the hands' item, not from the gun, and is handed over before
    // SetGun; its effect is measured after that call.
    hands->SetAdaptableTransforms(robot->AdaptableTransforms());

    WeaponItemComponent* weapon = heavy->Spawn(&player->GetTransform());
    EXPECT_EQ(&weapon->WeaponSource(), heavy);
    auto* gun = weapon->GetComponent<Game::Scripts::Runtime::Items::Weapons::GunComponent>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->ItemComponent(), weapon);
    // Additional parts are separate prefabs, not children of the gun. Each is instantiated here
    // and passed on with the bone it belongs to, which tells SetGun which hand is to hold it.
    std::vector<HandItemComponent::WeaponPart> parts;
    for (const auto& holder : heavy->AdditionalParts()) {
        Engine::SceneObject* part = runtime.Instantiate(*holder.Prefab.Get());
        parts.push_back({&part->GetTransform(), holder.Bone});
    }
    hands->SetGun(*gun, parts);

    // The gun moves from the player, under which it was spawned, to the holder at the right hand.
    EXPECT_EQ(gun->GetTransform().Parent(), &hands->GetGunHolder(HumanBone::RightHand));
    const Engine::Transform* body = gun->GetTransform().Find("Body");
    ASSERT_NE(body, nullptr);
    // The shift and the scale are looked for on the child named Body, not on the gun's root. Body
    // ends up 0.02 up and 0.05 back from its parent, at 85 percent size on all three axes.
    EXPECT_NEAR(glm::distance(body->LocalPosition(), Vector3(0, 0.02f, -0.05f)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(body->LocalScale(), Vector3(0.85f)), 0, 1e-5f);
    // An assertion rather than an expectation, because the next lines index the first part.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].Part->Parent(), &hands->GetGunHolder(HumanBone::LeftHand));
    // The angles are in degrees: the reel is turned by 15 around its z axis and not at all around
    // the others.
    EXPECT_NEAR(glm::distance(parts[0].Part->LocalEulerAngles(), Vector3(0, 0, 15)), 0, 1e-3f);
    // The controller belongs to the weapon, so the animation of the hands depends on what they
    // hold.
    EXPECT_EQ(hands->GetAnimator()->Controller(), heavy->HandAnimatorContorller());

    // The hands' IK rests at its hide point with the rig on.
    auto* ik = hands->GetComponent<Game::Scripts::Runtime::Items::Hands::HandIK>();
    ASSERT_NE(ik, nullptr);
    // World positions are compared, so the check holds whatever parents the two points have.
    EXPECT_NEAR(glm::distance(ik->IKPoint()->Position(), ik->HidePoint()->Position()), 0, 1e-5f);
}
