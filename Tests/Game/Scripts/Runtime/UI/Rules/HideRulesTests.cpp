/*
 * Tests rules that show or hide parts of the UI from model values. Simple rules compare one value
 * and drive a canvas group or objects directly. A constructor combines the hide states of several
 * elements through a modifier and passes the result to its processors, but only when it differs
 * from the one last applied. The fixture supplies model members and builds constructors that stay
 * inactive until Start, so the first evaluation sees all elements and processors. A last rule
 * exposes a constructor's result as a pass condition.
 */
#include <gtest/gtest.h>

#include "Engine/Content/Prefab.h"
#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/2_Modules/0_MVVM/MVVMTestSupport.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfBoolValue.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfConstructor.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfElements.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfProcessors.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfValue.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfValueRef.h"

using namespace MVVMTests;
using namespace Game::Scripts::Runtime::UI;
using Tavrin::Components::Runtime::Menu;

namespace {

// T is the value type and is given by the caller, while M is deduced from the member:
// RefTo<int>(number) gives a Property<int> that refers to an IntProperty. Later changes to the
// member therefore reach the rule holding the reference.
template <typename T, typename M>
Property<T> RefTo(M* member) {
    Property<T> p;
    p.SetReference(member);
    return p;
}

// Records what the constructor asked of it.
class RecordingProcessor final : public HideIfConstructor::Processor {
public:
    // The value arrives with the processor's inversion already applied, since nothing here reads
    // _invert. Recorders in one test write to the same vector, so its order is the order of the
    // calls.
    void OnHideProcess(bool isHide) override { calls->push_back(isHide); }
    std::vector<bool>* calls = nullptr;
};

class HideRulesTest : public ModelTest {
protected:
    HideRulesTest() {
        model = Model("Ui");
        number = Member<IntProperty>(model, "Number", "g-number");
        flag = Member<BoolProperty>(model, "Flag", "g-flag");
        limit = Member<IntProperty>(model, "Limit", "g-limit");
    }

    // Elements whose hide states are the given ones, through bool values.
    std::vector<BoolProperty*> Elements(HideIfConstructor& c, const std::vector<bool>& states) {
        std::vector<BoolProperty*> values;
        for (std::size_t i = 0; i < states.size(); ++i) {
            auto* value = Member<BoolProperty>(model, "E" + std::to_string(i), "g-e" + std::to_string(i));
            value->SetValue(states[i]);
            auto element = std::make_unique<HideIfConstructor::HideIfBool>();
            element->_value = RefTo<bool>(value);
            c.Elements().push_back(std::move(element));
            values.push_back(value);
        }
        return values;
    }
    // The constructor takes ownership of the processor. Moving the unique_ptr does not move the
    // object, so the returned reference stays valid while the constructor keeps it.
    RecordingProcessor& Recorder(HideIfConstructor& c, bool invert = false) {
        auto p = std::make_unique<RecordingProcessor>();
        p->calls = &calls;
        p->_invert = invert;
        RecordingProcessor& ref = *p;
        c.Processors().push_back(std::move(p));
        return ref;
    }
    // Not enabled yet: Start() enables it once it is put together.
    HideIfConstructor& Constructor(ProcessorModifier modifier) {
        auto* object = Engine::SceneObject::Create("Rule");
        // Deactivated before the component is added, so the rule is not enabled while it has no
        // elements or processors.
        object->SetActive(false);
        auto* c = object->AddComponent<HideIfConstructor>();
        c->SetModifier(modifier);
        return *c;
    }
    static void Start(HideIfConstructor& c) { c.Owner().SetActive(true); }

