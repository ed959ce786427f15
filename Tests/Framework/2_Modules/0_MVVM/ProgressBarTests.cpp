/*
 * Tests a progress bar component that maps a value to a fill between 0 and 1 and shows it on an
 * image or a slider, at once or by animation. The fixture assembles the object inactive and binds
 * value and maximum to model properties. Each test then adjusts mode, timing or slider and
 * activates it. From there the bar is driven either by writing to the model or directly through
 * SetProgress.
 */
#include "MVVMTestSupport.h"

#include <cmath>
#include <limits>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/ProgressBar/ProgressBarApplicator.h"

using namespace MVVMTests;

namespace {

class ProgressBarTest : public ModelTest {
protected:
    ProgressBarTest() {
        model = Model("Hud");
        value = Member<FloatProperty>(model, "Value", "g-value");
        max = Member<FloatProperty>(model, "Max", "g-max");
        max->SetValue(10);
        root = Engine::SceneObject::Create("bar");
        // Stays inactive so that the bar is not enabled before a test has finished its settings.
        root->SetActive(false);
        image = root->AddComponent<Engine::Image>();
        bar = root->AddComponent<ProgressBarApplicator>();
        bar->_mode = ProgressBarApplicator::Mode::ImageFill;
        bar->_image.Reset(image);
        bar->_value.SetReference(value);
        // A provider built without a value works in property mode, so the maximum can be bound to
        // a model member.
        bar->_maxValue = ValueProvider<float>();
        bar->_maxValue.TypedProperty().SetReference(max);
    }
    // At scale 0 scaled time stands still during the step, so any movement must come from real
    // time. The scale is shared state and is put back right after.
    void Real(float seconds) {
        Engine::Time::SetScale(0); // the default settings animate in real time
        runtime.Step(seconds);
        Engine::Time::SetScale(1);
    }
    DataModel* model;
    FloatProperty* value;
    FloatProperty* max;
    Engine::SceneObject* root;
    Engine::Image* image;
    ProgressBarApplicator* bar;
};

TEST_F(ProgressBarTest, TargetsFollowTheValueBetweenMinAndMax) {
    struct Row {
        float value, max;
        float expected;
    };
    // The last row has min equal to max (both 0).
    const Row rows[] = {{5, 10, 0.5f}, {-1, 10, 0}, {20, 10, 1}, {3, 0, 0}};
    // Without a smoothing time a write shows immediately, so the fill can be read with no step in
    // between.
    bar->_lerpSettings.smoothTime = 0;
    root->SetActive(true);
    for (const auto& r : rows) {
        max->SetValue(r.max);
        value->SetValue(r.value);
        EXPECT_FLOAT_EQ(image->FillAmount(), r.expected) << r.value << " of " << r.max;
    }
}

TEST_F(ProgressBarTest, EnablingShowsAtOnceThenChangesAnimateInRealTime) {
    value->SetValue(10);
    root->SetActive(true);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1) << "no animation when enabled";
    value->SetValue(0);
    // On its way from 1 to 0 the bar is at 0.5 after 0.25 seconds and at 0 after 0.5. The third
    // step checks that it does not run past its target.
    Real(0.25f);
    EXPECT_NEAR(bar->Progress(), 0.5f, 1e-5);
    Real(0.25f);
    EXPECT_NEAR(bar->Progress(), 0.0f, 1e-5);
    Real(0.25f);
    EXPECT_NEAR(bar->Progress(), 0.0f, 1e-5) << "the animation is over";
}

TEST_F(ProgressBarTest, SliderRangeIsForcedAndColoursFollowTheGradient) {
    auto* slider = root->AddComponent<Engine::Slider>();
    // With a maximum of 50 a full bar would hardly show, so the component has to set the slider's
    // maximum to 1 itself.
    slider->SetMaxValue(50);
    bar->_mode = ProgressBarApplicator::Mode::Slider;
    bar->_slider.Reset(slider);
    bar->_lerpColor = true;
    bar->_targetGraphic.Reset(image);
    root->SetActive(true);
    // 1.7 is clamped to 1, which is the green end of the gradient. The 0 below gives the red end.
    bar->SetProgress(1.7f, true);
    EXPECT_FLOAT_EQ(slider->MaxValue(), 1);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    EXPECT_EQ(image->GetColor(), Engine::Color(0, 1, 0));
    bar->SetProgress(0, true);
    EXPECT_EQ(image->GetColor(), Engine::Color(1, 0, 0));
}

TEST_F(ProgressBarTest, NotANumberKeepsTheBarWithAWarningAndInfinitiesClamp) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    auto* slider = root->AddComponent<Engine::Slider>();
    bar->_mode = ProgressBarApplicator::Mode::Slider;
    bar->_slider.Reset(slider);
    bar->_lerpSettings.smoothTime = 0;
    root->SetActive(true);
    const std::string name = "bar (Tavrin.MVVM.Runtime.ProgressBarApplicator)";
    struct Row {
        float progress;
        bool immediate;
        float shown;
    };
    // The order matters, since each NaN row expects what the row before it left: 0.4 survives two
    // of them, 1 stays after plus infinity and 0 after minus infinity. NaN is tried with and
    // without the immediate flag.
    const Row rows[] = {{0.4f, true, 0.4f}, {nan, true, 0.4f}, {nan, false, 0.4f}, {inf, true, 1},
                        {nan, true, 1},     {-inf, false, 0},  {nan, false, 0},    {0.25f, true, 0.25f}};
    for (const auto& r : rows) {
        // Cleared for each row, so the warning count below belongs to this row alone.
        log.Clear();
        bar->SetProgress(r.progress, r.immediate);
        EXPECT_FLOAT_EQ(slider->Value(), r.shown) << r.progress;
        EXPECT_FLOAT_EQ(bar->Progress(), r.shown) << r.progress;
        EXPECT_EQ(log.Count(Engine::LogType::Warning), std::isnan(r.progress) ? 1u : 0u) << r.progress;
        if (std::isnan(r.progress)) {
            EXPECT_TRUE(log.Contains(Engine::LogType::Warning, name));
        }
    }

    // The same through the bound value (a 0/0 ratio from the model); the maximum is 10.
    struct BoundRow {
        float value;
        float shown;
        bool warned;
    };
    // Values are divided by the maximum, so 5 shows as 0.5. NaN keeps the 0.5 and later the 0 that
    // came before it, and the closing 5 shows that the bar still responds afterwards.
    const BoundRow bound[] = {{5, 0.5f, false}, {nan, 0.5f, true}, {inf, 1, false},
                              {-inf, 0, false}, {nan, 0, true},    {5, 0.5f, false}};
    for (const auto& r : bound) {
        log.Clear();
        value->SetValue(r.value);
        EXPECT_FLOAT_EQ(slider->Value(), r.shown) << r.value;
        EXPECT_EQ(log.Count(Engine::LogType::Warning), r.warned ? 1u : 0u) << r.value;
    }
}

} // namespace
