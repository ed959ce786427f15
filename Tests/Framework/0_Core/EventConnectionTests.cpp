/*
 * Follows how long a listener stays subscribed through the connection object it was given:
 * dropped, disconnected, moved, overwritten, or outliving its event. Count shows who is still
 * subscribed and Raise shows who is still called. The last test uses components that keep their
 * connections as a member and clear them in OnDestroy; they share one static event, so the test
 * has to end with no listener on it.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

using Tavrin::Core::Runtime::MulticastEvent;

namespace {

struct Counter {
    int calls = 0;
    void OnValue(int) { ++calls; }
};

// A listener's subscriptions end with its connections, however they were made.
TEST(EventConnectionTest, EveryKindOfConnectUnsubscribesWhenItsConnectionGoes) {
    MulticastEvent<int> ev;
    Counter counter;
    int keyedCalls = 0;
    struct Case {
        const char* what;
        // Connecting waits until the loop calls this, so only one case is subscribed at a time and
        // each count can be exactly 1.
        std::function<Engine::ScopedConnection()> connect;
    };
    const std::vector<Case> cases = {
        {"member", [&] { return ev.Connect<&Counter::OnValue>(&counter); }},
        {"keyed", [&] { return ev.Connect(&keyedCalls, [&](int) { ++keyedCalls; }); }},
        {"handler",
         [&] { return ev.Connect(MulticastEvent<int>::Handler::Of<&Counter::OnValue>(&counter)); }},
    };
    for (const Case& c : cases) {
        {
            // The connection lives only in this inner block; leaving the block is what
            // unsubscribes.
            Engine::ScopedConnection connection = c.connect();
            EXPECT_TRUE(connection.Connected()) << c.what;
            EXPECT_EQ(ev.Count(), 1u) << c.what;
        }
        EXPECT_EQ(ev.Count(), 0u) << c.what;
    }
    ev.Raise(1);
    EXPECT_EQ(counter.calls + keyedCalls, 0);

    // Disconnect ends it early; the connection then holds nothing.
    Engine::ScopedConnection connection = ev.Connect<&Counter::OnValue>(&counter);
    connection.Disconnect();
    EXPECT_FALSE(connection.Connected());
    EXPECT_EQ(ev.Count(), 0u);
}

TEST(EventConnectionTest, AMovedConnectionEndsTheSubscriptionOnlyWhenItsLastHolderGoes) {
    MulticastEvent<int> ev;
    Counter counter;
    std::optional<Engine::ScopedConnection> moved;
    {
        Engine::ScopedConnection first = ev.Connect<&Counter::OnValue>(&counter);
        // The subscription passes to the optional, so when first is destroyed at the end of the
        // block it must not unsubscribe.
        moved.emplace(std::move(first));
        EXPECT_FALSE(first.Connected());
    }
    EXPECT_EQ(ev.Count(), 1u) << "the moved-from connection leaves nothing";
    ev.Raise(1);
    EXPECT_EQ(counter.calls, 1);

    // Assigning over a live connection ends the subscription it held.
    Counter other;
    *moved = ev.Connect<&Counter::OnValue>(&other);
    // Only the new listener hears this raise, so counter stays at 1 while other reaches 1.
    ev.Raise(2);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(other.calls, 1);

    Engine::ScopedConnections owned;
    // The collection takes the subscription over; resetting the optional then destroys an empty
    // connection and the count stays at 1.
    owned += std::move(*moved);
    moved.reset();
    EXPECT_EQ(ev.Count(), 1u);
    owned.Clear();
    EXPECT_EQ(ev.Count(), 0u);
}

TEST(EventConnectionTest, AConnectionFollowsAMovedEventAndOutlivesOneThatIsGone) {
    Counter counter;
    auto ev = std::make_unique<MulticastEvent<int>>();
    Engine::ScopedConnection connection = ev->Connect<&Counter::OnValue>(&counter);
    // The connection was made on the old event, which is destroyed next, so it has to find its
    // listener through the event that now holds the list.
    MulticastEvent<int> moved(std::move(*ev));
    ev.reset();
    EXPECT_EQ(moved.Count(), 1u);
    connection.Disconnect();
    EXPECT_EQ(moved.Count(), 0u) << "the listener left the event it moved to";

    auto gone = std::make_unique<MulticastEvent<int>>();
    connection = gone->Connect<&Counter::OnValue>(&counter);
    gone.reset();
    connection.Disconnect(); // nothing left to touch
    EXPECT_FALSE(connection.Connected());

    Engine::Signal<int> signal;
    {
        Engine::ScopedConnection scoped = signal.ConnectScoped([&](int) { ++counter.calls; });
        EXPECT_EQ(signal.Count(), 1u);
    }
    EXPECT_EQ(signal.Count(), 0u);
    auto goneSignal = std::make_unique<Engine::Signal<int>>();
    // The same connection variable holds an event's or a signal's subscription.
    connection = goneSignal->ConnectScoped([](int) {});
    // The signal goes first. The connection is still set, and its destructor at the end of the
    // test must cope with that.
    goneSignal.reset();
}

// A component that hears a static event for as long as it exists.
class Hearer : public Engine::Component {
public:
    // Static, so it outlives every component and runtime; a listener left on it would keep calling
    // through a destroyed this.
    inline static MulticastEvent<int> sEvent;
    inline static std::vector<std::string> heard;
    std::string tag;
    void OnCreate() override {
        m_connections += sEvent.Connect(this, [this](int v) {
            heard.push_back(tag + std::to_string(v));
            // Only the first raise destroys. Afterwards victim points to a component that is gone,
            // so Raise(2) must not reach the pointer.
            if (v == 1 && victim) {
                // The later hearer takes the earlier one's object down inside the raise.
                Engine::DestroyImmediate(&victim->GetSceneObject());
            }
        });
    }
    // This also runs in the middle of a raise, when the other hearer destroys this one.
    void OnDestroy() override { m_connections.Clear(); }
    Hearer* victim = nullptr;

private:
    Engine::ScopedConnections m_connections;
};

ENGINE_REFLECT(Hearer) {
    type.Name("Tests.Hearer").Base<Engine::Component>();
}

TEST(EventConnectionTest, AComponentDestroyedMidRaiseLeavesNoListenerBehind) {
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Hearer::heard.clear();
    // Created first, a also subscribes first, so it has already recorded "a1" when b's listener
    // destroys it.
    auto* a = Engine::SceneObject::Create("a")->AddComponent<Hearer>();
    // The component has subscribed by now; its listener reads the tag at raise time, so setting it
    // here is early enough.
    a->tag = "a";
    auto* b = Engine::SceneObject::Create("b")->AddComponent<Hearer>();
    b->tag = "b";
    b->victim = a;
    ASSERT_EQ(Hearer::sEvent.Count(), 2u);

    Hearer::sEvent.Raise(1);
    EXPECT_EQ(Hearer::heard, (std::vector<std::string>{"a1", "b1"}));
    EXPECT_EQ(Hearer::sEvent.Count(), 1u) << "the destroyed component's listener is gone";
    Hearer::sEvent.Raise(2);
    EXPECT_EQ(Hearer::heard, (std::vector<std::string>{"a1", "b1", "b2"}));

    Engine::DestroyImmediate(&b->GetSceneObject());
    EXPECT_EQ(Hearer::sEvent.Count(), 0u);
}

} // namespace