    DataModel* model;
    IntProperty* number;
    BoolProperty* flag;
    IntProperty* limit;
    std::vector<bool> calls;
};

// One comparison and the look expected from it. A target is hidden when the comparison's outcome
// differs from invert: 2 <= 3 is true, so it hides without invert and shows with it.
struct SimpleCase {
    CompareOperation operation;
    int value;
    int target;
    bool invert;
    bool visible;
};

TEST_F(HideRulesTest, SimpleRulesShowTheirTargetsByOperationValueTargetAndInvert) {
    const SimpleCase cases[] = {
        {CompareOperation::LowerEquals, 2, 3, false, false},
        {CompareOperation::LowerEquals, 3, 3, false, false},
        {CompareOperation::LowerEquals, 4, 3, false, true},
        {CompareOperation::LowerEquals, 2, 3, true, true},
        {CompareOperation::LowerEquals, 4, 3, true, false},
        {CompareOperation::Higher, 4, 3, false, false},
        {CompareOperation::Higher, 3, 3, false, true},
        {CompareOperation::Lower, 2, 3, false, false},
        {CompareOperation::Lower, 3, 3, false, true},
        {CompareOperation::Equals, 3, 3, false, false},
        {CompareOperation::Equals, 4, 3, false, true},
        {CompareOperation::HigherEquals, 3, 3, false, false},
        {CompareOperation::HigherEquals, 2, 3, false, true},
        {static_cast<CompareOperation>(7), 3, 3, false, true},
        {static_cast<CompareOperation>(-1), 3, 3, true, false},
    };
    // Each case makes new objects, so the rules left over from earlier cases still react to the
    // shared number but act on their own targets.
    for (const SimpleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "operation " << static_cast<int>(c.operation) << ", value "
                                          << c.value << ", target " << c.target << ", invert " << c.invert);
        number->SetValue(c.value);
        auto* holder = Engine::SceneObject::Create("Holder");
        auto* group = holder->AddComponent<Engine::CanvasGroup>();
        auto* target = Engine::SceneObject::Create("Target");
        auto* byGroup = holder->AddComponent<HideIfValue>();
        // The holder is active, so an added rule is enabled at once. It is switched off while
        // being configured, and enabling it again applies the finished settings.
        byGroup->SetEnabled(false);
        byGroup->Set(c.operation, c.target, c.invert);
        byGroup->Value() = RefTo<int>(number);
        // No mode is set on this rule, so it acts on the canvas group by default, changing both
        // its alpha and whether it is interactable.
        byGroup->SetCanvasGroup(group);
        byGroup->SetEnabled(true);
        auto* byObject = holder->AddComponent<HideIfValue>();
        byObject->SetEnabled(false);
        byObject->Set(c.operation, c.target, c.invert);
        byObject->SetMode(HideMode::SetActive);
        byObject->Value() = RefTo<int>(number);
        byObject->SetTargetObject(target);
        byObject->SetEnabled(true);
        EXPECT_EQ(group->Alpha(), c.visible ? 1.0f : 0.0f);
        EXPECT_EQ(group->Interactable(), c.visible);
        EXPECT_EQ(target->ActiveSelf(), c.visible);

        // The bool rule with the comparison's outcome as its value gives the same look.
        flag->SetValue(Compare(c.operation, c.value, c.target));
        auto* other = Engine::SceneObject::Create("Other");
        auto* boolRule = holder->AddComponent<HideIfBoolValue>();
        boolRule->SetEnabled(false);
        boolRule->SetInvert(c.invert);
        boolRule->SetMode(HideMode::SetActive);
        boolRule->Value() = RefTo<bool>(flag);
        boolRule->SetTargetObjects({target, other});
        // Puts the target in the opposite state first. Without this the check could pass on what
        // the value rule above had already done.
        target->SetActive(!c.visible);
        boolRule->SetEnabled(true);
        EXPECT_EQ(target->ActiveSelf(), c.visible);
        EXPECT_EQ(other->ActiveSelf(), c.visible);
    }
}

