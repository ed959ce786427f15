/*
 * Compares computed rectangles with sizes worked out by hand for a 1000 x 2000 screen. Styles are
 * set first and Frames then runs the layout, so the rectangles are read after it. The same pattern
 * covers flex and percentages, geometry change signals, scrolling content and styles that come
 * from a sheet.
 */
#include "DocumentTestSupport.h"

#include "Engine/UI/Document/ScrollView.h"
#include "Engine/UI/Document/TextElement.h"

namespace DocumentTests {
namespace {

using namespace Engine::Document;
using Engine::Rect;

TEST_F(DocumentTest, ColumnsAndRowsShareSpaceByFlexAndPercent) {
    auto header = Make("Header");
    header->Style().SetHeight(Length::Percent(10));
    header->Style().SetDirection(FlexDirection::Row);
    auto left = Make("Left", header.get());
    left->Style().SetWidth(Length::Pixels(100));
    auto middle = Make("Middle", header.get());
    middle->Style().SetFlexGrow(1);
    auto right = Make("Right", header.get());
    right->Style().SetWidth(Length::Pixels(100));
    auto body = Make("Body");
    body->Style().SetFlexGrow(1);
    auto footer = Make("Footer");
    footer->Style().SetHeight(Length::Percent(5));
    footer->Style().SetFlexShrink(0);
    auto overlay = Make("Overlay");
    overlay->Style().SetPosition(Position::Absolute);
    overlay->Style().SetLeft(Length::Percent(50));
    overlay->Style().SetTop(Length::Pixels(20));
    Size(*overlay, 100, 50);
    // Down the column, 10% and 5% of 2000 give the header 200 and the footer 100, and the growing
    // body takes the other 1700. Along the header's row, 1000 less two widths of 100 leaves 800
    // for the middle. The overlay's left edge is 50% of 1000, and it takes no space from the
    // others.
    Frames();

    EXPECT_EQ(root->Layout(), (Rect{0, 0, 1000, 2000})) << "the document covers the screen";
    EXPECT_EQ(header->Layout(), (Rect{0, 0, 1000, 200}));
    EXPECT_EQ(middle->Layout(), (Rect{100, 0, 800, 200}));
    EXPECT_EQ(right->WorldBound(), (Rect{900, 0, 100, 200}));
    EXPECT_EQ(body->Layout(), (Rect{0, 200, 1000, 1700}));
    EXPECT_EQ(footer->Layout(), (Rect{0, 1900, 1000, 100}));
    EXPECT_EQ(overlay->Layout(), (Rect{500, 20, 100, 50})) << "absolute elements leave the flow";

    // A relative offset moves the element alone; a hidden one gives its space to the others.
    body->Style().SetLeft(Length::Pixels(300));
    header->Style().SetDisplay(DisplayStyle::None);
    Frames();
    // With the header's 200 gone the body starts at 0 and grows to 2000 - 100 = 1900. The offset
    // of 300 shifts it without narrowing it, so it reaches past the root's right edge.
    EXPECT_EQ(body->Layout(), (Rect{300, 0, 1000, 1900}));
    EXPECT_EQ(middle->Layout(), (Rect{})) << "below a hidden element nothing has a size";

    Engine::Platform::SetScreenSize({500, 1000});
    Frames();
    // The percentage follows the new screen: 5% of 1000 is 50, and the growing body pushes the
    // footer down to 1000 - 50 = 950.
    EXPECT_EQ(footer->Layout(), (Rect{0, 950, 500, 50})) << "a screen change lays the document out again";
}

TEST_F(DocumentTest, GeometryChangesAreRaisedOnSizeAndDisplayChangesOnly) {
    auto box = Make("Box");
    // A height of zero gives the box no area, so the steps below show that being displayed and
    // having an area are separate matters to the signal.
    Size(*box, 100, 0);
    int changes = 0;
    Rect last;
    box->geometryChanged.Connect([&](const GeometryChangedEvent& e) {
        ++changes;
        last = e.newRect;
    });
    Frames();
    EXPECT_EQ(changes, 1) << "the first layout";
    Frames(3);
    EXPECT_EQ(changes, 1) << "nothing changed";
    box->AddToClassList("unrelated");
    Frames();
    EXPECT_EQ(changes, 1) << "laid out again, same rectangle";

    box->Style().SetDisplay(DisplayStyle::None);
    Frames();
    EXPECT_EQ(changes, 2) << "leaving the display, even with no height";
    box->Style().SetDisplay(DisplayStyle::Flex);
    Frames();
    EXPECT_EQ(changes, 3) << "coming back";
    // Half of the root's 1000 makes the width 500 in place of 100; the height stays 0, and the
    // event carries the new rectangle.
    box->Style().SetWidth(Length::Percent(50));
    Frames();
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(last, (Rect{0, 0, 500, 0}));
}

TEST_F(DocumentTest, ScrollViewContentGrowsPastItsViewportAndScrollsWithinIt) {
    auto scroll = Make<ScrollView>("Scroll");
    Size(*scroll, 400, 300);
    // Ten items of 100 make 1000 of content in a viewport of 300, so the largest offset is 1000 -
    // 300 = 700. The items keep their height instead of shrinking to fit.
    for (int i = 0; i < 10; ++i) {
        auto item = Make("Item" + std::to_string(i), scroll.get());
        item->Style().SetHeight(Length::Pixels(100));
    }
    Frames();
    EXPECT_FLOAT_EQ(scroll->ViewportHeight(), 300);
    EXPECT_FLOAT_EQ(scroll->ContentHeight(), 1000);
    scroll->SetScrollOffset({50, 5000});
    EXPECT_EQ(scroll->ScrollOffset(), (Engine::Vector2{0, 700})) << "vertical only, clamped to the end";
    Frames();
    // Item 9 starts 900 down the content, and 900 - 700 = 200. The offset can be read right after
    // it is set, while the elements' bounds are read after another frame.
    EXPECT_FLOAT_EQ(scroll->ContentContainer()->ElementAt(9)->WorldBound().y, 200);
    // Item 1 spans 100 to 200 in the content, above a view that starts at 700, so the offset falls
    // back to the item's top edge.
    scroll->ScrollTo(*scroll->ContentContainer()->ElementAt(1));
    EXPECT_FLOAT_EQ(scroll->ScrollOffset().y, 100);

    // The label gets no height style, so what it adds to the content is its one line of text.
    auto label = Make<Label>("Text", scroll.get());
    label->SetText("four");
    Frames();
    EXPECT_FLOAT_EQ(scroll->ContentHeight(), 1000 + TextElement::LineHeight)
        << "text has a height of its own";
}

} // namespace
} // namespace DocumentTests

