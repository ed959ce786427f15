/*
 * Tests how a character connects with the parts around it: modules that receive their owner and
 * its animations, a receiver that turns named animation events into signals, a mapping that
 * derives a bone hierarchy from a list of transforms, and an observable list of bones. The module
 * tests build a hierarchy, run a frame so that initialisation can happen, and then compare what
 * each part recorded. Calling the registration directly is reserved for the case that must throw.
 */
#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Game/Scripts/Runtime/Characters/Animations/AnimationsController.h"
#include "Game/Scripts/Runtime/Characters/CharacterBoneMapping.h"
#include "Game/Scripts/Runtime/Characters/CharacterCombatReciever.h"
#include "Game/Scripts/Runtime/Characters/HumanBonesCollection.h"

using namespace Game::Scripts::Runtime;
using namespace Game::Scripts::Runtime::Characters;

namespace {

class CharacterModulesTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.02f);
        }
    }
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

// A module that sees what its base gives it.
class ProbeModule : public CharacterModule {
public:
    Character* seen = nullptr;
    AnimationsController* animations = nullptr;

protected:
    void Init() override {
        // A non-null owner proves that Init ran, which gives meaning to a null animations pointer:
        // it was asked for and not found, not merely left at its default.
        seen = Owner();
        animations = Animations();
    }
};

