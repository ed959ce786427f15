/*
 * Checks that a money counter counts up smoothly every time it is shown, not just the first time.
 * A text applicator replaces a wildcard in the text with the value of an integer property, and the
 * manual setter supplies the start value and refers to the same property as the target. The object
 * is assembled while inactive, then shown twice, with the text read at the start, partway and at
 * the end.
 */
#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/UI/Graphic.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/TextApplicator.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Runtime/UI/Income/TextApplicatorManualValueSetter.h"

namespace {

using Game::Scripts::Runtime::UI::TextApplicatorManualValueSetter;
using Tavrin::MVVM::Runtime::Applicators::TextApplicator;
using Tavrin::MVVM::Runtime::Members::IntProperty;

// Each time the counter is shown it runs from the initial value up to the model value.
TEST(TextApplicatorManualValueSetterTest, EachShowRunsTheNumberFromTheInitialValueToTheModelValue) {
    Engine::LogCapture log;
    Engine::Runtime runtime;
    auto* money = runtime.Assets().Create<IntProperty>("money");
    money->SetValue(200);
    auto* root = Engine::SceneObject::Create("counter");
    // Inactive during setup, so the components are first enabled with their text, property and
    // start value already in place.
    root->SetActive(false);
    auto* text = root->AddComponent<Engine::Text>();
    auto* applicator = root->AddComponent<TextApplicator>();
    applicator->_text.Reset(text);
    TextApplicator::Entry entry;
    entry.property.SetReference(money);
    entry.wildcard = "{m}";
    entry.smooth = true;
    applicator->_textParts.push_back(std::move(entry));
    auto* setter = root->AddComponent<TextApplicatorManualValueSetter>();
    setter->SetInitialValue(0);
    setter->TargetValue().SetReference(money);
    // The wildcard must match the entry's "{m}" exactly, since that part of the text is what
    // becomes the number.
    text->SetText("Money {m}");

    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        root->SetActive(true);
        EXPECT_EQ(text->GetText(), "Money 0");
        runtime.Step(0.25f);
        // Ruling out both ends at 0.25 s proves that the number is moving rather than jumping. By
        // 0.75 s in total it must have arrived.
        EXPECT_NE(text->GetText(), "Money 0");
        EXPECT_NE(text->GetText(), "Money 200");
        runtime.Step(0.5f);
        EXPECT_EQ(text->GetText(), "Money 200");
        // Hiding the counter ends the round at 200, so the next round's "Money 0" shows that the
        // start value is applied again on enabling.
        root->SetActive(false);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

} // namespace