TEST_F(HideRulesTest, ASimpleRuleFollowsItsValueWhileEnabledAndKeepsItsLastLookWhenDisabled) {
    number->SetValue(5);
    auto* holder = Engine::SceneObject::Create("Holder");
    auto* group = holder->AddComponent<Engine::CanvasGroup>();
    auto* rule = holder->AddComponent<HideIfValue>();
    rule->SetEnabled(false);
    rule->Set(CompareOperation::LowerEquals, 3, false);
    rule->Value() = RefTo<int>(number);
    rule->SetCanvasGroup(group);
    // 5 <= 3 is false, so the group is visible; setting 3 makes it true and hides the group.
    rule->SetEnabled(true);
    EXPECT_EQ(group->Alpha(), 1.0f);
    number->SetValue(3);
    EXPECT_EQ(group->Alpha(), 0.0f);
    rule->SetEnabled(false);
    // The 9 goes unheard while the rule is disabled and the group stays hidden. Enabling evaluates
    // the value afresh, and 9 <= 3 being false brings the group back.
    number->SetValue(9);
    EXPECT_EQ(group->Alpha(), 0.0f);
    rule->SetEnabled(true);
    EXPECT_EQ(group->Alpha(), 1.0f);
}

// The element states, the modifier that joins them and the expected result.
struct ConstructorCase {
    ProcessorModifier modifier;
    std::vector<bool> states;
    bool hide;
};

TEST_F(HideRulesTest, TheConstructorAddsElementStatesUpByItsModifierAndCallsEachProcessorWithItsInversion) {
    using M = ProcessorModifier;
    // All over no elements is true and Any is false. Nothing is the exact opposite of All and not
    // of Any: it hides as soon as one element is false, so {true, false} hides and {true, true}
    // does not.
    const ConstructorCase cases[] = {
        {M::All, {}, true},
        {M::All, {true}, true},
        {M::All, {true, false}, false},
        {M::All, {true, true}, true},
        {M::Any, {}, false},
        {M::Any, {false, true}, true},
        {M::Any, {false, false}, false},
        {M::Nothing, {}, false},
        {M::Nothing, {true, false}, true},
        {M::Nothing, {true, true}, false},
        {M::Nothing, {false, false}, true},
    };
    for (const ConstructorCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "modifier " << static_cast<int>(c.modifier) << ", "
                                          << c.states.size() << " elements");
        // The vector belongs to the fixture and would still hold the calls of the case before.
        calls.clear();
        HideIfConstructor& rule = Constructor(c.modifier);
        Elements(rule, c.states);
        Recorder(rule);
        // The second recorder is inverted, so a result of true must be recorded as true and then
        // false.
        Recorder(rule, true);
        std::vector<bool> raised;
        // Subscribed before Start, because the first evaluation already raises the event.
        // Listeners and LastHide get the plain result, without a processor's inversion.
        rule.onUpdateHideState.Subscribe(this, [&](bool hide) { raised.push_back(hide); });
        Start(rule);
        EXPECT_EQ(rule.IsHide(), c.hide);
        EXPECT_EQ(calls, (std::vector<bool>{c.hide, !c.hide}));
        EXPECT_EQ(raised, std::vector<bool>{c.hide});
        EXPECT_EQ(rule.LastHide, c.hide);
        // The lambda refers to a vector local to this pass of the loop, while the rule lives on,
        // so the listener has to be removed before the vector goes.
        rule.onUpdateHideState.Unsubscribe(this);
    }
}

TEST_F(HideRulesTest, AnUnchangedResultAppliesNothingAgainAndSurvivesADisable) {
    HideIfConstructor& rule = Constructor(ProcessorModifier::Any);
    std::vector<BoolProperty*> values = Elements(rule, {true, false});
    Recorder(rule);
    int raised = 0;
    rule.onUpdateHideState.Subscribe(this, [&](bool) { ++raised; });
    Start(rule);
    ASSERT_EQ(calls, std::vector<bool>{true});
    // With Any, one true element was already enough, so a second one leaves the result at true.
    values[1]->SetValue(true);
    EXPECT_EQ(calls.size(), 1u) << "still hidden: no processor call";
    EXPECT_EQ(raised, 1);
    rule.SetEnabled(false);
    values[0]->SetValue(false);
    values[1]->SetValue(false);
    EXPECT_EQ(calls.size(), 1u) << "a disabled constructor listens to nothing";
    // Brings the combined result back to true, the one applied before the disable. Enabling then
    // finds no difference and calls no processor.
    values[1]->SetValue(true);
    rule.SetEnabled(true);
    EXPECT_EQ(calls.size(), 1u) << "re-enabled on the result it last applied";
    // Now both elements are false, so the result changes for the first time since Start and is
    // applied once.
    values[1]->SetValue(false);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(raised, 2);
    rule.onUpdateHideState.Unsubscribe(this);
}