namespace DocumentTests {
namespace {

using namespace Engine::Document;

TEST_F(DocumentTest, SizesFlexAndDirectionMayComeFromTheSheets) {
    auto* sheet = runtime.Assets().Create<StyleSheet>("Look");
    sheet->AddRule({".bar", {{"height", "10%"}, {"flex-direction", "row"}, {"flex-shrink", "0"}}});
    sheet->AddRule({".button", {{"width", "120px"}, {"background-color", "red"}}});
    sheet->AddRule({".fill", {{"flex-grow", "1"}}});
    // The sheet is held by the root and the elements are made afterwards; they find its rules
    // through their class names, two levels down as well.
    root->AddStyleSheet(sheet);
    auto bar = Make("Bar");
    bar->AddToClassList("bar");
    auto a = Make("A", bar.get());
    a->AddToClassList("button");
    auto gap = Make("Gap", bar.get());
    gap->AddToClassList("fill");
    auto b = Make("B", bar.get());
    b->AddToClassList("button");
    // The inline 200 stands against the rule's 120px on this one button. The gap then grows to
    // 1000 - 120 - 200 = 680 and starts at 120, which puts B at 800.
    b->Style().SetWidth(Length::Pixels(200));
    Frames();
    EXPECT_EQ(bar->Layout(), (Rect{0, 0, 1000, 200}));
    EXPECT_EQ(a->Layout(), (Rect{0, 0, 120, 200}));
    EXPECT_EQ(gap->Layout(), (Rect{120, 0, 680, 200}));
    EXPECT_EQ(b->Layout(), (Rect{800, 0, 200, 200})) << "the inline width wins";
}

} // namespace
} // namespace DocumentTests
