/*
 * Drives sliders, toggles, images and the immediate-mode gui through a running runtime. Pointer
 * input is handed to the input system first and takes effect in the next runtime.Step, so checks
 * on pointer results follow a step. Setters and direct clicks are checked at once, with no step
 * between.
 */
#include "Engine/Input/InputSystem.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/Gui.h"
#include "Engine/UI/Selectable.h"
#include "UITestSupport.h"

using namespace Engine;

namespace {

class WidgetTest : public EngineTests::UITest {
protected:
    InputSystem& input = runtime.System<InputSystem>();
};

TEST_F(WidgetTest, SliderClampsMovesFillAndFollowsThePointer) {
    // The track covers x 200 to 400 and y 90 to 110; the fill and pointer numbers below follow
    // from this.
    auto* sliderRect = Rect(canvasObject, "Slider", {0, 0}, {0, 0}, {300, 100}, {200, 20});
    sliderRect->Owner().AddComponent<Image>();
    auto* slider = sliderRect->Owner().AddComponent<Slider>();
    auto* fill = Rect(&sliderRect->Owner(), "Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0});
    slider->SetFillRect(fill);
    slider->SetMinValue(10);
    slider->SetMaxValue(20);
    std::vector<float> seen;
    slider->onValueChanged.Connect([&](float v) { seen.push_back(v); });
    slider->SetValue(15);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    // 15 lies halfway between 10 and 20, so the fill takes 100 of the 200 units.
    EXPECT_EQ(fill->WorldRect(), (Engine::Rect{200, 90, 100, 20}));
    slider->SetValue(99);
    EXPECT_FLOAT_EQ(slider->Value(), 20);
    slider->SetValueWithoutNotify(12);
    // Listeners get the clamped value, so 99 arrives as 20, and the silent change to 12 is absent.
    EXPECT_EQ(seen, (std::vector<float>{15, 20}));
    slider->SetWholeNumbers(true);
    slider->SetValue(13.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 14);
    // Pressing at three quarters of the track.
    input.PressPointer({350, 100});
    runtime.Step(0.02f);
    // x = 350 is 150 / 200 = 0.75 of the track, which gives 10 + 7.5 = 17.5, and whole numbers
    // make it 18.
    EXPECT_FLOAT_EQ(slider->Value(), 18);
    input.MovePointer({250, 100});
    runtime.Step(0.02f);
    // x = 250 gives 12.5, which becomes 13: a half goes up, not to the even number.
    EXPECT_FLOAT_EQ(slider->Value(), 13);
    input.ReleasePointer({250, 100});
    slider->SetDirection(SliderDirection::RightToLeft);
    slider->SetValue(20);
    EXPECT_EQ(fill->WorldRect(), (Engine::Rect{200, 90, 200, 20}));
}

TEST_F(WidgetTest, TogglesInAGroupKeepOneOn) {
    auto* groupObject = Rect(canvasObject, "Group", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* group = groupObject->Owner().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The centres are 100, 250 and 400 with 50 units between neighbours, so the click at x =
        // 250 can only hit the second toggle.
        auto* r = Rect(&groupObject->Owner(), "t", {0, 0}, {0, 0}, {100.0f + 150 * i, 100}, {100, 100});
        auto* check = r->Owner().AddComponent<Image>();
        auto* t = r->Owner().AddComponent<Toggle>();
        t->SetCheckmark(check);
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        toggles.push_back(t);
    }
    EXPECT_TRUE(toggles[0]->IsOn());
    input.Click({250, 100});
    runtime.Step(0.02f);
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(toggles[0]->Checkmark()->VisibleColor().a, 0);
    // Without switch-off the last one on stays on.
    EXPECT_TRUE(toggles[1]->Click());
    EXPECT_TRUE(toggles[1]->IsOn());
    group->SetAllowSwitchOff(true);
    // With switch-off allowed, the same click that was undone above now leaves the group with
    // nothing on.
    toggles[1]->Click();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, ImageFillAmountAspectAndVisibleColourUnderGroups) {
    auto* r = Rect(canvasObject, "Img", {0, 0}, {0, 0}, {100, 100}, {200, 100});
    auto* image = r->Owner().AddComponent<Image>();
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->FillAmount(), 1);
    image->SetFillAmount(-1);
    EXPECT_EQ(image->FillAmount(), 0);
    auto* tex = runtime.Assets().Create<Texture2D>("tex");
    tex->SetSize(64, 128);
    image->SetSprite(Sprite::Create(tex, {0, 0, 0, 0}));
    image->SetPreserveAspect(true);
    // A 64 x 128 picture is half as wide as high, so in a 200 x 100 rectangle it is drawn 50 x
    // 100, centred on the pivot at the local origin.
    EXPECT_EQ(image->DrawnRect(), (Engine::Rect{-25, -50, 50, 100}));
    image->SetColor({1, 1, 1, 0.5f});
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    // The group's alpha multiplies the image's own: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(image->VisibleColor().a, 0.25f);
    image->SetEnabled(false);
    EXPECT_EQ(image->VisibleColor().a, 0);
}

class GuiDrawer : public Component {
public:
    int clicks = 0;
    void OnDrawGui() override {
        Gui::Label({10, 10, 100, 20}, "Level 3");
        // The button call both draws and reports, returning true in the draw that handles its
        // click, so the count is raised inside the draw itself.
        if (Gui::Button({10, 40, 100, 30}, "Restart")) {
            ++clicks;
        }
        Gui::BeginArea({200, 0, 200, 400});
        Gui::LayoutLabel("a");
        if (Gui::LayoutButton("Next")) {
            ++clicks;
        }
        Gui::EndArea();
    }
};
ENGINE_REFLECT(GuiDrawer) {
    type.Name("Tests.GuiDrawer").Base<Component>();
}

TEST_F(WidgetTest, ImmediateModeGuiRecordsElementsAndButtonsClick) {
    auto* drawer = SceneObject::Create("Gui")->AddComponent<GuiDrawer>();
    runtime.Step(0.02f);
    auto& gui = runtime.System<GuiSystem>();
    ASSERT_EQ(gui.LastFrame().size(), 4u);
    EXPECT_EQ(gui.LastFrame()[0].kind, GuiElementKind::Label);
    EXPECT_EQ(gui.LastFrame()[0].text, "Level 3");
    // Index 3 is the Next button, the second item laid out in the area: it starts 24 below the
    // area's top and takes its full width of 200.
    EXPECT_EQ(gui.LastFrame()[3].rect, (Engine::Rect{200, 24, 200, 22}));
    // A pointer click at screen (50, 2000 - 55) is gui point (50, 55).
    input.Click({50, 1945});
    runtime.Step(0.02f);
    EXPECT_EQ(drawer->clicks, 1);
    // The click is only accepted here; the drawer sees it in the next step, and the step after
    // that shows it is used up once.
    EXPECT_TRUE(gui.ClickButton("Next"));
    runtime.Step(0.02f);
    EXPECT_EQ(drawer->clicks, 2);
    runtime.Step(0.02f);
    EXPECT_EQ(drawer->clicks, 2);
    EXPECT_FALSE(gui.ClickButton("Missing"));
}

} // namespace