TEST_F(HideRulesTest, AModifierOutsideTheThreeIsASwitchError) {
    HideIfConstructor& rule = Constructor(static_cast<ProcessorModifier>(3));
    // The rule is never started, so the error comes from this direct call. The modifier is checked
    // even when there are no elements.
    EXPECT_THROW(rule.IsHide(), Engine::InvalidOperationError);
}

TEST_F(HideRulesTest, AValueElementFollowsATargetInPropertyModeAndLetsGoOfBothOnUnsubscribe) {
    HideIfConstructor& rule = Constructor(ProcessorModifier::All);
    auto element = std::make_unique<HideIfConstructor::HideIfValue>();
    element->_operation = CompareOperation::Higher;
    element->_value = RefTo<int>(number);
    // Giving the target a reference makes it follow the limit property instead of holding a
    // constant, so the element has two values to listen to.
    element->_targetValue.TypedProperty().SetReference(limit);
    rule.Elements().push_back(std::move(element));
    Recorder(rule);
    number->SetValue(5);
    limit->SetValue(10);
    // 5 > 10 is false at the start. Lowering the limit to 2 makes 5 > 2 true, although the value
    // itself has not changed.
    Start(rule);
    EXPECT_EQ(calls, std::vector<bool>{false});
    limit->SetValue(2);
    EXPECT_EQ(calls, (std::vector<bool>{false, true})) << "the target's change is heard";
    rule.SetEnabled(false);
    // 5 > 20 would be false and differ from the last result, so a listener left on the target
    // would have added a third call.
    limit->SetValue(20);
    number->SetValue(30);
    EXPECT_EQ(calls.size(), 2u) << "both listeners went with the disable";
}