TEST_F(CharacterModulesTest, ACharacterFindsItsAnimationsOnItsOwnObjectAndInitialisesItsModules) {
    auto* root = Engine::SceneObject::Create("enemy");
    auto* child = Engine::SceneObject::Create("part", root);
    child->AddComponent<AnimationsController>(); // in a child: not the character's own
    auto* character = root->AddComponent<Character>();
    // The module sits on the child while the character is on the root, so the owner has to be
    // found further up the hierarchy.
    auto* probe = child->AddComponent<ProbeModule>();
    Frames(1);
    EXPECT_EQ(character->Animations(), nullptr);
    EXPECT_EQ(character->Ragdoll(), nullptr);
    EXPECT_EQ(probe->seen, character);
    EXPECT_EQ(probe->animations, nullptr);

    // Here character, controller and module share one object, the arrangement in which the
    // controller must be found.
    auto* other = Engine::SceneObject::Create("other");
    auto* own = other->AddComponent<AnimationsController>();
    auto* second = other->AddComponent<Character>();
    auto* probe2 = other->AddComponent<ProbeModule>();
    Frames(1);
    EXPECT_EQ(second->Animations(), own);
    EXPECT_EQ(probe2->animations, own);
    // No animator anywhere: the controller's operations do nothing.
    own->SetIsMoving(true);
    // The state is not remembered by the controller when there is no animator to hold it, so it
    // still reads false after being set to true.
    EXPECT_FALSE(own->IsMoving());
    EXPECT_EQ(own->CreateOrGetEventsReceiver<CharacterCombat::Reciever>(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0u);
}

TEST_F(CharacterModulesTest, TheReceiverTurnsItsThreeEventsIntoAttackAndMovingState) {
    auto* o = Engine::SceneObject::Create("rig");
    auto* receiver = o->AddComponent<CharacterCombat::Reciever>();
    std::vector<std::string> seen;
    receiver->Attack.Subscribe(this, [&] { seen.push_back("attack"); });
    receiver->MovingStateChanged.Subscribe(this, [&](bool m) { seen.push_back(m ? "moving" : "still"); });
    EXPECT_TRUE(receiver->OnAnimationEvent({0, "StartMoving"}));
    EXPECT_TRUE(receiver->OnAnimationEvent({0, "OnAttack"}));
    EXPECT_TRUE(receiver->OnAnimationEvent({0, "StopMoving"}));
    // The return value tells whether the receiver handled the event. A refused name must also
    // raise no signal, which the three-entry list below confirms.
    EXPECT_FALSE(receiver->OnAnimationEvent({0, "SetLeftLegActive"})) << "not its event";
    EXPECT_EQ(seen, (std::vector<std::string>{"moving", "attack", "still"}));
}

TEST_F(CharacterModulesTest, ABoneMappingRecordsListedParentsChildrenAndTips) {
    auto* root = Engine::SceneObject::Create("enemy");
    root->AddComponent<Character>();
    auto* hips = Engine::SceneObject::Create("hips", root);
    auto* spine = Engine::SceneObject::Create("spine", hips);
    auto* chest = Engine::SceneObject::Create("chest", spine);
    Engine::SceneObject::Create("unlisted", chest);
    auto* leg = Engine::SceneObject::Create("leg", hips);
    Engine::SceneObject::Create("knee", leg); // not listed: the leg is a tip
    auto* mapping = root->AddComponent<CharacterBoneMapping>();
    Engine::Transform* h = &hips->GetTransform();
    Engine::Transform* s = &spine->GetTransform();
    Engine::Transform* c = &chest->GetTransform();
    Engine::Transform* l = &leg->GetTransform();
    // The null entry must be skipped, and objects missing from the list do not count even when
    // they are children of listed ones.
    mapping->SetTransforms({h, nullptr, s, c, l});
    Frames(1);
    // Pairs are grouped by parent in list order: the hips give spine and leg, then the spine gives
    // chest. Reordering the list would change this result.
    EXPECT_EQ(mapping->Bones(), (std::vector<TransformPair>{{h, s}, {h, l}, {s, c}}));
    // A tip is a listed transform without a listed child, so chest and leg qualify although both
    // have children in the scene.
    EXPECT_EQ(mapping->Tips(), (std::vector<Engine::Transform*>{c, l}));
    EXPECT_EQ(mapping->ChildToParentMap().at(s), h);
    EXPECT_EQ(mapping->ChildToParentMap().at(c), s);
    // Four transforms are listed but the hips have no listed parent, so they get no entry as a
    // child.
    EXPECT_EQ(mapping->ChildToParentMap().size(), 3u);
    EXPECT_EQ(mapping->PrentToChildrenMap().at(h), (std::vector<Engine::Transform*>{s, l}));
    // Tips still have an entry, with an empty list, so callers can look up any of the listed
    // transforms without an exception.
    EXPECT_TRUE(mapping->PrentToChildrenMap().at(c).empty());

    auto* empty = Engine::SceneObject::Create("empty");
    empty->AddComponent<Character>();
    auto* none = empty->AddComponent<CharacterBoneMapping>();
    Frames(1);
    EXPECT_TRUE(none->Bones().empty());
    EXPECT_TRUE(none->Tips().empty());
    EXPECT_TRUE(none->PrentToChildrenMap().empty());

    // A parent listed twice would record its children twice.
    auto* twiceObject = Engine::SceneObject::Create("twice");
    auto* twice = twiceObject->AddComponent<CharacterBoneMapping>();
    twice->SetTransforms({h, s, h});
    auto* owner = twiceObject->AddComponent<Character>();
    // The hips appear twice, so the spine would be entered as a child a second time under the same
    // key. Registering by hand makes the error surface inside this expression.
    EXPECT_THROW(owner->RegisterModule(twice), Engine::DuplicateKeyError);
}

TEST_F(CharacterModulesTest, ListsOfHumanBonesLiveInDataModels) {
    HumanBonesCollection bones;
    std::vector<Engine::HumanBone> added;
    // Subscribed before the first Add, so the recorded order must match the order of insertion.
    bones.ItemAdded().Subscribe(this, [&](const Engine::HumanBone& b) { added.push_back(b); });
    bones.Add(Engine::HumanBone::LeftUpperArm);
    bones.Add(Engine::HumanBone::LeftLowerArm);
    EXPECT_EQ(bones.Count(), 2);
    EXPECT_EQ(added, (std::vector<Engine::HumanBone>{Engine::HumanBone::LeftUpperArm,
                                                     Engine::HumanBone::LeftLowerArm}));
    EXPECT_NE(Engine::TypeRegistry::Instance().FindByName("Game.Scripts.Runtime.HumanBonesCollection"),
              nullptr);
}

} // namespace
