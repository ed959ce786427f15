/*
 * Checks how elements enter, move within and leave a document tree. Elements made without a parent
 * land under the fixture's root, so child counts and indices there depend on the order of the Make
 * and Insert calls. The tests read the outcome back through parents, queries and the attach and
 * detach signals.
 */
#include "DocumentTestSupport.h"

#include "Engine/UI/Document/ScrollView.h"
#include "Engine/UI/Document/TextElement.h"
#include "Engine/UI/Document/Toggle.h"

namespace DocumentTests {
namespace {

using namespace Engine::Document;

TEST_F(DocumentTest, ChildrenAreInsertedRemovedQueriedAndBroughtToFront) {
    auto a = Make("A");
    auto b = Make<Button>("B");
    auto c = std::make_shared<Label>("text");
    c->SetName("C");
    root->Insert(0, c);
    ASSERT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->ElementAt(0), c.get());
    EXPECT_EQ(root->Q("B"), b.get());
    EXPECT_EQ(root->Q<Label>("B"), nullptr) << "the name matches, the type does not";
    EXPECT_EQ(root->Q<Button>(), b.get());
    // The two text elements are the button B and the label C; A is a plain element, so the typed
    // query passes over it.
    EXPECT_EQ(root->Query<TextElement>().size(), 2u);

    // Inserting at 0 left the order C, A, B; moving C to the front of the drawing order makes it
    // the last child, at index 2.
    c->BringToFront();
    EXPECT_EQ(root->ElementAt(2), c.get());
    b->RemoveFromHierarchy();
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_EQ(root->IndexOf(b.get()), -1);
    a->Add(b);
    EXPECT_EQ(b->Parent(), a.get());
    // Both calls must leave the tree as it was: A under itself, or under its own child B, would
    // close a loop that a walk up the parents could not leave.
    a->Add(a);
    b->Add(std::shared_ptr<VisualElement>(a));
    EXPECT_EQ(a->Parent(), root) << "an element cannot hold itself or its own parent";
    EXPECT_EQ(root->Q("B"), b.get()) << "queries reach below the children";
}

TEST_F(DocumentTest, ContainersTakeNewChildrenIntoTheirContent) {
    auto scroll = Make<ScrollView>("Scroll");
    auto item = Make("Item", scroll.get());
    EXPECT_EQ(item->Parent(), scroll->ContentContainer());
    EXPECT_TRUE(scroll->Contains(item.get()));

    auto foldout = Make<Foldout>("Fold");
    auto inner = Make("Inner", foldout.get());
    EXPECT_EQ(inner->Parent(), foldout->ContentContainer());
    // Clear works on the content element, where Inner went, and not on the foldout's own two
    // children.
    foldout->Clear();
    EXPECT_EQ(inner->Parent(), nullptr);
    EXPECT_EQ(foldout->ChildCount(), 2) << "the header and the content stay";
}

TEST_F(DocumentTest, AttachAndDetachFollowTheTreeAndTheDocument) {
    auto holder = std::make_shared<VisualElement>("Holder");
    auto child = std::make_shared<VisualElement>("Child");
    holder->Add(child);
    int attached = 0, detached = 0;
    // The listeners sit on the child while the calls below move its holder, so a count shows that
    // the signal travels down the subtree. Adding the child to a holder outside the document is no
    // attachment.
    child->attachedToPanel.Connect([&] { ++attached; });
    child->detachedFromPanel.Connect([&] { ++detached; });

    root->Add(holder);
    EXPECT_EQ(attached, 1);
    EXPECT_EQ(child->Panel(), document);
    holder->RemoveFromHierarchy();
    EXPECT_EQ(detached, 1);
    EXPECT_EQ(child->Panel(), nullptr);

    root->Add(holder);
    object->SetActive(false);
    EXPECT_EQ(detached, 2) << "switching the document off detaches its tree";
    object->SetActive(true);
    // One attachment for the first Add, one for the second, and one for switching the object back
    // on.
    EXPECT_EQ(attached, 3);
    EXPECT_EQ(document->RootVisualElement(), root) << "the tree is kept across a switch off and on";
    EXPECT_EQ(root->Parent(), &document->PanelRoot());
    // The counters go with this scope; the runtime's shutdown detaches the tree later.
    child->attachedToPanel.Clear();
    child->detachedFromPanel.Clear();
}

} // namespace
} // namespace DocumentTests
