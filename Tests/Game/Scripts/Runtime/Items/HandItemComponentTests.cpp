/*
 * Builds a pair of hands from a template and checks how weapon parts are attached to the holders
 * on the hand bones, adapted, and destroyed again. Adaptation data is set first; AddPart or SetGun
 * then parents a part to its bone's holder, resets its local pose and applies the entries for that
 * bone. Other tests cover the animator parameters, the events forwarded from the animator object
 * and the collection of holders. The gun tests extend the same fixture with weapon items that name
 * their own bone and controller.
 */
#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Game/Scripts/Runtime/Characters/Player/GunHolder.h"
#include "Game/Scripts/Runtime/Items/Hands/HandAnimationEventsReceiver.h"
#include "Game/Scripts/Runtime/Items/Hands/HandItemComponent.h"
#include "Game/Scripts/Runtime/TransformAdapting/TransformAdapter.h"
#include "ItemsTestSupport.h"

namespace {

using Engine::HumanBone;
using Engine::Vector3;
using Game::Scripts::Runtime::HandItemComponent;
using Game::Scripts::Runtime::Characters::GunHolder;
using Game::Scripts::Runtime::Items::Hands::HandAnimationEventsReceiver;
using Game::Scripts::Runtime::TransformAdapting::TransformAdaptableData;
using Game::Scripts::Runtime::TransformAdapting::TransformAdapter;
using BoneData = Game::Scripts::Runtime::TransformAdapting::TransformAdaptableBoneData;
using Type = TransformAdaptableData::AdaptableType;

// All three shifts receive the same amount and only the type tells which one counts. An entry
// applied to the wrong property therefore shows up: a ShiftScale of -0.5 must leave the position
// at zero.
BoneData Shift(HumanBone bone, Type type, Vector3 amount) {
    BoneData d;
    d.Bone = bone;
    d.AdaptableTypes = type;
    d.ShiftPosition = d.ShiftRotation = d.ShiftScale = amount;
    return d;
}

// Hands built as their template would be: an animator object, holders on both hand bones.
class HandsTest : public ::testing::Test {
protected:
    HandsTest() {
        auto* root = Engine::SceneObject::Create("Hands");
        auto* rig = Engine::SceneObject::Create("Rig", root);
        animator = rig->AddComponent<Engine::Animator>();
        controller = runtime.Assets().Create<Engine::AnimatorController>("HandsController");
        controller->AddParameter({"Shoot", Engine::AnimatorParameterType::Trigger});
        controller->AddParameter({"Grab", Engine::AnimatorParameterType::Trigger});
        controller->AddParameter({"Speed", Engine::AnimatorParameterType::Float});
        controller->AddParameter({"Jump", Engine::AnimatorParameterType::Bool});
        Engine::AnimatorState idle;
        idle.name = "Idle";
        controller->AddLayer("Base").states.push_back(idle);
        animator->SetController(controller);
        for (HumanBone bone : {HumanBone::RightHand, HumanBone::LeftHand}) {
            // Each holder is a child of the animator object and named after its bone; SetBone is
            // what the lookup by bone relies on.
            auto* holder = Engine::SceneObject::Create(std::string(Engine::HumanBoneName(bone)), rig)
                               ->AddComponent<GunHolder>();
            holder->SetBone(bone);
            holder->GetTransform().SetLocalPosition({bone == HumanBone::RightHand ? 0.3f : -0.3f, 0, 0.5f});
        }
        // This local hides the member of the same name, hence the explicit this when the clone's
        // component is stored below.
        auto* hands = root->AddComponent<HandItemComponent>();
        hands->SetAnimator(animator);
        hands->SetParameterNames("Shoot", "Grab", "Speed", "Jump");
        // Made as a clone of the template, so its creation sees every field.
        handsObject = runtime.Instantiate(*root);
        // The template goes at once, so no second pair of hands takes part in the tests.
        Engine::DestroyImmediate(root);
        this->hands = handsObject->GetComponent<HandItemComponent>();
        // The animator variable still points into the destroyed template and has to be set to the
        // clone's.
        animator = handsObject->FindChild("Rig")->GetComponent<Engine::Animator>();
    }

