/*
 * Tests the Animator with a small controller built in the fixture's constructor: Idle loops a clip
 * that moves Arm's y from 0 to 1 within a second, Attack holds it at 5 for half a second, a
 * trigger leads there and an exit-time transition leads back. The tests move time on with Frames
 * and read the outcome from the Arm transform, the state info, the calls noted by Recording and
 * the events taken by EventSink. Further tests cover controllers read from JSON, bone lookup,
 * two-bone IK and a clip binding kept while the hierarchy changes.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorSystem.h"
#include "Engine/Animation/Rig.h"
#include "Engine/TestSupport.h"

using namespace Engine;

namespace {

// Records the callbacks of its state.
class Recording : public StateBehaviour {
public:
    // Put in front of each noted call, so that entries of different states can be told apart in
    // the shared list.
    std::string label;
    // Static because animators run copies of a state's behaviours, which the tests have no pointer
    // to; all copies write to this one list.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
        Calls().push_back(label + ".enter");
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override {
        Calls().push_back(label + ".update");
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {
        Calls().push_back(label + ".exit");
    }
    void OnStateMove(Animator&, const AnimatorStateInfo&, int) override {
        Calls().push_back(label + ".move");
    }
};
// Registering the type and its label lets JSON content create it: ControllersReadFromContent names
// Tests.Recording and sets the label to "rest".
ENGINE_REFLECT(Recording) {
    type.Name("Tests.Recording").Base<StateBehaviour>().Field("label", &Recording::label);
}

class EventSink : public Component, public IAnimationEventListener {
public:
    std::vector<std::pair<std::string, double>> seen;
    // False tells the animator that the event was not taken, which EventsFireOnceAtTheirClipTimes
    // uses to get its warning. Other events are noted with the time of their arrival.
    bool OnAnimationEvent(const AnimationEvent& e) override {
        if (e.functionName == "Unknown") {
            return false;
        }
        seen.emplace_back(e.functionName, Time::Now());
        return true;
    }
};
ENGINE_REFLECT(EventSink) {
    type.Name("Tests.EventSink").Base<Component>();
}

// Compares whole entries, so "idle.enter" counts neither "idle.exit" nor the entries of another
// label.
int Count(const std::string& call) {
    auto& c = Recording::Calls();
    return static_cast<int>(std::count(c.begin(), c.end(), call));
}

class AnimatorTest : public EngineTests::RuntimeTest {
protected:
    AnimatorTest() {
        // The list is static and outlives a test, so leftovers from the one before would spoil the
        // counts.
        Recording::Calls().clear();
        idleClip = runtime.Assets().Create<AnimationClip>("Idle");
        idleClip->SetLength(1);
        idleClip->SetLooping(true);
        // Runs from value 0 at time 0 to value 1 at time 1, so Arm's y can be read directly as the
        // time within the loop.
        idleClip->SetCurve("Arm", ClipProperty::PositionY, AnimationCurve::Linear(0, 0, 1, 1));
        attackClip = runtime.Assets().Create<AnimationClip>("Attack");
        attackClip->SetLength(0.5f);
        attackClip->SetCurve("Arm", ClipProperty::PositionY, AnimationCurve::Constant(0, 0.5f, 5));
        // Halfway through the 0.5 s clip, so steps of 0.1 s cross it between 0.2 and 0.3.
        attackClip->AddEvent({0.25f, "OnAttack"});

        controller = runtime.Assets().Create<AnimatorController>("Hands");
        controller->AddParameter({"Attack", AnimatorParameterType::Trigger});
        // Starts at 1, so Idle plays at normal speed until a test sets another value.
        controller->AddParameter({"Speed", AnimatorParameterType::Float, 1});
        controller->AddParameter({"Moving", AnimatorParameterType::Bool});
        AnimatorLayer& base = controller->AddLayer("Base");
        AnimatorState idle;
        idle.name = "Idle";
        idle.clip = idleClip;
        idle.speedParameter = "Speed";
        auto idleRec = std::make_shared<Recording>();
        idleRec->label = "idle";
        idle.behaviours.push_back(idleRec);
        AnimatorTransition toAttack;
        toAttack.destination = "Attack";
        toAttack.conditions.push_back({ConditionMode::If, "Attack", 0});
        // No blend, so Attack is the current state in the same frame that takes the trigger.
        toAttack.duration = 0;
        idle.transitions.push_back(toAttack);
        AnimatorState attack;
        attack.name = "Attack";
        attack.clip = attackClip;
        auto attackRec = std::make_shared<Recording>();
        attackRec->label = "attack";
        attack.behaviours.push_back(attackRec);
        AnimatorTransition back;
        back.destination = "Idle";
        back.hasExitTime = true;
        // Counted in plays of the clip and not in seconds: 1 is reached after 0.5 s here.
        back.exitTime = 1;
        back.duration = 0.1f;
        attack.transitions.push_back(back);
        // The braces copy both states, so they have to be complete by now; later changes to idle
        // or attack would not reach the layer. No default state is named, and the layer starts in
        // the first one, Idle.
        base.states = {idle, attack};

        object = SceneObject::Create("Hands");
        // The clips address this object by the path "Arm", looked up from the animator's object,
        // so it has to be a child of that object and bear this name.
        arm = SceneObject::Create("Arm", object);
        animator = object->AddComponent<Animator>();
        // Sits on the animator's own object, where the animation events are delivered.
        sink = object->AddComponent<EventSink>();
        animator->SetController(controller);
    }
    AnimationClip* idleClip;
    AnimationClip* attackClip;
    AnimatorController* controller;
    SceneObject* object;
    SceneObject* arm;
    Animator* animator;
    EventSink* sink;
};

TEST_F(AnimatorTest, TriggersStartTransitionsAndAreConsumed) {
    Frames(1, 0.25f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_NEAR(arm->GetTransform().LocalPosition().y, 0.25f, 1e-5f);
    animator->SetTrigger("Attack");
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Attack")));
    // The frame that takes the trigger enters Attack at its time 0 and uses the trigger up.
    Frames(1, 0.25f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Attack"));
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("Attack")));
    EXPECT_FLOAT_EQ(arm->GetTransform().LocalPosition().y, 5);
    // The exit-time transition back starts when the clip has played once, and blends 0.1 s.
    Frames(2, 0.25f);
    // Two steps of 0.25 s have brought Attack to 0.5 s, its full length, so the blend has begun.
    // The next step of 0.25 s is longer than the 0.1 s blend and completes it.
    EXPECT_TRUE(animator->IsInTransition(0));
    Frames(1, 0.25f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
    // A trigger no transition of the current state uses stays set until one does.
    animator->Play("Attack");
    // Attack's single transition waits for the exit time and has no condition, so nothing uses
    // this trigger up.
    animator->SetTrigger("Attack");
    Frames(1, 0.1f);
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Attack")));
}

TEST_F(AnimatorTest, StateBehavioursGetEnterUpdateMoveAndExit) {
    Frames(2, 0.1f);
    EXPECT_EQ(Count("idle.enter"), 1);
    // Two updates in two frames: the frame that enters the state also updates it.
    EXPECT_EQ(Count("idle.update"), 2);
    EXPECT_EQ(Count("idle.move"), 2);
    animator->SetTrigger("Attack");
    Frames(1, 0.1f);
    EXPECT_EQ(Count("idle.exit"), 1);
    EXPECT_EQ(Count("attack.enter"), 1);
    // Each animator runs its own copies.
    auto* second = SceneObject::Create("Other")->AddComponent<Animator>();
    second->SetController(controller);
    Frames(1, 0.1f);
    // The second entry comes from the new animator. The first one is 0.1 s into Attack and cannot
    // have come back to Idle yet.
    EXPECT_EQ(Count("idle.enter"), 2);
}

TEST_F(AnimatorTest, EventsFireOnceAtTheirClipTimes) {
    animator->SetTrigger("Attack");
    Frames(1, 0.1f); // enters Attack at its time 0
    Frames(1, 0.1f); // 0.1
    EXPECT_TRUE(sink->seen.empty());
    Frames(1, 0.1f); // 0.2
    EXPECT_TRUE(sink->seen.empty());
    Frames(1, 0.1f); // 0.3: crosses 0.25
    ASSERT_EQ(sink->seen.size(), 1u);
    EXPECT_EQ(sink->seen[0].first, "OnAttack");
    // Another 0.5 s runs Attack out and leads back to Idle, and the event must not be sent again
    // on the way.
    Frames(5, 0.1f);
    EXPECT_EQ(sink->seen.size(), 1u);
    // In a looping clip an event fires once per loop, even when one step spans loops.
    idleClip->AddEvent({0.5f, "Step"});
    animator->Play("Idle");
    // A single step from 0 to 2.25 s passes 0.5 and 1.5 but stops short of 2.5, hence two events.
    animator->Step(2.25f);
    int steps = 0;
    for (auto& [name, at] : sink->seen) {
        // The sink still holds OnAttack from before, so the entries are counted by name.
        steps += name == "Step" ? 1 : 0;
    }
    EXPECT_EQ(steps, 2);
    // An event nobody takes is reported, not fatal.
    attackClip->AddEvent({0.1f, "Unknown"});
    animator->Play("Attack");
    // 0.2 s passes the new event at 0.1 but not OnAttack at 0.25.
    Frames(1, 0.2f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Unknown"));
}

TEST_F(AnimatorTest, ParametersByNameAndHashWithWarningsForMissingOnes) {
    animator->SetFloat("Speed", 2);
    // Set by name and read by hash: both lead to the same parameter.
    EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("Speed")), 2);
    animator->SetBool("Moving", true);
    EXPECT_TRUE(animator->GetBool("Moving"));
    Frames(1, 0.25f);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-5f); // speed parameter doubles
    animator->SetFloat("Nope", 1);
    // Repeated on purpose: a missing parameter is reported the first time and not on every call,
    // so one warning is expected for two calls.
    animator->SetFloat("Nope", 1);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_EQ(Animator::StringToHash("Attack"), AnimatorHash("Attack"));
    // The hash tells upper case from lower case, so parameter and state names have to be spelt
    // exactly.
    EXPECT_NE(AnimatorHash("Attack"), AnimatorHash("attack"));
    // Fixed: stored data depends on it.
    EXPECT_EQ(AnimatorHash(""), static_cast<int>(2166136261u));
    // Time scale 0 holds the animation; unscaled animators keep going.
    Time::SetScale(0);
    const float before = animator->GetCurrentStateInfo(0).normalizedTime;
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, before);
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Frames(1, 0.25f);
    EXPECT_GT(animator->GetCurrentStateInfo(0).normalizedTime, before);
    // The time scale is global and not part of the animator, so it is set back to normal before
    // the test ends.
    Time::SetScale(1);
}

TEST_F(AnimatorTest, OverrideControllerRemapsClipsOfItsBaseOnly) {
    auto* over = runtime.Assets().Create<AnimatorOverrideController>("Override");
    over->SetBaseController(controller);
    auto* heavy = runtime.Assets().Create<AnimationClip>("Heavy");
    heavy->SetLength(1);
    heavy->SetCurve("Arm", ClipProperty::PositionY, AnimationCurve::Constant(0, 1, 9));
    auto* stranger = runtime.Assets().Create<AnimationClip>("Stranger");
    EXPECT_TRUE(over->SetOverride(attackClip, heavy));
    // Refused because the base controller does not use this clip, so there is nothing to replace.
    EXPECT_FALSE(over->SetOverride(stranger, heavy));
    // One entry for each clip of the base, Idle and Attack, although just one of them was given a
    // replacement.
    EXPECT_EQ(over->GetOverrides().size(), 2u);
    animator->SetController(over);
    // The override has no parameters of its own; Attack, Speed and Moving come through from the
    // base.
    EXPECT_EQ(animator->ParameterCount(), 3);
    animator->SetTrigger("Attack");
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(arm->GetTransform().LocalPosition().y, 9);
    // The base controller itself is untouched.
    auto* other = SceneObject::Create("Other");
    SceneObject::Create("Arm", other);
    auto* plain = other->AddComponent<Animator>();
    plain->SetController(controller);
    plain->Play("Attack");
    // No frame runs between Play and this check, so Play itself has to apply the pose. The 5 is
    // from the Attack clip, while the override's Heavy would give 9.
    EXPECT_FLOAT_EQ(other->GetTransform().Find("Arm")->LocalPosition().y, 5);
}

TEST_F(AnimatorTest, ControllersReadFromContent) {
    // Rest is the named default state and has no clip, and Wave refers to its clip by guid, so
    // this also covers references between assets in the same file.
    const bool loaded = runtime.Assets().LoadJson({{"anim.json", nlohmann::json::parse(R"({"assets": [
        {"$type": "Engine.AnimationClip", "guid": "clip-wave", "name": "Wave", "length": 1, "loop": true,
         "curves": [{"path": "", "property": "EulerY", "curve": {"preset": "Linear", "from": [0, 0], "to": [1, 90]}}],
         "events": [{"time": 0.5, "functionName": "Halfway"}]},
        {"$type": "Engine.AnimatorController", "guid": "ctl", "name": "Waver",
         "parameters": [{"name": "Go", "type": "Trigger"}],
         "layers": [{"name": "Base", "defaultState": "Rest", "states": [
            {"name": "Rest", "transitions": [{"destination": "Wave", "duration": 0,
                                              "conditions": [{"mode": "If", "parameter": "Go"}]}],
             "behaviours": [{"$type": "Tests.Recording", "label": "rest"}]},
            {"name": "Wave", "clip": "clip-wave"}]}]}]})")}});
    ASSERT_TRUE(loaded);
    auto* a = SceneObject::Create("Waver")->AddComponent<Animator>();
    a->SetController(runtime.Assets().Find<AnimatorController>("ctl"));
    Frames(1, 0.1f);
    EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Rest"));
    EXPECT_EQ(Count("rest.enter"), 1);
    a->SetTrigger("Go");
    Frames(1, 0.1f);
    Frames(1, 0.25f);
    // The first of the two frames enters Wave at time 0 and the second moves it to 0.25 s; a
    // quarter of the way to 90 degrees is 22.5.
    EXPECT_NEAR(a->GetTransform().LocalEulerAngles().y, 22.5f, 1e-3f);
}

// Pins the numbers behind the enum, so inserting or reordering a bone shows up here.
TEST(HumanBones, IdsTheGameDependsOn) {
    EXPECT_EQ(static_cast<int>(HumanBone::Hips), 0);
    EXPECT_EQ(static_cast<int>(HumanBone::LeftLowerLeg), 3);
    EXPECT_EQ(static_cast<int>(HumanBone::RightLowerLeg), 4);
    EXPECT_EQ(static_cast<int>(HumanBone::LeftFoot), 5);
    EXPECT_EQ(static_cast<int>(HumanBone::RightFoot), 6);
    EXPECT_EQ(static_cast<int>(HumanBone::Head), 10);
    EXPECT_EQ(static_cast<int>(HumanBone::LeftLowerArm), 15);
    EXPECT_EQ(static_cast<int>(HumanBone::RightLowerArm), 16);
    EXPECT_EQ(static_cast<int>(HumanBone::LeftHand), 17);
    EXPECT_EQ(static_cast<int>(HumanBone::RightHand), 18);
    EXPECT_EQ(HumanBoneCount, 55);
    EXPECT_EQ(HumanBoneName(HumanBone::UpperChest), "UpperChest");
    EXPECT_EQ(HumanBoneParent(HumanBone::LeftFoot), HumanBone::LeftLowerLeg);
    // Ids run from 0 to 54, so 55 is the first one outside, and the name lookup has to cope with
    // it.
    EXPECT_EQ(HumanBoneName(static_cast<HumanBone>(55)), "");
}

TEST_F(AnimatorTest, BoneLookupThroughTheAvatar) {
    auto* hips = SceneObject::Create("Hips", object);
    auto* hand = SceneObject::Create("Hand", hips);
    auto* avatar = runtime.Assets().Create<Avatar>("Body");
    avatar->SetBone(HumanBone::Hips, "Hips");
    // The path starts below the animator's object and names each step, so a nested bone needs its
    // parents in it.
    avatar->SetBone(HumanBone::RightHand, "Hips/Hand");
    avatar->SetBone(HumanBone::Head, "Hips/Missing");
    animator->SetAvatar(avatar);
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Hips), &hips->GetTransform());
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::RightHand), &hand->GetTransform());
    // Mapped, but to a path where no object stands. LeftHand below was never mapped at all; both
    // give null.
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Head), nullptr);
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::LeftHand), nullptr);
    EXPECT_TRUE(animator->IsHuman());
    DestroyImmediate(hand);
    // This bone was found a moment ago, so the lookup has to notice that the object is gone and
    // not hand out the earlier pointer.
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::RightHand), nullptr);
}

TEST_F(AnimatorTest, TwoBoneIKPutsTheHandOnItsTargetByWeight) {
    auto* shoulder = SceneObject::Create("Shoulder");
    auto* elbow = SceneObject::Create("Elbow", shoulder);
    auto* hand = SceneObject::Create("Hand", elbow);
    // Two bones of length 1 in a line along x, which puts the hand at (2, 0, 0) before any IK.
    elbow->GetTransform().SetLocalPosition({1, 0, 0});
    hand->GetTransform().SetLocalPosition({1, 0, 0});
    auto* target = SceneObject::Create("Target");
    // About 1.41 from the shoulder, within the arm's full reach of 2, so the hand can get there by
    // bending the elbow.
    target->GetTransform().SetPosition({1, 1, 0});
    auto* rigObject = SceneObject::Create("Rig");
    auto* rig = rigObject->AddComponent<Rig>();
    auto* ik = rigObject->AddComponent<TwoBoneIKConstraint>();
    ik->SetBones(&shoulder->GetTransform(), &elbow->GetTransform(), &hand->GetTransform());
    ik->SetTarget(&target->GetTransform());
    auto* builder = rigObject->AddComponent<RigBuilder>();
    builder->AddRig(rig);
    // At weight 0 the rig must leave the pose alone, so the hand is expected where it started.
    rig->SetWeight(0);
    Frames(1);
    EXPECT_NEAR(glm::length(hand->GetTransform().Position() - Vector3(2, 0, 0)), 0, 1e-4f);
    rig->SetWeight(1);
    Frames(1);
    EXPECT_NEAR(glm::length(hand->GetTransform().Position() - Vector3(1, 1, 0)), 0, 1e-3f);
    // Bone lengths are kept.
    EXPECT_NEAR(glm::length(elbow->GetTransform().Position() - shoulder->GetTransform().Position()), 1,
                1e-4f);
    // Checked besides the hand's position, because a solver could also reach the target by
    // stretching a bone.
    EXPECT_NEAR(glm::length(hand->GetTransform().Position() - elbow->GetTransform().Position()), 1, 1e-4f);
}

} // namespace

namespace {

// A clip binds its bones once and follows the hierarchy when it changes: a bone that appears, is
// replaced or moves away is found again by its path.
TEST_F(AnimatorTest, AKeptClipBindingFollowsTheHierarchyAsItChanges) {
    auto* clip = runtime.Assets().Create<AnimationClip>("Reach");
    clip->SetCurve("Arm/Hand", ClipProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 2));
    SceneObject* root = SceneObject::Create("root");
    // Kept across all the samples below, as the test is about a used binding noticing the changes;
    // a new one for each call would have nothing stale in it.
    ClipBinding binding;
    auto handX = [&](float time) {
        // A fresh map for each sample, so its size tells how many bones this call alone has
        // driven.
        PoseMap pose;
        clip->SamplePose(root->GetTransform(), time, pose, binding);
        return pose;
    };
    EXPECT_TRUE(handX(0.5f).empty()); // no such bone yet

    SceneObject* arm = SceneObject::Create("Arm", root);
    SceneObject* hand = SceneObject::Create("Hand", arm);
    PoseMap pose = handX(0.5f);
    ASSERT_EQ(pose.size(), 1u);
    EXPECT_EQ(pose.begin()->first, &hand->GetTransform());
    // The curve runs from 0 to 2 within a second, so half a second gives 1.
    EXPECT_FLOAT_EQ(pose.begin()->second.position.x, 1);

    // Replaced by another of the same name: the new one is driven.
    Destroy(hand);
    // Lets the destroyed hand go before another of the same name is created, so that the path
    // leads to one object only.
    Frames(1);
    SceneObject* second = SceneObject::Create("Hand", arm);
    pose = handX(1);
    ASSERT_EQ(pose.size(), 1u);
    EXPECT_EQ(pose.begin()->first, &second->GetTransform());
    EXPECT_FLOAT_EQ(pose.begin()->second.position.x, 2);

    // Moved out from under the arm: nothing left at the path.
    second->SetParent(root);
    // The hand is now at "Hand" below the root, and the clip still asks for "Arm/Hand".
    EXPECT_TRUE(handX(1).empty());
}

} // namespace
