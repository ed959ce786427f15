/*
 * Tests two components that connect scene objects to model events in opposite directions:
 * EventsHub runs a response when an event is raised, and MVVMEventInvokeButton raises events when
 * clicked. The hub subscribes when enabled and unsubscribes when disabled, so its entries have to
 * be filled in before it is enabled. Both hold references to events, and an unbound reference
 * makes them throw.
 */
#include "MVVMTestSupport.h"

#include "Engine/UI/Selectable.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Utils/EventsHub.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Utils/MVVMEventInvokeButton.h"

using namespace MVVMTests;

namespace {

class IntPreset final : public DataModelEventPreset<std::int32_t> {};
TV_MVVM_REFLECT_MEMBER_CLASS(IntPreset, DataModelEventPreset<std::int32_t>, "Tests.IntPreset")

Event<> RefTo(DataModelEvent<void>* member) {
    // Wraps a member in the reference type that the components store; a default Event<> stands for
    // a reference nobody has bound.
    Event<> e;
    e.SetReference(member);
    return e;
}

class HubTest : public ModelTest {
protected:
    // Creates a hub with no entries and switches it off, so that Configure can fill it and each
    // test decides when the subscriptions are made.
    HubTest() {
        model = Model("Events");
        started = Member<VoidEvent>(model, "Started", "g-started");
        failed = Member<VoidEvent>(model, "Failed", "g-failed");
        object = Engine::SceneObject::Create("hub");
        hub = object->AddComponent<EventsHub>();
        hub->SetEnabled(false);
    }
    // One entry per list of events, each counting its runs.
    void Configure(const std::vector<std::vector<DataModelEvent<void>*>>& entries) {
        // Sized before any response can run, since each one writes to its own index. The index is
        // captured by value and looked up at call time.
        runs.assign(entries.size(), 0);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EventsHub::Entry entry;
            for (DataModelEvent<void>* e : entries[i]) {
                entry.events.push_back(RefTo(e));
            }
            entry.response.Connect([this, i] { ++runs[i]; });
            hub->Entries().push_back(std::move(entry));
        }
    }

    DataModel* model;
    VoidEvent* started;
    VoidEvent* failed;
    Engine::SceneObject* object;
    EventsHub* hub;
    std::vector<int> runs;
};

TEST_F(HubTest, AnEntryRunsOncePerRaiseOfAnyOfItsEvents) {
    // The event failed sits in both entries. Raising started gives {1, 0}; raising failed then
    // adds one to each, giving {2, 1}.
    Configure({{started, failed}, {failed}});
    hub->SetEnabled(true);
    started->Invoke();
    EXPECT_EQ(runs, (std::vector<int>{1, 0}));
    failed->Invoke();
    EXPECT_EQ(runs, (std::vector<int>{2, 1}));
}

TEST_F(HubTest, DisablingRemovesExactlyItsSubscriptionsAndEnablingAgainSubscribesOnce) {
    Configure({{started}});
    int others = 0;
    // A foreign listener on the same event, there to show that the hub removes its own
    // subscription and does not clear the list.
    started->Invoked().Subscribe(&others, [&] { ++others; });
    hub->SetEnabled(true);
    hub->SetEnabled(false);
    started->Invoke();
    EXPECT_EQ(runs[0], 0);
    EXPECT_EQ(others, 1) << "other listeners stay";
    hub->SetEnabled(true);
    started->Invoke();
    // One run, not two: a subscription left over from the first enable would have counted this
    // raise twice.
    EXPECT_EQ(runs[0], 1);
    EXPECT_EQ(others, 2);
}

TEST_F(HubTest, AnUnboundEventFailsTheEnableAndWhatWasSubscribedStillGoesOnDisable) {
    Configure({{started}});
    // The unbound reference comes after started, so OnEnable has already subscribed to one event
    // when it throws.
    hub->Entries()[0].events.push_back(Event<>());
    EXPECT_THROW(hub->OnEnable(), Engine::NullReferenceError);
    // Disabling has to cope with a half-finished enable: it removes the one subscription made and
    // does not throw on the unbound event.
    hub->OnDisable();
    started->Invoke();
    EXPECT_EQ(runs[0], 0);
}

class ButtonTest : public ModelTest {};

// Mixes plain, typed and preset events in one list. All are raised without data, so b reaches its
// untyped listener, while the preset supplies its own 42 and shows up as "p42".
TEST_F(ButtonTest, AClickRaisesEveryEventInOrderAndAPresetSendsItsPayload) {
    DataModel* model = Model("Events");
    auto* a = Member<VoidEvent>(model, "A", "g-a");
    auto* b = Member<IntEvent>(model, "B", "g-b");
    auto* c = Member<VoidEvent>(model, "C", "g-c");
    auto* preset = Member<IntPreset>(model, "P", "g-p");
    preset->Preset = 42;
    Journal journal;
    a->Invoked().Subscribe(&journal, [&] { journal.Add("a"); });
    b->Invoked().Subscribe(&journal, [&] { journal.Add("b"); });
    c->Invoked().Subscribe(&journal, [&] { journal.Add("c"); });
    preset->GenericInvoked().Subscribe(&journal, [&](int v) { journal.Add("p" + std::to_string(v)); });

    auto* object = Engine::SceneObject::Create("button");
    auto* button = object->AddComponent<MVVMEventInvokeButton>();
    // Adding the component alone also provides the Button, which the click below relies on.
    ASSERT_NE(object->GetComponent<Engine::Button>(), nullptr) << "the button comes with it";
    for (DataModelEvent<void>* e : std::vector<DataModelEvent<void>*>{a, b, c, preset}) {
        button->Events().push_back(RefTo(e));
    }
    ASSERT_TRUE(object->GetComponent<Engine::Button>()->Click());
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"a", "b", "c", "p42"}));
}

TEST_F(ButtonTest, AnUnboundEventStopsTheEventsAfterIt) {
    DataModel* model = Model("Events");
    auto* a = Member<VoidEvent>(model, "A", "g-a");
    auto* c = Member<VoidEvent>(model, "C", "g-c");
    int raisedA = 0;
    int raisedC = 0;
    a->Invoked().Subscribe(&raisedA, [&] { ++raisedA; });
    c->Invoked().Subscribe(&raisedC, [&] { ++raisedC; });
    auto* object = Engine::SceneObject::Create("button");
    auto* button = object->AddComponent<MVVMEventInvokeButton>();
    // The unbound reference sits between two bound ones to separate before from after: a has
    // already been raised when the exception ends the loop, and c is not reached. Nothing is
    // rolled back.
    button->Events() = {RefTo(a), Event<>(), RefTo(c)};
    EXPECT_THROW(button->Invoke(), Engine::NullReferenceError);
    EXPECT_EQ(raisedA, 1);
    EXPECT_EQ(raisedC, 0);
}

} // namespace