// A two-rule constructor authored as content drives a menu, a canvas group and an object.
TEST_F(HideRulesTest, AConstructorFromContentDrivesAMenuACanvasGroupAndAnObjectOnlyWhenItsResultChanges) {
    // The elements name the properties by guid, and the processors name the menu, group and object
    // by ids inside the same prefab. The bool element is inverted, so it hides while "Open" is
    // false; the value element hides while "Coins" is below the constant 10. With Any, either of
    // them is enough.
    const nlohmann::json file = nlohmann::json::parse(R"({"assets": [
      {"$type": "Tavrin.MVVM.Runtime.DataModel", "guid": "t-model", "name": "T",
       "_guid": {"_guid": "0b6f0e1a-0000-4000-8000-000000000001", "_userDefinedId": "NO_ID", "_usingUserDefinedId": false},
       "_members": [{"$asset": "t-open"}, {"$asset": "t-coins"}]},
      {"$type": "Tavrin.MVVM.Runtime.Members.BoolProperty", "guid": "t-open", "name": "Open",
       "_guid": {"_guid": "0b6f0e1a-0000-4000-8000-000000000002", "_userDefinedId": "NO_ID", "_usingUserDefinedId": false},
       "_model": {"$asset": "t-model"}, "_saveState": false, "_value": false, "_defaultValue": false},
      {"$type": "Tavrin.MVVM.Runtime.Members.IntProperty", "guid": "t-coins", "name": "Coins",
       "_guid": {"_guid": "0b6f0e1a-0000-4000-8000-000000000003", "_userDefinedId": "NO_ID", "_usingUserDefinedId": false},
       "_model": {"$asset": "t-model"}, "_saveState": false, "_value": 0, "_defaultValue": 0},
      {"$type": "Engine.Prefab", "guid": "t-screen", "name": "Screen", "root": {
        "name": "Screen",
        "components": [
          {"$type": "Game.Scripts.Runtime.UI.HideIfConstructor", "_processorModifier": "Any",
           "_elements": [
             {"$type": "Game.Scripts.Runtime.UI.HideIfConstructor.HideIfBool", "_value": "t-open", "_invert": true},
             {"$type": "Game.Scripts.Runtime.UI.HideIfConstructor.HideIfValue", "_operation": "Lower",
              "_targetValue": 10, "_value": "t-coins"}],
           "_processors": [
             {"$type": "Game.Scripts.Runtime.UI.HideIfConstructor.MenuProcessor", "_menu": "t-menu"},
             {"$type": "Game.Scripts.Runtime.UI.HideIfConstructor.CanvasGroupProcessor", "_canvasGroup": "t-group",
              "_invert": true},
             {"$type": "Game.Scripts.Runtime.UI.HideIfConstructor.SceneObjectProcessor", "_target": "t-object"}]}],
        "children": [
          {"name": "Menu", "active": false, "components": [{"$type": "Tavrin.Components.Runtime.Menu", "id": "t-menu"}]},
          {"name": "Panel", "components": [{"$type": "Engine.CanvasGroup", "id": "t-group"}]},
          {"name": "Object", "id": "t-object"}]}}]})");
    ASSERT_TRUE(runtime.Assets().LoadJson({{"rule.json", file}}))
        << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    // These are the same property assets that the prefab's rule refers to, so setting them below
    // drives the instantiated screen.
    auto* open = runtime.Assets().Find<BoolProperty>("t-open");
    auto* coins = runtime.Assets().Find<IntProperty>("t-coins");
    Engine::SceneObject* screen = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("t-screen"));
    auto* rule = screen->GetComponent<HideIfConstructor>();
    auto* menu = screen->FindChild("Menu")->GetComponent<Menu>();
    auto* group = screen->FindChild("Panel")->GetComponent<Engine::CanvasGroup>();
    Engine::SceneObject* object = screen->FindChild("Object");
    ASSERT_EQ(rule->Elements().size(), 2u);
    ASSERT_EQ(rule->Processors().size(), 3u);

    // Closed and poor: hidden; the inverted group shows.
    EXPECT_EQ(rule->LastHide, true);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(object->ActiveSelf());

    // 20 is not below 10, so the coin element stops hiding, but the bool element still does. Only
    // opening the flag as well makes both false and shows the screen.
    coins->SetValue(20);
    EXPECT_EQ(rule->LastHide, true) << "the closed flag still hides";
    open->SetValue(true);
    EXPECT_EQ(rule->LastHide, false);
    EXPECT_TRUE(menu->IsOpen());
    // The group's processor is inverted, so it disappears when the menu and the object appear.
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_TRUE(object->ActiveSelf());

    // A change that leaves the result shown applies nothing: what was changed by hand stays.
    object->SetActive(false);
    menu->Close();
    coins->SetValue(30);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(menu->IsOpen());
    // 5 is below 10, so the coin element hides again even though the flag is still open.
    coins->SetValue(5);
    EXPECT_EQ(rule->LastHide, true);
}

TEST_F(HideRulesTest, TheTutorialRuleFollowsTheConstructorsResultWithItsInversion) {
    HideIfConstructor& rule = Constructor(ProcessorModifier::All);
    std::vector<BoolProperty*> values = Elements(rule, {false});
    Start(rule);
    Rules::HideIfValueRef ref;
    ref._component.Reset(&rule);
    ref._invert = true;
    std::vector<bool> sent;
    ref.onUpdateState.Subscribe(this, [&](bool s) { sent.push_back(s); });
    // The only element is false, so the constructor does not hide, and the inversion turns that
    // into a pass. Pass gives an answer before Track has been called.
    EXPECT_TRUE(ref.Pass());
    ref.Track();
    values[0]->SetValue(true);
    EXPECT_FALSE(ref.Pass());
    // The state sent is the inverted one and matches Pass. The single entry also shows that Track
    // sends nothing by itself and reports only later changes.
    EXPECT_EQ(sent, std::vector<bool>{false});
    // After this the constructor's result changes once more, but nothing is added to the list.
    ref.Untrack();
    values[0]->SetValue(false);
    EXPECT_EQ(sent.size(), 1u);
}

} // namespace