    // A weapon part with an adapter that shifts the part itself.
    Engine::Transform& Part(const std::string& name) {
        auto* part = Engine::SceneObject::Create(name);
        // Position and scale start away from zero and one, so a missing reset on attachment
        // becomes visible.
        part->GetTransform().SetLocalPosition({5, 5, 5});
        part->GetTransform().SetLocalScale({3, 3, 3});
        auto* adapter = Engine::SceneObject::Create("Body", part)->AddComponent<TransformAdapter>();
        adapter->ChangeObjects().push_back(&part->GetTransform());
        return part->GetTransform();
    }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::SceneObject* handsObject = nullptr;
    HandItemComponent* hands = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::AnimatorController* controller = nullptr;
};

} // namespace

TEST_F(HandsTest, PartsSitAtTheirBonesHolderAndGetEveryEntryOfThatBoneOnce) {
    // Two entries for one bone and one for the other show that entries add up per bone and do not
    // leak across.
    const std::vector<BoneData> data = {Shift(HumanBone::RightHand, Type::ShiftPosition, {0, 0.1f, 0}),
                                        Shift(HumanBone::RightHand, Type::ShiftScale, {-0.5f, -0.5f, -0.5f}),
                                        Shift(HumanBone::LeftHand, Type::ShiftRotation, {0, 0, 30})};
    hands->SetAdaptableTransforms(data);
    Engine::Transform& gun = Part("Gun");
    Engine::Transform& reel = Part("Reel");
    hands->AddPart(gun, HumanBone::RightHand);
    hands->AddPart(reel, HumanBone::LeftHand);

    EXPECT_EQ(gun.Parent(), &hands->GetGunHolder(HumanBone::RightHand));
    EXPECT_EQ(reel.Parent(), &hands->GetGunHolder(HumanBone::LeftHand));
    // The pose is reset before the shifts apply: the position is 0 + 0.1 and the scale 1 - 0.5 =
    // 0.5. Applying the entries twice would give 0.2 and 0.
    EXPECT_NEAR(glm::distance(gun.LocalPosition(), Vector3(0, 0.1f, 0)), 0, 1e-6f);
    EXPECT_NEAR(glm::distance(gun.LocalScale(), Vector3(0.5f)), 0, 1e-6f);
    EXPECT_NEAR(glm::distance(reel.LocalEulerAngles(), Vector3(0, 0, 30)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(reel.LocalPosition(), Vector3(0)), 0, 1e-6f);
    EXPECT_EQ(hands->HeldParts().size(), 2u);
}

TEST_F(HandsTest, WithoutAdaptationPartsRestAtTheHoldersOrigin) {
    // A shift is set first so that the empty set has something to clear; if it stayed, the gun
    // would rest at (1, 1, 1).
    hands->SetAdaptableTransforms(
        std::vector<BoneData>{Shift(HumanBone::RightHand, Type::ShiftPosition, {1, 1, 1})});
    hands->SetAdaptableTransforms({}); // an empty set clears the adaptation
    Engine::Transform& gun = Part("Gun");
    gun.SetLocalEulerAngles({10, 20, 30});
    hands->AddPart(gun, HumanBone::RightHand);
    EXPECT_EQ(gun.LocalPosition(), Vector3(0));
    EXPECT_EQ(gun.LocalScale(), Vector3(1));
    EXPECT_NEAR(std::abs(glm::dot(gun.LocalRotation(), Engine::IdentityRotation())), 1, 1e-6f);
}

TEST_F(HandsTest, ClearingDestroysEveryHeldPart) {
    Engine::Transform& gun = Part("Gun");
    Engine::Transform& reel = Part("Reel");
    hands->AddPart(gun, HumanBone::RightHand);
    hands->AddPart(reel, HumanBone::LeftHand);
    // The references are taken while the parts are alive. The plain references gun and reel must
    // not be used once the objects are destroyed.
    Engine::Ref<Engine::SceneObject> gunObject(&gun.Owner());
    Engine::Ref<Engine::SceneObject> reelObject(&reel.Owner());
    hands->ClearWeaponParts();
    EXPECT_TRUE(hands->HeldParts().empty());
    // The list of held parts is emptied at once, while the objects are checked only after a step
    // has let the destruction happen.
    runtime.Step(0.02f);
    EXPECT_EQ(gunObject.Get(), nullptr);
    EXPECT_EQ(reelObject.Get(), nullptr);
}

TEST_F(HandsTest, ABoneWithoutHolderIsAnErrorNamingIt) {
    // A try block is used instead of EXPECT_THROW because the message has to be read: it must name
    // the missing bone.
    try {
        hands->GetGunHolder(HumanBone::Head);
        FAIL();
    } catch (const Engine::NotFoundError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("Head"));
    }
    // AddPart has to report the missing holder with the same error type as the direct lookup.
    EXPECT_THROW(hands->AddPart(Part("Hat"), HumanBone::Head), Engine::NotFoundError);
}

