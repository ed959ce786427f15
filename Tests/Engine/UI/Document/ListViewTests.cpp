/*
 * Tests a list that makes rows for the visible part of a long source and reuses them while
 * scrolling. The fixture's callbacks count rows made, bound and unbound, which lets the tests tell
 * reuse from creation. The file also covers mouse capture, which sends pointer events to one
 * element wherever the pointer is, and the measuring of text width.
 */
#include "DocumentTestSupport.h"

#include "Engine/UI/Document/ListView.h"
#include "Engine/UI/Document/TextElement.h"

namespace DocumentTests {
namespace {

using namespace Engine::Document;

// A list of 1000 items, 90 pixels a row, in a 450 pixel viewport: five rows show at a time.
class ListViewTest : public DocumentTest {
public:
    ListViewTest() {
        list = Make<ListView>("List");
        Size(*list, 400, 450);
        list->SetFixedItemHeight(90);
        // The source is a function giving the count, so a change to the items vector is seen when
        // the list asks again. The vector is still empty here; the RefreshItems call below comes
        // after it is filled.
        list->SetItemsSource([this] { return static_cast<int>(items.size()); });
        list->makeItem = [this] {
            ++made;
            return std::make_shared<Label>();
        };
        list->bindItem = [this](VisualElement& e, int i) {
            // The cast holds because makeItem creates nothing but labels; a change to the row type
            // there must be made in both binding callbacks too.
            static_cast<Label&>(e).SetText(items[static_cast<std::size_t>(i)]);
            ++binds;
        };
        list->unbindItem = [this](VisualElement& e, int) {
            static_cast<Label&>(e).SetText("");
            ++unbinds;
        };
        for (int i = 0; i < 1000; ++i) {
            items.push_back("item " + std::to_string(i));
        }
        list->RefreshItems();
        Frames(2);
    }
    std::vector<int> BoundIndices() const {
        std::vector<int> out;
        for (const auto& row : list->BoundRows()) {
            out.push_back(row.index);
        }
        // Sorting lets the tests compare which items are bound without depending on the order of
        // the rows, which reuse can change.
        std::sort(out.begin(), out.end());
        return out;
    }

