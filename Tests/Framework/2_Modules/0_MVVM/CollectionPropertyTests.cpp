/*
 * Pins down how list members of a data model change, notify, enumerate and save. Editing
 * operations work on the live list in place and raise an element event followed by one update,
 * while a whole-value write installs a copy as a new list. The fixture turns each event into a
 * journal line, so the tests can compare both the kind and the order of the events. Failed
 * operations must leave the list and the journal untouched, apart from a listener that throws in
 * the middle of an update.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "MVVMTestSupport.h"

namespace MVVMTests {
namespace {

using ::testing::ElementsAre;

class CollectionPropertyTest : public ModelTest {
protected:
    // Fills the list before subscribing and without notification, so the journal starts with the
    // first operation of the test.
    IntCollectionProperty* List(std::vector<int> items = {}) {
        auto* p = Member<IntCollectionProperty>(nullptr, "L", "l");
        p->SetValueWithoutNotify(items);
        p->ItemAdded().Subscribe(&j, [this](int x) { j.Add(fmt::format("added {0}", x)); });
        p->ItemRemoved().Subscribe(&j, [this](int x) { j.Add(fmt::format("removed {0}", x)); });
        p->VoidValueChanged().Subscribe(&j, [this] { j.Add("void"); });
        // Sequences compare by list object, not by elements. "changed same" therefore means an
        // edit in place, where old and new are one list, and "changed new" means the list was
        // replaced.
        p->ValueChanged().Subscribe(&j, [this](const Sequence<int>& o, const Sequence<int>& n) {
            j.Add(o == n ? "changed same" : "changed new");
            lastOld = o;
            lastNew = n;
        });
        return p;
    }
    static std::vector<int> Items(const IntCollectionProperty& p) { return p.Value()->Items(); }

    Journal j;
    Sequence<int> lastOld, lastNew;
};

TEST_F(CollectionPropertyTest, EachOperationRaisesItsElementEventThenOneUpdate) {
    struct Case {
        const char* name;
        std::vector<int> start;
        std::function<void(IntCollectionProperty&)> op;
        std::vector<int> after;
        std::vector<std::string> journal;
    };
    // Removing 5 from {5, 6, 5} takes the first match only. Clear reports elements from the end
    // backwards, and it raises the update even for an empty list, as does writing an equal element
    // through Set. Removing an absent element is the one case that raises nothing.
    const std::vector<Case> cases = {
        {"add", {}, [](auto& p) { p.Add(4); }, {4}, {"added 4", "void", "changed same"}},
        {"insert", {1, 3}, [](auto& p) { p.Insert(1, 2); }, {1, 2, 3}, {"added 2", "void", "changed same"}},
        {"insert at end", {1}, [](auto& p) { p.Insert(1, 2); }, {1, 2}, {"added 2", "void", "changed same"}},
        {"remove",
         {5, 6, 5},
         [](auto& p) { EXPECT_TRUE(p.Remove(5)); },
         {6, 5},
         {"removed 5", "void", "changed same"}},
        {"remove absent", {1}, [](auto& p) { EXPECT_FALSE(p.Remove(9)); }, {1}, {}},
        {"remove at", {7, 8}, [](auto& p) { p.RemoveAt(1); }, {7}, {"removed 8", "void", "changed same"}},
        {"clear",
         {1, 2, 3},
         [](auto& p) { p.Clear(); },
         {},
         {"removed 3", "removed 2", "removed 1", "void", "changed same"}},
        {"clear empty", {}, [](auto& p) { p.Clear(); }, {}, {"void", "changed same"}},
        {"indexer same element", {1, 2}, [](auto& p) { p.Set(0, 1); }, {1, 2}, {"void", "changed same"}},
    };
    for (const Case& c : cases) {
        // Each case gets a new property but shares the journal, so the earlier entries have to go
        // first.
        j.entries.clear();
        auto* p = List(c.start);
        c.op(*p);
        EXPECT_EQ(Items(*p), c.after) << c.name;
        EXPECT_EQ(j.entries, c.journal) << c.name;
    }
}

TEST_F(CollectionPropertyTest, ValueWriteComparesElementsAndInstallsACopy) {
    auto* p = List({1, 2});
    const Sequence<int> before = p->Value();
    // Equal elements make this write a no-op: no event, and the old list object stays in place.
    p->SetValue(std::vector<int>{1, 2});
    EXPECT_TRUE(j.entries.empty());
    EXPECT_EQ(p->Value(), before) << "an equal write keeps the list object";

    auto source = std::make_shared<VersionedList<int>>(std::vector<int>{3});
    p->SetValue(Sequence<int>(source));
    EXPECT_THAT(j.entries, ElementsAre("void", "changed new"));
    EXPECT_EQ(lastOld, before);
    EXPECT_EQ(lastNew, p->Value());
    // Both hold {3} at this point, so the difference lies in the list object, which shows that the
    // source was copied.
    EXPECT_NE(p->Value(), Sequence<int>(source));
    source->push_back(4);
    EXPECT_EQ(Items(*p), std::vector<int>{3}) << "later changes of the source do not reach the member";
}

TEST_F(CollectionPropertyTest, MissingSequencesAndBadIndicesFailBeforeAnyChange) {
    auto* p = List({1});
    EXPECT_THROW(p->SetValue(Sequence<int>()), Engine::ArgumentNullError);
    EXPECT_THROW(p->SetValueWithoutNotify(Sequence<int>()), Engine::ArgumentNullError);
    // An empty state counts as a missing value, while a state holding a list of another element
    // type is a cast error.
    EXPECT_THROW(p->SetState(std::any()), Engine::ArgumentNullError);
    EXPECT_THROW(p->SetState(std::any(std::vector<std::string>{"x"})), Engine::InvalidCastError);
    // Insert accepts 0 up to and including the count, so with one element 1 would append and 2 is
    // out of range. RemoveAt, Set and Get need an existing element, so for them 1 already fails.
    EXPECT_THROW(p->Insert(2, 0), Engine::OutOfRangeError);
    EXPECT_THROW(p->Insert(-1, 0), Engine::OutOfRangeError);
    EXPECT_THROW(p->RemoveAt(1), Engine::OutOfRangeError);
    EXPECT_THROW(p->Set(1, 0), Engine::OutOfRangeError);
    EXPECT_THROW((void)p->Get(-1), Engine::OutOfRangeError);
    EXPECT_TRUE(j.entries.empty());
    EXPECT_EQ(Items(*p), std::vector<int>{1});
}

TEST_F(CollectionPropertyTest, StateIsTheLiveListAndStateWriteCopies) {
    auto* p = List({1, 2});
    // Holds the list itself, so an element added later through the member is visible here.
    auto live = std::any_cast<std::shared_ptr<VersionedList<int>>>(p->State());
    p->Add(3);
    EXPECT_EQ(live->size(), 3u) << "the state object is the member's live list";
    auto other = std::make_shared<VersionedList<int>>(std::vector<int>{9});
    p->SetState(std::any(other));
    EXPECT_EQ(Items(*p), std::vector<int>{9});
    // Reading the state shares the list but writing it copies, so the caller's object does not
    // become the member's list.
    EXPECT_NE(p->Value().get(), other.get());
    EXPECT_EQ(p->Count(), 1);
    EXPECT_TRUE(p->Contains(9));
    EXPECT_EQ(p->IndexOf(4), -1);
    std::vector<int> copy(3, 0);
    // One element fits at index 2 of three places; starting at 3 leaves no room and throws.
    p->CopyTo(copy, 2);
    EXPECT_THAT(copy, ElementsAre(0, 0, 9));
    EXPECT_THROW(p->CopyTo(copy, 3), Engine::ArgumentError);
}

TEST_F(CollectionPropertyTest, ChangingTheListDuringAnEnumerationFailsAtTheNextStep) {
    auto* p = List({1, 2, 3});
    int seen = 0;
    // The Add in the loop body succeeds, and the next step of the iterator detects the change and
    // throws. That is why seen stops at 1 and the list becomes {1, 2, 3, 1}.
    auto enumerateAndAdd = [&] {
        for (int x : *p) {
            ++seen;
            p->Add(x);
        }
    };
    EXPECT_THROW(enumerateAndAdd(), Engine::InvalidOperationError);
    EXPECT_EQ(seen, 1);

    const Sequence<int> view = p->Value();
    auto it = view->begin();
    p->RemoveAt(0);
    // A removal breaks a running enumeration just as an addition does, also when reading through
    // the value view.
    EXPECT_THROW(++it, Engine::InvalidOperationError);

    // Replacing the whole list leaves a running enumeration of the old one valid.
    std::vector<int> read;
    // The loop runs on the list it began with, {2, 3, 1}, to its end. The first pass installs
    // {42}, and the later passes write an equal value and change nothing.
    for (int x : *p) {
        read.push_back(x);
        p->SetValue(std::vector<int>{42});
    }
    EXPECT_EQ(read, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Items(*p), std::vector<int>{42});
}

TEST_F(CollectionPropertyTest, FailingListenerLeavesTheElementAndSkipsTheUpdate) {
    auto* p = List();
    // Subscribed after the journal's listener, so "added 1" is recorded before the throw. The
    // exception reaches the caller, the element stays in the list, and the two update events are
    // never raised.
    p->ItemAdded().Subscribe(this, [](int) { throw std::runtime_error("listener"); });
    EXPECT_THROW(p->Add(1), std::runtime_error);
    EXPECT_EQ(Items(*p), std::vector<int>{1});
    EXPECT_THAT(j.entries, ElementsAre("added 1"));
}

TEST_F(CollectionPropertyTest, ListMembersSaveByElementType) {
    auto* b = Member<BoolCollectionProperty>(nullptr, "B", "b");
    auto* s = Member<StringCollectionProperty>(nullptr, "S", "s");
    auto* o = Member<ObjectCollectionProperty>(nullptr, "O", "o");
    auto* sp = Member<SpriteCollectionProperty>(nullptr, "Sp", "sp");
    // Saving is off by default for all four element types.
    for (auto* m : std::initializer_list<DataModelProperty<>*>{b, s, o, sp}) {
        EXPECT_FALSE(m->SaveState());
    }
    b->SetSaveStateFlag(true);
    s->SetSaveStateFlag(true);
    o->SetSaveStateFlag(true);
    sp->SetSaveStateFlag(true);
    EXPECT_TRUE(b->SaveState());
    EXPECT_TRUE(s->SaveState());
    // The flag is not enough on its own: lists of objects and sprites refuse to save even when it
    // is set, while bool and string lists follow it.
    EXPECT_FALSE(o->SaveState());
    EXPECT_FALSE(sp->SaveState());
    EXPECT_EQ(b->GetGenericType(), std::type_index(typeid(bool)));
    b->Add(true);
    b->Set(0, false);
    EXPECT_FALSE((*b)[0]);
    EXPECT_FALSE(b->IsReadOnly());
}

} // namespace
} // namespace MVVMTests
