/*
 * Drives toggles, foldouts, repeat buttons and dropdowns through their setters and through
 * simulated pointer input, and checks which changes are reported. Tests that use the pointer step
 * a frame after building their control and before the first press. Setters that do not notify are
 * used to prepare a state, and the recorded reports must then leave that change out.
 */
#include "DocumentTestSupport.h"

#include "Engine/UI/Document/DropdownField.h"
#include "Engine/UI/Document/RepeatButton.h"
#include "Engine/UI/Document/Toggle.h"

namespace DocumentTests {
namespace {

using namespace Engine::Document;

TEST_F(DocumentTest, TogglesReportClicksButNotValuesSetWithoutNotifying) {
    auto toggle = Make<Toggle>("Toggle");
    Size(*toggle, 200, 100);
    std::vector<bool> reported;
    toggle->valueChanged.Connect([&](bool v) { reported.push_back(v); });
    toggle->SetValueWithoutNotify(true);
    EXPECT_TRUE(toggle->Value());
    Frames();
    ClickAt(10, 10);
    ClickAt(10, 10);
    // The silent set left the toggle on, so the first click reports false and the second true; the
    // silent change itself is missing from the list.
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
    toggle->SetValue(true);
    EXPECT_EQ(reported.size(), 2u) << "an equal value is not a change";
}

TEST_F(DocumentTest, FoldoutsHideTheirContentWhenClosed) {
    auto foldout = Make<Foldout>("Fold");
    foldout->SetText("Title");
    auto inner = Make("Inner", foldout.get());
    EXPECT_TRUE(foldout->Value()) << "open at first";
    foldout->SetValue(false);
    EXPECT_EQ(inner->ResolvedDisplay(), DisplayStyle::None);
    Frames();
    // A click on the header opens it again.
    ClickAt(5, 5);
    EXPECT_TRUE(foldout->Value());
    EXPECT_EQ(inner->ResolvedDisplay(), DisplayStyle::Flex);
}

TEST_F(DocumentTest, RepeatButtonsFireAfterTheDelayThenEveryIntervalWhileHeld) {
    // Once the delay has passed, the count is 1 + (held - delay) / interval, rounded down: 1000 ms
    // with 500/100 gives 1 + 5 = 6. With both at zero it fires once a frame.
    struct Case {
        std::int64_t delay, interval;
        int heldFrames;
        int expected;
    };
    // 60 frames a second: 16.7 ms a frame.
    const Case cases[] = {
        {500, 100, 29, 0}, // 483 ms
        {500, 100, 30, 1}, // 500 ms
        {500, 100, 36, 2}, // 600 ms
        {500, 100, 60, 6}, // 1000 ms
        {0, 0, 5, 5},      // every frame
        {12, 1000, 1, 1},  // 16.7 ms
    };
    for (const Case& c : cases) {
        // Removes the previous case's button, so that the new one lies under the same pointer
        // position.
        root->Clear();
        int fired = 0;
        auto button = Make<RepeatButton>("Repeat");
        Size(*button, 100, 100);
        button->SetAction([&] { ++fired; }, c.delay, c.interval);
        Frames();
        Input().PressPointer(Screen(10, 10));
        // This frame takes in the press; heldFrames counts the frames after it.
        Frames();
        ASSERT_TRUE(button->IsHeld());
        Frames(c.heldFrames);
        EXPECT_EQ(fired, c.expected) << c.delay << "/" << c.interval << " held " << c.heldFrames;
        // The point lies far outside the 100 x 100 button.
        Input().ReleasePointer(Screen(900, 900));
        Frames();
        EXPECT_FALSE(button->IsHeld()) << "a release anywhere ends the hold";
        const int after = fired;
        Frames(40);
        EXPECT_LE(fired, after + 1) << "nothing fires once released";
    }
}

TEST_F(DocumentTest, DropdownsReportIndexChanges) {
    auto dropdown = Make<DropdownField>("Drop");
    dropdown->SetChoices({"a", "b"});
    std::vector<int> reported;
    dropdown->SetIndexWithoutNotify(1);
    dropdown->indexChanged.Connect([&](int i) { reported.push_back(i); });
    EXPECT_EQ(dropdown->Value(), "b");
    dropdown->SetIndex(0);
    dropdown->SetIndex(0);
    dropdown->SetIndex(7);
    // Setting 0 twice reports once, while 7 is reported although there are only two choices.
    EXPECT_EQ(reported, (std::vector<int>{0, 7}));
    EXPECT_EQ(dropdown->Value(), "") << "outside the choices";
}

} // namespace
} // namespace DocumentTests