    std::shared_ptr<ListView> list;
    std::vector<std::string> items;
    int made = 0, binds = 0, unbinds = 0;
};

TEST_F(ListViewTest, OnlyTheVisibleRowsAreMadeAndBound) {
    EXPECT_EQ(BoundIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(made, 5);
    // The content is as tall as the full source, 1000 x 90, although five rows exist.
    EXPECT_FLOAT_EQ(list->GetScrollView().ContentHeight(), 90000);
    auto* third = static_cast<Label*>(list->RowFor(2));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Text(), "item 2");
    EXPECT_FLOAT_EQ(third->Layout().y, 180);

    // Scrolling half a row down shows a sixth, partly visible row; rows are reused, not made.
    list->GetScrollView().SetScrollOffset({0, 45});
    // The view now covers 45 to 495, and 495 / 90 = 5.5, so row 5 shows its upper half. The rows
    // follow the offset at once, with no frame in between.
    EXPECT_EQ(BoundIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // An index of -1 means the last item. The offset becomes 90000 - 450 = 89550, and 89550 / 90 =
    // 995 is the first row in view. These five reuse earlier rows, so the made count stays at the
    // six reached by the half-row scroll.
    list->ScrollToItem(-1);
    EXPECT_EQ(BoundIndices(), (std::vector<int>{995, 996, 997, 998, 999}));
    EXPECT_EQ(static_cast<Label*>(list->RowFor(999))->Text(), "item 999");
    EXPECT_EQ(made, 6);
    Frames();
    // The last row's bottom edge meets the viewport's bottom edge, so the list stops exactly at
    // its end.
    EXPECT_FLOAT_EQ(list->RowFor(999)->WorldBound().y + 90,
                    list->GetScrollView().Viewport().WorldBound().y + 450);
}

TEST_F(ListViewTest, RefreshRebindsFromTheSourceAndRebuildMakesRowsAgain) {
    // Every later item moves up by one, so row 0 must show "item 1" after the refresh while
    // remaining the same element.
    items.erase(items.begin());
    binds = unbinds = 0;
    VisualElement* firstRow = list->RowFor(0);
    list->RefreshItems();
    EXPECT_EQ(list->RowFor(0), firstRow) << "a row keeps its index across a refresh";
    EXPECT_EQ(unbinds, 5);
    EXPECT_EQ(binds, 5);
    EXPECT_EQ(static_cast<Label*>(list->RowFor(0))->Text(), "item 1");

    items.resize(2);
    list->RefreshItems();
    EXPECT_EQ(BoundIndices(), (std::vector<int>{0, 1}));
    Frames();
    // The rows no longer used are out of the way.
    EXPECT_EQ(list->GetScrollView().ContentContainer()->Query<Label>().size(), 5u);
    // Five labels remain in the content for two items: the three spare ones are hidden and stay in
    // the tree.
    int shown = 0;
    for (Label* l : list->GetScrollView().ContentContainer()->Query<Label>()) {
        shown += l->ResolvedDisplay() == DisplayStyle::Flex ? 1 : 0;
    }
    EXPECT_EQ(shown, 2);

    made = 0;
    list->Rebuild();
    // Rebuild drops the spare rows as well, so the content holds the two new rows and nothing
    // else.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(list->GetScrollView().ContentContainer()->ChildCount(), 2);
    items.clear();
    list->RefreshItems();
    EXPECT_TRUE(list->BoundRows().empty());
    // With an empty source there is no last item to reach; the call has to return without touching
    // a row.
    list->ScrollToItem(-1);
}

TEST_F(ListViewTest, AClickOnARowReachesIt) {
    int clicks = 0;
    list->RowFor(1)->clicked.Connect([&] { ++clicks; });
    // Row 1 spans 90 to 180, so y = 135 is its middle.
    ClickAt(10, 90 + 45);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DocumentTest, TheCapturingElementGetsEveryPointerEventUntilItReleases) {
    auto a = Make("A");
    auto b = Make("B");
    Size(*a, 100, 100);
    Size(*b, 100, 100);
    Frames();
    std::vector<std::string> events;
    a->mouseDown.Connect([&](const PointerEvent&) {
        events.push_back("a down");
        a->CaptureMouse();
    });
    a->mouseMove.Connect(
        [&](const PointerEvent& e) { events.push_back("a move " + std::to_string(int(e.position.y))); });
    a->mouseUp.Connect([&](const PointerEvent&) {
        events.push_back("a up");
        a->ReleaseMouse();
    });
    b->mouseMove.Connect([&](const PointerEvent&) { events.push_back("b move"); });
    // A covers y 0 to 100 and B 100 to 200. While A holds the capture it receives the move at 150,
    // which is over B, and the one at 1900, which is over neither. Once A releases, the same point
    // at 150 goes to B. One frame handles the five inputs, in the order they were given.
    Input().PressPointer(Screen(50, 50));
    Input().MovePointer(Screen(50, 150));
    Input().MovePointer(Screen(900, 1900));
    Input().ReleasePointer(Screen(900, 1900));
    Input().MovePointer(Screen(50, 150));
    Frames();
    EXPECT_EQ(events, (std::vector<std::string>{"a down", "a move 150", "a move 1900", "a up", "b move"}));
    EXPECT_EQ(VisualElement::MouseCaptureElement(), nullptr);

    // A capturing element taken out of the document holds nothing.
    a->CaptureMouse();
    EXPECT_EQ(VisualElement::MouseCaptureElement(), a.get());
    a->RemoveFromHierarchy();
    EXPECT_EQ(VisualElement::MouseCaptureElement(), nullptr);
}

TEST(TextMeasureTest, WidthCountsCharactersAtTheFontSize) {
    EXPECT_FLOAT_EQ(TextElement::MeasureTextWidth("", 20), 0);
    // The width is 0.4 of the font size for each character: 2 x 0.4 x 20 = 16. Counting bytes
    // would double the result of the last case below, where two characters take four bytes.
    EXPECT_FLOAT_EQ(TextElement::MeasureTextWidth("60", 20), 16);
    EXPECT_FLOAT_EQ(TextElement::MeasureTextWidth("60", 40), 32);
    // Two characters of two bytes each.
    EXPECT_FLOAT_EQ(TextElement::MeasureTextWidth("\xC3\xA9\xC3\xA9", 10), 8);
}

} // namespace
} // namespace DocumentTests
