/*
 * Checks small components that push configured values elsewhere: an animator state behaviour that
 * writes one parameter, and two adjusters that write platform and input settings. The behaviour is
 * driven by calling its state callbacks directly on a real animator, so no transition has to be
 * played. The adjusters act when their object becomes active, which leaves time to configure them
 * while it is inactive.
 */
#include "ComponentsTestSupport.h"

#include "Engine/Animation/Animator.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Adjusters/FramerateAdjuster.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Adjusters/MultiTouchAdjuster.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Animation/SetParameter.h"

namespace ComponentsTests {
namespace {

using Tavrin::Components::Runtime::SetParameter;
using Context = SetParameter::SetContext;
using PType = Engine::AnimatorParameterType;

class SetParameterTest : public RuntimeTest {
protected:
    // The controller has one parameter of each type the tests use. Parameters and the single state
    // are added before the controller is given to the animator.
    SetParameterTest() {
        auto* controller = runtime.Assets().Create<Engine::AnimatorController>("Door");
        controller->AddParameter({"Speed", PType::Float});
        controller->AddParameter({"Step", PType::Int});
        controller->AddParameter({"Open", PType::Bool});
        controller->AddParameter({"Slam", PType::Trigger});
        Engine::AnimatorState idle;
        idle.name = "Idle";
        controller->AddLayer("Base").states.push_back(idle);
        animator = Engine::SceneObject::Create("Door")->AddComponent<Engine::Animator>();
        animator->SetController(controller);
    }
    enum class Call { Enter, Exit, Move };
    void Run(SetParameter& b, Call call) {
        // A default state info and layer 0 are enough here, since the tests depend on which
        // callback runs and not on the state it reports.
        const Engine::AnimatorStateInfo info;
        switch (call) {
        case Call::Enter:
            b.OnStateEnter(*animator, info, 0);
            break;
        case Call::Exit:
            b.OnStateExit(*animator, info, 0);
            break;
        case Call::Move:
            b.OnStateMove(*animator, info, 0);
            break;
        }
    }
    Engine::Animator* animator = nullptr;
};

TEST_F(SetParameterTest, SetsItsParameterOnlyInTheFlaggedMoments) {
    struct Case {
        Context context;
        Call call;
        bool sets;
    };
    // The contexts are bit flags in a scoped enum, which has no built-in | operator, hence the
    // casts. The combined value must react to Exit but not to Move.
    const auto both = static_cast<Context>(static_cast<int>(Context::OnStateEnter) |
                                           static_cast<int>(Context::OnStateExit));
    const Case cases[] = {
        {Context::OnStateEnter, Call::Enter, true},
        {Context::OnStateEnter, Call::Exit, false},
        {Context::OnStateExit, Call::Exit, true},
        {Context::OnStateMove, Call::Move, true},
        {Context::OnStateMove, Call::Enter, false},
        {both, Call::Exit, true},
        {both, Call::Move, false},
        {Context::None, Call::Enter, false},
    };
    for (const Case& c : cases) {
        // The animator is shared by the cases, so the parameter is cleared first; a true left by
        // the previous case would hide a behaviour that did nothing.
        animator->SetBool("Open", false);
        SetParameter b;
        b.Configure(c.context, PType::Bool, "Open");
        // The arguments are the float, integer and boolean values, then whether a trigger is reset
        // instead of set. The configured type picks which one is used.
        b.SetValues(0, 0, true, false);
        Run(b, c.call);
        EXPECT_EQ(animator->GetBool("Open"), c.sets)
            << static_cast<int>(c.context) << " " << static_cast<int>(c.call);
    }
}

TEST_F(SetParameterTest, EachParameterTypeTakesItsValue) {
    SetParameter speed;
    speed.Configure(Context::OnStateEnter, PType::Float, "Speed");
    speed.SetValues(2.5f, 0, false, false);
    Run(speed, Call::Enter);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);

    SetParameter step;
    step.Configure(Context::OnStateEnter, PType::Int, "Step");
    step.SetValues(0, 7, false, false);
    Run(step, Call::Enter);
    EXPECT_EQ(animator->GetInteger("Step"), 7);

    // No values are given, so this relies on the default for a trigger being to set it.
    SetParameter fire;
    fire.Configure(Context::OnStateEnter, PType::Trigger, "Slam");
    Run(fire, Call::Enter);
    EXPECT_TRUE(animator->IsTriggerSet(Engine::Animator::StringToHash("Slam")));
    // The animator is not stepped in between, so the trigger set above is still pending and this
    // behaviour is what clears it.
    SetParameter reset;
    reset.Configure(Context::OnStateExit, PType::Trigger, "Slam");
    reset.SetValues(0, 0, false, true);
    Run(reset, Call::Exit);
    EXPECT_FALSE(animator->IsTriggerSet(Engine::Animator::StringToHash("Slam")));
}

TEST_F(RuntimeTest, AdjustersApplyTheirSettingsWhenCreated) {
    auto* object = Engine::SceneObject::Create("Settings");
    object->SetActive(false);
    auto* fps = object->AddComponent<Tavrin::Components::Runtime::FramerateAdjuster>();
    fps->targetFramerate = 30;
    auto* touch = object->AddComponent<Tavrin::Components::Runtime::MultiTouchAdjuster>();
    EXPECT_EQ(fps->targetFramerate, 30);
    EXPECT_FALSE(touch->IsEnable());
    // Multi-touch is switched on first because the adjuster's default is off; without this, the
    // final check could pass with nothing applied.
    Input().SetMultiTouchEnabled(true);
    object->SetActive(true);
    EXPECT_EQ(Engine::Platform::TargetFrameRate(), 30);
    EXPECT_FALSE(Input().MultiTouchEnabled());
}

} // namespace
} // namespace ComponentsTests