TEST_F(HandsTest, AnimationsWriteTheirParametersAndTheSpeedIsClamped) {
    struct Case {
        float speed;
        float written;
    };
    // Speeds are limited to the range 0 to 1, so 3 becomes 1 and -1 becomes 0. NaN must become 0
    // and needs care of its own, since comparisons with it are false and an ordinary clamp can let
    // it through. A NaN left in place would fail here, as it equals nothing.
    for (const Case& c : {Case{3, 1}, Case{-1, 0}, Case{0.4f, 0.4f}, Case{std::nanf(""), 0}}) {
        hands->SetWalkingSpeed(c.speed);
        EXPECT_EQ(animator->GetFloat("Speed"), c.written) << c.speed;
        EXPECT_EQ(hands->WalkingSpeed(), c.written) << c.speed;
    }
    hands->SetJumpState(true);
    EXPECT_TRUE(animator->GetBool("Jump"));
    hands->SetJumpState(false);
    EXPECT_FALSE(animator->GetBool("Jump"));
    hands->PlayShootAnimation();
    // The trigger is read before any frame runs, while no transition can have consumed it.
    EXPECT_TRUE(animator->IsTriggerSet(Engine::Animator::StringToHash("Shoot")));
    hands->PlayGrabAnimation();
    EXPECT_TRUE(animator->IsTriggerSet(Engine::Animator::StringToHash("Grab")));
}

TEST_F(HandsTest, TheHandsEventsAreTheReceiversOnTheAnimatorObject) {
    // The fixture adds no receiver itself, so one must have come into being on the animator object
    // along with the hands.
    auto* receiver = animator->GetComponent<HandAnimationEventsReceiver>();
    ASSERT_NE(receiver, nullptr);
    std::vector<std::string> calls;
    // The address of the list serves as the subscriber key, by which the handler is removed later.
    hands->RecoilEnded().Subscribe(&calls, [&] { calls.push_back("recoil"); });
    hands->Shooted().Subscribe(&calls, [&] { calls.push_back("shot"); });
    EXPECT_TRUE(receiver->OnAnimationEvent(Engine::AnimationEvent(0, "OnShoot")));
    EXPECT_TRUE(receiver->OnAnimationEvent(Engine::AnimationEvent(0, "OnRecoilEnded")));
    // The result tells whether the name was handled; an unknown event is declined without a call.
    EXPECT_FALSE(receiver->OnAnimationEvent(Engine::AnimationEvent(0, "OnStep")));
    // The subscription was made through the hands and is removed through the receiver. This works
    // only if both give access to the same event, so the OnShoot that follows must add no second
    // shot.
    receiver->Shooted.Unsubscribe(&calls);
    receiver->OnShoot();
    EXPECT_THAT(calls, testing::ElementsAre("shot", "recoil"));
}

TEST(GunHolders, TheFirstHolderOfABoneWinsAndEachFurtherOneIsLogged) {
    Engine::LogCapture log;
    Engine::Runtime runtime;
    auto* root = Engine::SceneObject::Create("Hands");
    auto add = [&](const char* name, HumanBone bone, Engine::SceneObject* parent) {
        auto* h = Engine::SceneObject::Create(name, parent)->AddComponent<GunHolder>();
        h->SetBone(bone);
        return h;
    };
    GunHolder* right = add("Right", HumanBone::RightHand, root);
    GunHolder* left = add("Left", HumanBone::LeftHand, root);
    // The duplicate sits deeper in the hierarchy, below the left holder, so the search has to
    // reach nested objects and still keep the first one found.
    add("RightAgain", HumanBone::RightHand, &left->Owner());
    GunHolder* hidden = add("Hidden", HumanBone::Head, root);
    // A holder on an inactive object is left out, which is why the map ends up with two entries
    // and none for the head.
    hidden->Owner().SetActive(false);

    const GunHolder::Map holders = GunHolder::CollectHolders(*root);
    EXPECT_EQ(holders.size(), 2u);
    EXPECT_EQ(holders.at(HumanBone::RightHand), right);
    EXPECT_EQ(holders.at(HumanBone::LeftHand), left);
    EXPECT_EQ(log.Texts(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "RightHand"));
    // A holder converts implicitly to a transform, which has to be its own and not its parent's.
    EXPECT_EQ(&static_cast<Engine::Transform&>(*right), &right->GetTransform());
}

