/*
 * Drives the UI widgets the way play does, through a resized parent, clicks, pointer presses,
 * property changes and activation, and compares the outcome with a scale, a property, a text, a
 * menu or a list of heard events. The fixture steps the runtime and relies on ModelTest for the
 * model members and the captured log. Where a widget acts on being switched on, its references are
 * wired first, while the object is inactive or the component disabled, and only then is it turned
 * on. Lists of heard events are compared whole, so an extra, missing or swapped event fails the
 * test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Framework/2_Modules/0_MVVM/MVVMTestSupport.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Utils/MVVMEventInvokeButton.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEvent.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"
#include "Game/Scripts/Runtime/UI/Widgets/DelayedOpenMenu.h"
#include "Game/Scripts/Runtime/UI/Widgets/MVVMHoldToggle.h"
#include "Game/Scripts/Runtime/UI/Widgets/MVVMToggle.h"
#include "Game/Scripts/Runtime/UI/Widgets/MVVM_EventInvoker.h"
#include "Game/Scripts/Runtime/UI/Widgets/ScaleByAspectRatio.h"
#include "Game/Scripts/Runtime/UI/Widgets/SetLocalizeValue.h"
#include "Game/Scripts/Runtime/UI/Widgets/WorldGraphMenuSelector.h"
#include "Sdk/Localization/LocalizationParamsManager.h"

using namespace MVVMTests;
using namespace Game::Scripts::Runtime::UI;
using Tavrin::Components::Runtime::Menu;
using Tavrin::Core::Runtime::Audio::AudioEvent;

namespace {

class WidgetsTest : public ModelTest {
protected:
    // Each step advances 0.02 s, so Frames(2) is two engine updates and 0.04 s of game time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.02f);
        }
    }
};

struct ScaleCase {
    AspectRatioMode mode;
    Engine::Vector2 parentSize; // the reference is 100 x 100
    float weight;
    bool invert;
    // A limit of 10 never takes effect in the table, where the largest unlimited result is 2; the
    // rows with 1.2 and 0.5 are the ones that reach it.
    float maxAxisScale;
    float scale;
};

TEST_F(WidgetsTest, AspectRatioScalingFollowsTheParentByModeWeightAndInversionThenClamps) {
    // In the Height and Width rows the parent's height over width goes from 1 to 2, so the full
    // effect is 2. Weight blends from 1 towards it: 0.5 gives 1 + 0.5 * (2 - 1) = 1.5, and 0
    // leaves 1. A weight of 3 still gives 2, not 4, so weights above 1 count as 1. Inversion turns
    // 2 into 1 / 2 = 0.5. Mode None ignores the parent and stays at 1, yet the limit still applies
    // and brings it down to 0.5.
    const ScaleCase cases[] = {
        {AspectRatioMode::Height, {100, 200}, 0.5f, false, 10, 1.5f},
        {AspectRatioMode::Height, {100, 200}, 0.5f, false, 1.2f, 1.2f},
        {AspectRatioMode::Height, {100, 200}, 1.0f, true, 10, 0.5f},
        {AspectRatioMode::Height, {100, 200}, 3.0f, false, 10, 2.0f},
        {AspectRatioMode::Width, {50, 100}, 1.0f, false, 10, 2.0f},
        {AspectRatioMode::Width, {50, 100}, 0.0f, false, 10, 1.0f},
        {AspectRatioMode::None, {50, 300}, 1.0f, false, 10, 1.0f},
        {AspectRatioMode::None, {50, 300}, 1.0f, false, 0.5f, 0.5f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "mode " << static_cast<int>(c.mode) << ", parent " << c.parentSize.x << " x "
                     << c.parentSize.y << ", weight " << c.weight);
        auto* parent = Engine::SceneObject::Create("Parent")->AddComponent<Engine::RectTransform>();
        parent->SetSizeDelta({100, 100});
        auto* mask = Engine::SceneObject::Create("Mask", &parent->Owner())->AddComponent<Engine::RectMask>();
        mask->SetPadding({10, 10, 10, 10});
        auto* scaler =
            Engine::SceneObject::Create("Scaled", &parent->Owner())->AddComponent<ScaleByAspectRatio>();
        scaler->Set(c.mode, parent, c.maxAxisScale, c.weight, c.invert);
        // The references must be taken while the parent is still 100 x 100 and the mask still has
        // its paddings of 10. Taken after the resize, they would already hold the new size and
        // there would be no change to scale by.
        scaler->UpdateRefs();
        parent->SetSizeDelta(c.parentSize);
        scaler->UpdateScale();
        const Engine::Vector3 scale = scaler->GetTransform().LocalScale();
        EXPECT_NEAR(scale.x, c.scale, 1e-5f);
        EXPECT_NEAR(scale.z, c.scale, 1e-5f);
        // In the first row the padding goes from 10 to 10 * 1.5 = 15. The mask is a sibling of the
        // scaled object, so this also shows that the scaler reaches masks under the parent and not
        // just its own object.
        if (c.mode != AspectRatioMode::None && c.maxAxisScale >= 10) { // paddings are not clamped
            EXPECT_NEAR(mask->Padding().x, 10 * c.scale, 1e-4f) << "the paddings scale as the object does";
        }
    }
    // Without a parent to measure, UpdateRefs has to report an error and return rather than crash.
    auto* orphan = Engine::SceneObject::Create("Orphan")->AddComponent<ScaleByAspectRatio>();
    orphan->UpdateRefs();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no parent"));
}

TEST_F(WidgetsTest, AToggleClickedTwiceReturnsToItsFirstStateSoundingEnableThenDisable) {
    auto* state = Member<BoolProperty>(Model("Settings"), "Sound", "g-sound");
    auto* on = runtime.Assets().Create<AudioEvent>("On");
    auto* off = runtime.Assets().Create<AudioEvent>("Off");
    std::vector<std::string> heard;
    on->Invoked().Subscribe(this, [&] { heard.push_back("on"); });
    off->Invoked().Subscribe(this, [&] { heard.push_back("off"); });
    auto* o = Engine::SceneObject::Create("Toggle");
    // Kept inactive until the state and both sounds are set, so that the toggle does not wake up
    // with empty references.
    o->SetActive(false);
    auto* toggle = o->AddComponent<MVVMToggle>();
    toggle->State().SetReference(state);
    toggle->EnableSound().Enabled = true;
    toggle->EnableSound().Value.SetReference(on);
    toggle->DisableSound().Enabled = true;
    toggle->DisableSound().Value.SetReference(off);
    o->SetActive(true);
    auto* button = o->GetComponent<Engine::Button>();
    // The test adds no button itself; it has to come with the toggle. The assert stops here
    // because the clicks below dereference the pointer.
    ASSERT_NE(button, nullptr);
    button->Click();
    EXPECT_TRUE(state->Value());
    button->Click();
    EXPECT_FALSE(state->Value());
    // Exactly one sound per click. A sound played on activation would show up as an extra entry at
    // the front.
    EXPECT_EQ(heard, (std::vector<std::string>{"on", "off"}));
}

TEST_F(WidgetsTest, TheEventInvokerRaisesItsEventsInOrderAsTheEventButtonDoes) {
    DataModel* model = Model("Events");
    auto* first = Member<VoidEvent>(model, "First", "g-first");
    auto* second = Member<VoidEvent>(model, "Second", "g-second");
    std::vector<std::string> heard;
    first->Invoked().Subscribe(this, [&] { heard.push_back("first"); });
    second->Invoked().Subscribe(this, [&] { heard.push_back("second"); });
    // Wraps a model event in a reference of the kind both widgets keep in their lists.
    auto refTo = [](VoidEvent* e) {
        Event<> r;
        r.SetReference(e);
        return r;
    };
    auto* invoker = Engine::SceneObject::Create("Invoker")->AddComponent<MVVM_EventInvoker>();
    // Listed in the reverse of their creation order, so that the list order alone can explain the
    // result.
    invoker->Events() = {refTo(second), refTo(first)};
    invoker->Invoke();
    auto* button =
        Engine::SceneObject::Create("Button")->AddComponent<Tavrin::MVVM::Runtime::MVVMEventInvokeButton>();
    button->Events() = {refTo(second), refTo(first)};
    button->Owner().GetComponent<Engine::Button>()->Click();
    // The first pair comes from Invoke and the second from the button's click.
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first", "second", "first"}));
}

TEST_F(WidgetsTest, HoldTogglesLocalisedValuesAndDelayedMenusFollowTheirInputs) {
    DataModel* model = Model("Ui");
    auto* held = Member<BoolProperty>(model, "Held", "g-held");
    auto* coins = Member<IntProperty>(model, "Coins", "g-coins");

    auto* hold = Engine::SceneObject::Create("Hold")->AddComponent<MVVMHoldToggle>();
    MVVMHoldToggle::HoldState entry;
    entry._property.SetReference(held);
    // The target is the value written while the pointer is down; release writes the opposite, here
    // false.
    entry._target = true;
    hold->Properties().push_back(entry);
    Engine::PointerEventData data;
    hold->OnPointer(Engine::PointerEventType::Down, data);
    EXPECT_TRUE(held->Value());
    hold->OnPointer(Engine::PointerEventType::Up, data);
    EXPECT_FALSE(held->Value());
    // Pressed again so that the property is true before the disable; otherwise the final false
    // would prove nothing.
    hold->OnPointer(Engine::PointerEventType::Down, data);
    hold->SetEnabled(false);
    EXPECT_FALSE(held->Value()) << "a disable lets go";

    auto* label = Engine::SceneObject::Create("Label");
    auto* text = label->AddComponent<Engine::Text>();
    auto* params = label->AddComponent<Sdk::Localization::LocalizationParamsManager>();
    params->SetTemplate("{[COINS]} coins");
    auto* setter = label->AddComponent<SetLocalizeValue>();
    // Disabled while it is wired and while coins becomes 12, so the first text must come from
    // enabling, which has to pick up the current value and not wait for a change.
    setter->SetEnabled(false);
    setter->Set(params, "COINS");
    setter->ParamValue().SetReference(coins);
    coins->SetValue(12);
    setter->SetEnabled(true);
    EXPECT_EQ(text->GetText(), "12 coins");
    // A change while enabled must go through at once, minus sign included, with no frame stepped
    // in between.
    coins->SetValue(-3);
    EXPECT_EQ(params->GetParameterValue("COINS"), "-3");
    EXPECT_EQ(text->GetText(), "-3 coins");

    auto* menuObject = Engine::SceneObject::Create("Shop");
    auto* menu = menuObject->AddComponent<Menu>();
    auto* delayed = menuObject->AddComponent<DelayedOpenMenu>();
    // Starts from a closed menu, so that an open one later can only be the work of DelayedOpen.
    menu->Close();
    delayed->DelayedOpen();
    EXPECT_FALSE(menu->IsOpen());
    Frames(2);
    EXPECT_TRUE(menu->IsOpen()) << "a frame later";
}

TEST_F(WidgetsTest, AMenuChosenByWorldGraphOpensTheDefaultWhenNoEntryMatches) {
    auto* fallback = Engine::SceneObject::Create("Default")->AddComponent<Menu>();
    fallback->Close();
    auto* selectorObject = Engine::SceneObject::Create("Selector");
    // The selector makes its choice on activation, so the default and the entries have to be in
    // place before that.
    selectorObject->SetActive(false);
    selectorObject->AddComponent<Menu>();
    auto* selector = selectorObject->AddComponent<WorldGraphMenuSelector>();
    selector->SetDefault(fallback);
    // An entry with nothing filled in must neither match nor stop the search from reaching the
    // default.
    selector->Entries().push_back({});
    selectorObject->SetActive(true);
    EXPECT_TRUE(fallback->IsOpen());
}

} // namespace
