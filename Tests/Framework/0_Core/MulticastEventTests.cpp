/*
 * Pins down how an event calls and forgets its listeners: order, duplicates, removal by function
 * or key, exceptions, reference arguments, and changes made during a raise or from other threads.
 * A raise works on the list as it stood when it began, and the tests whose listeners unsubscribe,
 * subscribe or delete the event's owner rest on that. Several tests have listeners write to one
 * journal, so a single comparison shows who ran, in what order and with which value.
 */
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

using Tavrin::Core::Runtime::MulticastEvent;

namespace {

struct Listener {
    // Not owned: the vector must outlive the listener. Listeners share one journal, so the order
    // between them is visible.
    std::vector<std::string>* journal;
    std::string name;
    void OnValue(int v) { journal->push_back(name + ":" + std::to_string(v)); }
    // Writes '#' where OnValue writes ':', so the journal tells two members of the same target
    // apart.
    void OnOther(int v) { journal->push_back(name + "#" + std::to_string(v)); }
};

// A free function has no target to carry a journal, so it records here; a test that uses it clears
// the list first.
std::vector<int> g_free;
void FreeListener(int v) {
    g_free.push_back(v);
}

TEST(MulticastEventTest, ListenersRunInSubscriptionOrderAndDuplicatesRunTwice) {
    std::vector<std::string> j;
    Listener a{&j, "a"}, b{&j, "b"};
    MulticastEvent<int> ev;
    EXPECT_FALSE(ev.HasSubscribers());
    ev.Raise(0); // nothing to call
    ev.Subscribe<&Listener::OnValue>(&a);
    ev.Subscribe<&Listener::OnValue>(&b);
    ev.Subscribe<&Listener::OnValue>(&a);
    // The address of b serves only as a key here; the lambda is what runs.
    ev.Subscribe(&b, [&](int v) { j.push_back("lambda:" + std::to_string(v)); });
    ev.Raise(7);
    EXPECT_EQ(j, (std::vector<std::string>{"a:7", "b:7", "a:7", "lambda:7"}));
    EXPECT_EQ(ev.Count(), 4u);
}

TEST(MulticastEventTest, UnsubscribeRemovesTheMostRecentMatchOnly) {
    std::vector<std::string> j;
    Listener a{&j, "a"}, b{&j, "b"};
    MulticastEvent<int> ev;
    ev.Subscribe<&Listener::OnValue>(&a);
    ev.Subscribe<&Listener::OnValue>(&b);
    ev.Subscribe<&Listener::OnValue>(&a);
    ev.Subscribe<&Listener::OnOther>(&a);
    // The list is a, b, a and a's OnOther. The search matches target and member together and takes
    // the third entry; taking the first would give "b:1", "a:1", "a#1".
    EXPECT_TRUE(ev.Unsubscribe<&Listener::OnValue>(&a));
    ev.Raise(1);
    // The first a:OnValue stays; the other member of the same target is a different listener.
    EXPECT_EQ(j, (std::vector<std::string>{"a:1", "b:1", "a#1"}));

    // Nothing matching: no change, no error.
    Listener c{&j, "c"};
    EXPECT_FALSE(ev.Unsubscribe<&Listener::OnValue>(&c));
    EXPECT_FALSE(ev.Unsubscribe(&c));
    EXPECT_EQ(ev.Count(), 3u);
    MulticastEvent<int> empty;
    EXPECT_FALSE(empty.Unsubscribe<&Listener::OnValue>(&a));
}

TEST(MulticastEventTest, KeyedAndFreeFunctionListenersUnsubscribeByIdentity) {
    g_free.clear();
    MulticastEvent<int> ev;
    // A key is compared by address, so two variables that both hold 0 are still different keys.
    int key1 = 0, key2 = 0;
    std::vector<std::string> j;
    ev.Subscribe<&FreeListener>();
    ev.Subscribe(&key1, [&](int) { j.push_back("k1-first"); });
    ev.Subscribe(&key2, [&](int) { j.push_back("k2"); });
    ev.Subscribe(&key1, [&](int) { j.push_back("k1-second"); });
    // Removes "k1-second", the later of the two under this key; the earlier one needs the second
    // call further down.
    EXPECT_TRUE(ev.Unsubscribe(&key1));
    EXPECT_TRUE(ev.Unsubscribe<&FreeListener>());
    EXPECT_FALSE(ev.Unsubscribe<&FreeListener>());
    ev.Raise(3);
    EXPECT_EQ(j, (std::vector<std::string>{"k1-first", "k2"}));
    EXPECT_TRUE(g_free.empty());
    EXPECT_TRUE(ev.Unsubscribe(&key1));
    EXPECT_TRUE(ev.Unsubscribe(&key2));
    EXPECT_FALSE(ev.HasSubscribers());
}

TEST(MulticastEventTest, KeyedListenersOfEverySizeAndKindRunInOrderAndLeaveByKey) {
    // Small, large, owning and self-changing callables are stored differently; they behave alike.
    MulticastEvent<int> ev;
    std::vector<std::string> j;
    int small = 0, large = 0, owning = 0, counting = 0;
    std::vector<std::string>* out = &j;
    ev.Subscribe(&small, [out](int v) { out->push_back("small:" + std::to_string(v)); });
    // Holds a pointer and four numbers, which add up to 10, so raising 1 writes 11.
    ev.Subscribe(&large, [out, a = 1, b = 2, c = 3, d = 4](int v) {
        out->push_back("large:" + std::to_string(v + a + b + c + d));
    });
    // Owns a string, so the event has to destroy the stored callable properly when it leaves.
    ev.Subscribe(&owning, [out, name = std::string("owning")](int v) {
        out->push_back(name + ":" + std::to_string(v));
    });
    // The count lives inside the callable. Reaching 3 over three raises shows that the event keeps
    // calling the same stored object and not a fresh copy.
    ev.Subscribe(&counting,
                 [out, calls = 0](int) mutable { out->push_back("calls:" + std::to_string(++calls)); });
    ev.Raise(1);
    EXPECT_TRUE(ev.Unsubscribe(&large));
    ev.Raise(2);
    EXPECT_TRUE(ev.Unsubscribe(&small));
    EXPECT_TRUE(ev.Unsubscribe(&owning));
    ev.Raise(3);
    EXPECT_EQ(j, (std::vector<std::string>{"small:1", "large:11", "owning:1", "calls:1", "small:2",
                                           "owning:2", "calls:2", "calls:3"}));
    EXPECT_TRUE(ev.Unsubscribe(&counting));
    EXPECT_FALSE(ev.Unsubscribe(&counting));
}

TEST(MulticastEventTest, ARaiseUsesTheListAsItWasWhenItBegan) {
    MulticastEvent<> ev;
    std::vector<std::string> j;
    int self = 0, late = 0, other = 0;
    ev.Subscribe(&other, [&] { j.push_back("other"); });
    ev.Subscribe(&self, [&] {
        j.push_back("self");
        ev.Unsubscribe(&self);
        // Takes out "other2", the most recent entry under this key, which still has its turn to
        // come in the running raise.
        ev.Unsubscribe(&other);
        ev.Subscribe(&late, [&] { j.push_back("late"); });
    });
    ev.Subscribe(&other, [&] { j.push_back("other2"); });
    ev.Raise();
    // The removed and the added listener do not change the running raise.
    EXPECT_EQ(j, (std::vector<std::string>{"other", "self", "other2"}));
    j.clear();
    // The next raise sees the changed list: the first "other" is left, and "late" comes after it.
    ev.Raise();
    EXPECT_EQ(j, (std::vector<std::string>{"other", "late"}));
}

TEST(MulticastEventTest, AThrowingListenerStopsTheRaiseAndReachesTheRaiser) {
    MulticastEvent<const std::string&> ev;
    std::vector<std::string> j;
    int k = 0;
    ev.Subscribe(&k, [&](const std::string& s) { j.push_back("first " + s); });
    // Sits between two listeners so that the journal shows both sides: the one before has run, the
    // one after never does.
    ev.Subscribe(&k, [&](const std::string&) { throw std::runtime_error("boom"); });
    ev.Subscribe(&k, [&](const std::string& s) { j.push_back("third " + s); });
    EXPECT_THROW(
        {
            try {
                ev.Raise("x");
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "boom");
                // Thrown on after the message is checked, because EXPECT_THROW has to see the
                // exception itself.
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(j, (std::vector<std::string>{"first x"}));
}

TEST(MulticastEventTest, ReferenceArgumentsReachListenersAsDeclared) {
    MulticastEvent<int&> ev;
    int k = 0;
    ev.Subscribe(&k, [](int& v) { v += 1; });
    ev.Subscribe(&k, [](int& v) { v *= 10; });
    int value = 1;
    // Both listeners change the caller's variable in order: (1 + 1) * 10 = 20. The other order
    // would give 11, and copies would leave it at 1.
    ev.Raise(value);
    EXPECT_EQ(value, 20);
}

TEST(MulticastEventTest, ConcurrentSubscribersAreAllKept) {
    MulticastEvent<int> ev;
    constexpr int kThreads = 4, kEach = 500;
    // Sized once before any thread starts, so the addresses used as keys stay put. Each thread has
    // its own range; thread 1 uses 500 to 999.
    std::vector<int> keys(kThreads * kEach);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                ev.Subscribe(&keys[t * kEach + i], [](int) {});
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    EXPECT_EQ(ev.Count(), static_cast<std::size_t>(kThreads * kEach));
    // The threads have been joined by now; destroying one that is still joinable would end the
    // program.
    threads.clear();
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // Removal runs concurrently too, and each thread must find every key it added,
                // whatever the others are removing.
                EXPECT_TRUE(ev.Unsubscribe(&keys[t * kEach + i]));
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    EXPECT_FALSE(ev.HasSubscribers());
}

} // namespace

namespace {

// Raises on several threads while another thread keeps replacing the list: every raise sees a whole
// list (each listener adds its own weight, so a partial or freed list shows as a wrong sum).
TEST(MulticastEventTest, RaisesOnOtherThreadsSeeWholeListsWhileTheListChanges) {
    MulticastEvent<int&> ev;
    int fixedA = 0, fixedB = 0;
    ev.Subscribe(&fixedA, [](int& sum) { sum += 1; });
    ev.Subscribe(&fixedB, [](int& sum) { sum += 2; });
    constexpr int kRaises = 20000, kChanges = 5000;
    // Atomic because any raiser may set it while the others run.
    std::atomic<bool> bad{false};
    std::vector<std::thread> raisers;
    for (int t = 0; t < 3; ++t) {
        raisers.emplace_back([&] {
            for (int i = 0; i < kRaises; ++i) {
                // Each raise has its own sum, so the raisers share nothing but the event and the
                // flag.
                int sum = 0;
                ev.Raise(sum);
                // The fixed listeners give 1 + 2 = 3, and with the changing one 3 + 4 = 7; any
                // other sum means a raise saw a broken list.
                if (sum != 3 && sum != 7) {
                    bad = true;
                }
            }
        });
    }
    int churn = 0;
    for (int i = 0; i < kChanges; ++i) {
        ev.Subscribe(&churn, [](int& sum) { sum += 4; });
        ev.Unsubscribe(&churn);
    }
    for (auto& th : raisers) {
        // Joined before the checks, so the flag is final and no raise is still using the event.
        th.join();
    }
    EXPECT_FALSE(bad);
    EXPECT_EQ(ev.Count(), 2u);
}

// A listener that leaves during its own raise, raise after raise: the replaced lists are freed by
// the next subscribe (a leak shows under the sanitizer build), and the others keep running.
TEST(MulticastEventTest, ListenersThatLeaveDuringTheRaiseLeaveNothingBehind) {
    MulticastEvent<> ev;
    // Each variable is both the listener's key and its counter.
    int stays = 0, once = 0;
    ev.Subscribe(&stays, [&] { ++stays; });
    for (int i = 0; i < 1000; ++i) {
        ev.Subscribe(&once, [&] {
            ++once;
            // Removes the listener that is running, so its stored callable must last until this
            // call returns.
            ev.Unsubscribe(&once);
        });
        ev.Raise();
        // The second raise shows that the listener has left: each round adds 2 to stays but only 1
        // to once, hence 2000 and 1000.
        ev.Raise();
    }
    EXPECT_EQ(stays, 2000);
    EXPECT_EQ(once, 1000);
    EXPECT_EQ(ev.Count(), 1u);
}

} // namespace

namespace {

// A listener that destroys the event's owner in the middle of a raise: the rest of the list as it
// was still runs and nothing reads the freed event (the sanitizer build checks the memory).
TEST(MulticastEventTest, AListenerMayDestroyTheEventItIsRaisedFrom) {
    struct Owner {
        MulticastEvent<> died;
    };
    // A plain pointer, because the listener below does the delete; nothing after the raise may use
    // it.
    auto* owner = new Owner();
    int before = 0, after = 0, key = 0;
    owner->died.Subscribe(&before, [&] { ++before; });
    // Placed in the middle, so one listener runs before the event is destroyed and one still has
    // to run after it.
    owner->died.Subscribe(&key, [&] { delete owner; });
    // Touches only a local of the test, not the owner, so it can run once the owner is gone.
    owner->died.Subscribe(&after, [&] { ++after; });
    owner->died.Raise();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
}

} // namespace