namespace {
using Game::Scripts::Runtime::WeaponItemComponent;
using Game::Scripts::Runtime::Items::WeaponItem;
using Game::Scripts::Runtime::Items::Weapons::GunComponent;

class GunInHandsTest : public HandsTest {
protected:
    // The bone and the controller live in the weapon asset, from which SetGun has to take them.
    // The gun component is added last, when the item source and the adapter are already in place.
    GunComponent* NewGun(const std::string& name, HumanBone bone) {
        auto* weapon = runtime.Assets().Create<WeaponItem>(name);
        weapon->Weapon().Bone = bone;
        weapon->SetHandAnimatorContorller(weaponController);
        auto* object = Engine::SceneObject::Create(name);
        object->AddComponent<WeaponItemComponent>()->SetItemSource(weapon);
        auto* adapter = Engine::SceneObject::Create("Body", object)->AddComponent<TransformAdapter>();
        // Unlike the adapter made by Part, this one shifts its own object, so the gun's root stays
        // at the holder's origin and only the body moves.
        adapter->ChangeObjects().push_back(&adapter->GetTransform());
        return object->AddComponent<GunComponent>();
    }

    // The base fixture is fully constructed before this initializer runs, so its runtime can
    // already create assets.
    Engine::AnimatorController* weaponController =
        runtime.Assets().Create<Engine::AnimatorController>("WeaponController");
};
} // namespace

TEST_F(GunInHandsTest, TheGunGoesToItsWeaponsBoneWithTheAdaptationAndTheWeaponsController) {
    hands->SetAdaptableTransforms(
        std::vector<BoneData>{Shift(HumanBone::LeftHand, Type::ShiftPosition, {0, 0, 0.2f})});
    GunComponent* gun = NewGun("LeftyGun", HumanBone::LeftHand);
    Engine::Transform& reel = Part("Reel");
    // Extra parts come with an explicit bone, so they may go to the other hand than the gun.
    const std::vector<HandItemComponent::WeaponPart> parts = {{&reel, HumanBone::RightHand}};
    hands->SetGun(*gun, parts);

    EXPECT_EQ(hands->CurrentGun(), gun);
    EXPECT_EQ(gun->GetTransform().Parent(), &hands->GetGunHolder(HumanBone::LeftHand));
    EXPECT_EQ(gun->GetTransform().LocalPosition(), Vector3(0));
    EXPECT_NEAR(glm::distance(gun->GetTransform().Find("Body")->LocalPosition(), Vector3(0, 0, 0.2f)), 0,
                1e-6f);
    EXPECT_EQ(reel.Parent(), &hands->GetGunHolder(HumanBone::RightHand));
    EXPECT_EQ(reel.LocalPosition(), Vector3(0)); // no adaptation for the right hand
    // The weapon's controller takes the place of the one the fixture gave the animator.
    EXPECT_EQ(animator->Controller(), weaponController);
    // The gun itself counts as a held part, next to the reel.
    EXPECT_EQ(hands->HeldParts().size(), 2u);
}

TEST_F(GunInHandsTest, ChangingTheGunDestroysEveryPreviousPartTheGunIncluded) {
    GunComponent* first = NewGun("First", HumanBone::RightHand);
    Engine::Transform& reel = Part("Reel");
    const std::vector<HandItemComponent::WeaponPart> parts = {{&reel, HumanBone::LeftHand}};
    hands->SetGun(*first, parts);
    // References are taken before the change, since the raw pointers dangle once the first gun and
    // its reel are destroyed.
    Engine::Ref<GunComponent> firstRef(first);
    Engine::Ref<Engine::Transform> reelRef(&reel);

    GunComponent* second = NewGun("Second", HumanBone::RightHand);
    // The second gun uses the same bone and brings no extra parts, so whatever else remains in the
    // list would be a leftover of the first.
    hands->SetGun(*second, {});
    runtime.Step(0.02f);
    EXPECT_EQ(firstRef.Get(), nullptr);
    EXPECT_EQ(reelRef.Get(), nullptr);
    EXPECT_EQ(hands->CurrentGun(), second);
    // The size is asserted before the first element is read, so an empty list ends the test here.
    ASSERT_EQ(hands->HeldParts().size(), 1u);
    EXPECT_EQ(hands->HeldParts()[0].Part, &second->GetTransform());
}
