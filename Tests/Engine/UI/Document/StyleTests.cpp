/*
 * Tests how style text is read and how sheet rules, inline values and parents combine into the
 * resolved style. Sheets match elements by class name and reach the element holding them and what
 * lies below it. Values are read straight after the change, with no frame in between, so
 * resolution may not wait for a layout.
 */
#include "DocumentTestSupport.h"

namespace DocumentTests {
namespace {

using namespace Engine::Document;

TEST(LengthTest, ReadsPixelsAndPercent) {
    // A bare number means pixels, spaces around the text are allowed, and negative values are
    // kept.
    EXPECT_EQ(Length::Parse("12"), Length::Pixels(12));
    EXPECT_EQ(Length::Parse(" 12.5px "), Length::Pixels(12.5f));
    EXPECT_EQ(Length::Parse("50%"), Length::Percent(50));
    EXPECT_EQ(Length::Parse("-3%"), Length::Percent(-3));
    // The text must be one finite number with nothing, px or % behind it. The words nan and inf
    // are listed because common number parsers accept them, and such a length would spoil every
    // sum it entered.
    for (const char* bad : {"", "px", "%", "12em", "1 2", "nan", "inf"}) {
        EXPECT_FALSE(Length::Parse(bad).has_value()) << bad;
    }
    EXPECT_FLOAT_EQ(Length::Percent(25).Resolve(400), 100);
}

// Where the "hidden" rule sits decides what is displayed: on the element, on a parent, or overridden.
TEST_F(DocumentTest, DisplayAndVisibilityResolveFromClassRulesAndInlineStyles) {
    StyleSheet* hidden = Sheet("hidden", "display", "none");
    StyleSheet* ghost = Sheet("ghost", "visibility", "hidden");
    struct Case {
        const char* what;
        bool sheetOnRoot;
        bool parentHidden;
        bool childHidden;
        // Empty means no inline value: it is handed to SetDisplay as it is, and the sheet or the
        // default then decides.
        std::optional<DisplayStyle> inlineChild;
        DisplayStyle expected;
    };
    const Case cases[] = {
        {"no class", true, false, false, {}, DisplayStyle::Flex},
        {"own class", true, false, true, {}, DisplayStyle::None},
        {"below a hidden parent", true, true, false, {}, DisplayStyle::None},
        {"inline flex wins over the class", true, false, true, DisplayStyle::Flex, DisplayStyle::Flex},
        {"inline none without a class", true, false, false, DisplayStyle::None, DisplayStyle::None},
        {"class without the sheet", false, false, true, {}, DisplayStyle::Flex},
    };
    for (const Case& c : cases) {
        root->Clear();
        // The sheet has to come off before each case, since the last one needs it absent. On the
        // first pass it is not there yet, and removing it must do no harm.
        root->RemoveStyleSheet(hidden);
        auto parent = Make("Parent");
        auto child = Make("Child", parent.get());
        if (c.sheetOnRoot) {
            root->AddStyleSheet(hidden);
        }
        parent->EnableInClassList("hidden", c.parentHidden);
        child->EnableInClassList("hidden", c.childHidden);
        child->Style().SetDisplay(c.inlineChild);
        EXPECT_EQ(child->ResolvedDisplay(), c.expected) << c.what;
    }

    root->Clear();
    auto parent = Make("Parent");
    auto child = Make("Child", parent.get());
    // This sheet hangs on the parent instead of the root, which is what lets the last check show
    // that it does not reach upwards.
    parent->AddStyleSheet(ghost);
    parent->AddToClassList("ghost");
    EXPECT_EQ(child->ResolvedVisibility(), Visibility::Hidden) << "visibility is inherited";
    // An inline value on the child beats the inherited one, so a visible element can sit below a
    // hidden one.
    child->Style().SetVisibility(Visibility::Visible);
    EXPECT_EQ(child->ResolvedVisibility(), Visibility::Visible);
    EXPECT_EQ(root->ResolvedVisibility(), Visibility::Visible) << "a sheet reaches only its holder and below";
}

TEST_F(DocumentTest, OtherSheetPropertiesAreKeptAndOddSelectorsLeftOut) {
    auto* sheet = runtime.Assets().Create<StyleSheet>("Look");
    sheet->AddRule({".button", {{"background-color", "#202020"}, {"display", "flex"}}});
    sheet->AddRule({".a .b", {{"display", "none"}}});
    // The error is logged as the rule is added, before the sheet is attached to an element.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "\".a .b\" is not a single class selector"));
    auto e = Make("E");
    e->AddToClassList("button");
    // With class b the element would be open to the refused rule if that were cut down to its last
    // part; the Flex result below shows the rule was dropped whole.
    e->AddToClassList("b");
    root->AddStyleSheet(sheet);
    // A property the layout does not use is still kept as its text; null would mean that no rule
    // sets it, and the next line dereferences the result.
    ASSERT_NE(e->ResolvedSheetValue("background-color"), nullptr);
    EXPECT_EQ(*e->ResolvedSheetValue("background-color"), "#202020");
    EXPECT_EQ(e->ResolvedDisplay(), DisplayStyle::Flex);
}

} // namespace
} // namespace DocumentTests
