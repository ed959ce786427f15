/*
 * Pins down small contracts of the level code: how a transition path hands out its timed events,
 * what the shared enemies bounds start as, and that a cage is destructed once. The path tests
 * drive UpdateEvents by hand with a position along the path and record what EventInvoked reports;
 * a fired event leaves the path's list. The bounds are static state, so the test that changes them
 * puts the empty value back. Only the cage test needs a running engine.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Game/Scripts/Runtime/Level/Actors/Cage.h"
#include "Game/Scripts/Runtime/Level/Events/SectionsManagerEvents.h"
#include "Game/Scripts/Runtime/Level/Transitions/SectionTransition.h"

using Game::Scripts::Runtime::Level::Cage;
using Game::Scripts::Runtime::Level::SectionsManagerEvents;
using Game::Scripts::Runtime::Level::Transitions::SectionTransition;
using Game::Scripts::Runtime::Level::Transitions::TransitionEventType;
using Game::Scripts::Runtime::Level::Transitions::TransitionPath;
using Definition = SectionTransition::TimeEventDefinition;

namespace {

// Events are listed in ascending time, which makes the reverse firing order within one large step
// visible.
TransitionPath JumpPath() {
    return TransitionPath(Engine::VertexPath({{0, 0, 0}, {0, 0, 10}}),
                          {{0.1f, TransitionEventType::JumpStarted},
                           {0.8f, TransitionEventType::JumpEnding},
                           {1.0f, TransitionEventType::JumpEnded}});
}

// Two JumpStarted events, at 0.2 and 0.6, with an Undefined one listed between them; the search
// goes by list order and type.
TEST(TransitionPathTest, TryGetEventFindsTheFirstOfATypeUntilItFired) {
    TransitionPath path(Engine::VertexPath({{0, 0, 0}, {0, 0, 1}}),
                        {{0.2f, TransitionEventType::JumpStarted},
                         {0.0f, TransitionEventType::Undefined},
                         {0.6f, TransitionEventType::JumpStarted}});
    // Filled with a value that is not expected back, so the check below proves that the out
    // parameter was written.
    Definition found{0.5f, TransitionEventType::JumpEnded};
    EXPECT_TRUE(path.TryGetEvent(TransitionEventType::JumpStarted, found));
    EXPECT_EQ(found, (Definition{0.2f, TransitionEventType::JumpStarted}));
    // Missing, and the Undefined record that counts as none: false with the empty record.
    for (TransitionEventType missing : {TransitionEventType::JumpEnding, TransitionEventType::Undefined}) {
        // Refilled for each type: a failed lookup has to overwrite the old content with the
        // default record, not leave it alone.
        found = {0.5f, TransitionEventType::JumpEnded};
        EXPECT_FALSE(path.TryGetEvent(missing, found));
        EXPECT_EQ(found, Definition{});
    }
    // Passing 0.3 fires and removes the event at 0.2 but not the one at 0.6, so the same query now
    // finds the second.
    path.UpdateEvents(0.3f);
    EXPECT_TRUE(path.TryGetEvent(TransitionEventType::JumpStarted, found));
    EXPECT_FLOAT_EQ(found.TimeAtPath, 0.6f);
}

TEST(TransitionPathTest, EventsFireOnceWhenPassedAndLastListedFirstWithinOneStep) {
    TransitionPath path = JumpPath();
    std::vector<TransitionEventType> fired;
    // The address of the vector serves as the subscription key; the handler needs both path and
    // vector alive, and both are locals of the test.
    path.EventInvoked.Subscribe(&fired, [&](const Definition& e) { fired.push_back(e.Type); });

    path.UpdateEvents(0.05f);
    EXPECT_TRUE(fired.empty());
    path.UpdateEvents(0.1f); // an event fires at its own time
    // 0.5 lies between 0.1 and 0.8, so this step adds nothing and the first event is not repeated.
    path.UpdateEvents(0.5f);
    EXPECT_EQ(fired, std::vector<TransitionEventType>{TransitionEventType::JumpStarted});
    path.UpdateEvents(1.0f); // both left at once: the later-listed first
    path.UpdateEvents(1.0f);
    EXPECT_EQ(fired, (std::vector<TransitionEventType>{TransitionEventType::JumpStarted,
                                                       TransitionEventType::JumpEnded,
                                                       TransitionEventType::JumpEnding}));
    EXPECT_TRUE(path.Events().empty());
}

TEST(TransitionPathTest, AListenerMovingThePathOnDoesNotUpsetTheWalk) {
    TransitionPath path = JumpPath();
    std::vector<TransitionEventType> fired;
    // The handler calls UpdateEvents again while the outer call is still walking the list.
    // JumpEnded is listed last and so fires first, which means two events are still pending when
    // the nested call starts.
    path.EventInvoked.Subscribe(&fired, [&](const Definition& e) {
        fired.push_back(e.Type);
        if (e.Type == TransitionEventType::JumpEnded) {
            path.UpdateEvents(1.0f);
        }
    });
    path.UpdateEvents(1.0f);
    // Three entries in total: the nested and the outer walk must not both report an event. The
    // size is asserted first because front() on an empty vector is undefined.
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired.front(), TransitionEventType::JumpEnded);
    EXPECT_TRUE(path.Events().empty());
}

TEST(SectionsManagerEventsTest, EnemiesBoundsStartAsTheUnitBoxAtTheOrigin) {
    const Engine::Bounds empty = SectionsManagerEvents::CurrentSectionEnemiesBounds();
    EXPECT_EQ(empty.center, Engine::Vector3(0));
    EXPECT_EQ(empty.size(), Engine::Vector3(1));
    SectionsManagerEvents::SetCurrentSectionEnemiesBounds({{1, 2, 3}, {4, 4, 4}});
    EXPECT_EQ(SectionsManagerEvents::CurrentSectionEnemiesBounds().center, Engine::Vector3(1, 2, 3));
    // The bounds are static and outlive the test, so later readers in the same process would
    // otherwise see the box at (1, 2, 3).
    SectionsManagerEvents::SetCurrentSectionEnemiesBounds(SectionsManagerEvents::EmptyEnemiesBounds());
}

TEST(CageTest, DestructedIsRaisedOnceAndTheCageIsFoundFromBelow) {
    // Declared before the runtime and therefore destroyed after it, so the capture is still there
    // while the runtime shuts down.
    Engine::LogCapture log;
    Engine::Runtime runtime{Engine::RuntimeSettings{}};
    auto* cage = Engine::SceneObject::Create("Cage")->AddComponent<Cage>();
    // Created as a child of the cage's object, so the search from the hostage has to climb one
    // level.
    auto* inside = Engine::SceneObject::Create("Hostage", &cage->Owner());
    EXPECT_EQ(inside->GetComponentInParent<Cage>(), cage);
    int raised = 0;
    cage->Destructed.Subscribe(&raised, [&] { ++raised; });
    // A cage opens only once its section made it collect its bars.
    cage->OnActorActivated();
    cage->DestructCage();
    // The second call finds the cage already destructed and must not raise the event again.
    cage->DestructCage();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(cage->IsDestructed());
}

} // namespace
