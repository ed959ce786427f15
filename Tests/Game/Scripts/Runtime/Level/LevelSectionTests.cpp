/*
 * Checks a level section as a trigger volume and as the one active section of the level. Tests
 * build sections and multi-collider actors in a small runtime, move the actors with kinematic
 * bodies, step a few frames and then compare a shared journal of strings. Sections write to it
 * through their instance and static events, actors through the calls the section makes on them, so
 * one vector shows the order across both sources. The active section and the static events are
 * shared by the whole process, which is why the fixture subscribes and unsubscribes them around
 * each test. Further tests cover collecting enemies and hostages, the start pose and fitting the
 * box.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Renderer.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Events/Events.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"
#include "Game/Scripts/Runtime/Level/Actors/Cage.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/Transitions/SectionTransition.h"

namespace LevelTests {
namespace {

using Game::Scripts::Runtime::Level::ColliderFitMode;
using Game::Scripts::Runtime::Level::ILevelActor;
using Game::Scripts::Runtime::Level::LevelSection;

// Writes what its section tells it into a shared journal as "<object>:<call>".
class JournalActor : public Engine::Component, public ILevelActor {
public:
    // Points at the fixture's vector and does not own it. While it is null, calls are dropped
    // silently, so it is set right after the component is added.
    std::vector<std::string>* journal = nullptr;
    void Add(const std::string& what) {
        if (journal) {
            journal->push_back(Owner().Name() + ":" + what);
        }
    }
    void OnSectionEnter(LevelSection& s) override { Add("enter " + s.Owner().Name()); }
    void OnSectionExit(LevelSection& s) override { Add("exit " + s.Owner().Name()); }
    void OnActorActivated() override { Add("activated"); }
    void OnActorDeactivated() override { Add("deactivated"); }
};

ENGINE_REFLECT(JournalActor) {
    type.Name("Tests.LevelJournalActor").Base<Engine::Component>();
}

// Draws a box of size 2 around its object.
class BoxRenderer : public Engine::Renderer {
public:
    // The second vector holds half extents, so 1 on each axis gives the size of 2.
    Engine::Bounds LocalBounds() const override { return {Engine::Vector3{0}, Engine::Vector3{1}}; }
};

ENGINE_REFLECT(BoxRenderer) {
    type.Name("Tests.LevelBoxRenderer").Base<Engine::Renderer>();
}

class LevelSectionTest : public ::testing::Test {
protected:
    // The runtime member is already built when this body runs, so a section left over from an
    // earlier runtime must read as null here.
    LevelSectionTest() {
        // A section of an earlier test may still be recorded as active; it is gone with its runtime.
        EXPECT_EQ(LevelSection::ActiveSection(), nullptr);
        // The static events report sections of any test, so the handler takes the name from the
        // section it is given.
        LevelSection::sSectionActivated.Subscribe(this, [this](LevelSection& s) { Add("s-activated", s); });
        LevelSection::sSectionDeactivated.Subscribe(this,
                                                    [this](LevelSection& s) { Add("s-deactivated", s); });
    }
    // The static events live longer than the fixture and their handlers capture it, so leaving
    // them subscribed would have the next test call into a destroyed object.
    ~LevelSectionTest() override {
        LevelSection::sSectionActivated.Unsubscribe(this);
        LevelSection::sSectionDeactivated.Unsubscribe(this);
    }
    void Add(const std::string& what, LevelSection& s) { journal.push_back(s.Owner().Name() + ":" + what); }

    // The default size of 4 gives a box from -2 to 2 around the position; the actor tests below
    // choose their coordinates against these edges.
    LevelSection* Section(const std::string& name, Engine::Vector3 at,
                          Engine::Vector3 size = Engine::Vector3{4}) {
        auto* o = Engine::SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        auto* section = o->AddComponent<LevelSection>();
        // No collider is added here: adding the LevelSection brings the box with it, and this line
        // would dereference null if that stopped.
        o->GetComponent<Engine::BoxCollider>()->SetSize(size);
        // "activated" comes from the instance event and "s-activated" from the static one, so the
        // journal can tell which was raised first.
        section->SectionActivated.Subscribe(this, [this](LevelSection& s) { Add("activated", s); });
        section->SectionDeactivated.Subscribe(this, [this](LevelSection& s) { Add("deactivated", s); });
        return section;
    }
    // An actor whose colliders sit on children (a body and two limbs), moved as one kinematic body.
    Engine::Rigidbody* Actor(const std::string& name, Engine::Vector3 at,
                             std::vector<Engine::Vector3> limbs) {
        // The journal component and the body sit on the root, the colliders on its children, so
        // the section has to find the actor from a collider below it.
        auto* o = Engine::SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<JournalActor>()->journal = &journal;
        auto* body = o->AddComponent<Engine::Rigidbody>();
        // A kinematic body is not pulled down by gravity and moves when MovePosition tells it to,
        // which keeps the limb positions exact.
        body->SetIsKinematic(true);
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            auto* limb = Engine::SceneObject::Create(name + "-limb" + std::to_string(i), o);
            limb->GetTransform().SetLocalPosition(limbs[i]);
            // A limb reaches 0.25 to each side of its position, so it is fully outside the default
            // box beyond 2.25.
            limb->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3{0.5f});
        }
        return body;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.02f);
        }
    }
    // The move is carried out by the simulation, not by the call itself, so the frames are needed
    // before the journal is read.
    void MoveTo(Engine::Rigidbody* body, Engine::Vector3 at) {
        body->MovePosition(at);
        Frames(2);
    }

    // The capture comes before the runtime so that it is destroyed after it.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    std::vector<std::string> journal;
};

// Adding the one component has to be enough: body, trigger box and transition are all expected
// without being added by the test.
TEST_F(LevelSectionTest, ASectionIsAKinematicTriggerBoxWithItsTransitionFromCreation) {
    LevelSection* section = Section("A", {0, 0, 0});
    auto* body = section->GetComponent<Engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(body->UseGravity());
    EXPECT_TRUE(section->GetComponent<Engine::BoxCollider>()->IsTrigger());
    ASSERT_NE(section->Transition(), nullptr);
    EXPECT_EQ(section->Transition(),
              section->GetComponent<Game::Scripts::Runtime::Level::Transitions::SectionTransition>());
    // Gives a wrongly configured body time to fall; five steps of 0.02 s under gravity would
    // already move it off the origin.
    Frames(5);
    EXPECT_EQ(section->GetTransform().Position(), Engine::Vector3(0)) << "no gravity, no fall";
}

// The journal at the end lists seven entries for nine calls of Activate and Deactivate; the others
// must leave no trace. Section B has no zone event, so its activation ends with the static one.
TEST_F(LevelSectionTest, OneSectionIsActiveAtATimeAndEachChangeRaisesInstanceThenStaticThenZoneEvent) {
    LevelSection* a = Section("A", {0, 0, 0});
    LevelSection* b = Section("B", {10, 0, 0});
    auto* zone = runtime.Assets().Create<Tavrin::MVVM::Runtime::VoidEvent>("ZoneA");
    Tavrin::MVVM::Runtime::Event<> zoneRef;
    zoneRef.SetReference(zone);
    // Section A is given a reference to the event asset, so the test can listen on the asset
    // itself and see the section raise it.
    a->SetZoneActivationEvent(zoneRef);
    zone->Invoked().Subscribe(
        Tavrin::MVVM::Runtime::IEventSource<>::Handler::Keyed(this, [this] { journal.push_back("A:zone"); }));

    b->Deactivate(); // not active: nothing
    a->Activate();
    b->Activate(); // another is active: nothing
    a->Activate(); // already active: nothing
    EXPECT_EQ(LevelSection::ActiveSection(), a);
    EXPECT_TRUE(a->Active());
    EXPECT_FALSE(b->Active());
    // Another section is active, so this must not switch that one off; the next call on A still
    // finds it active and writes its two entries.
    b->Deactivate();
    a->Deactivate();
    a->Deactivate();
    EXPECT_EQ(LevelSection::ActiveSection(), nullptr);
    // Works now because A has released the slot; the same call was ignored further up.
    b->Activate();
    EXPECT_EQ(journal, (std::vector<std::string>{"A:activated", "A:s-activated", "A:zone", "A:deactivated",
                                                 "A:s-deactivated", "B:activated", "B:s-activated"}));
    // Unsubscribing takes a handler built with the same key, without the callback.
    zone->Invoked().Unsubscribe(Tavrin::MVVM::Runtime::IEventSource<>::Handler::Keyed(this));
}

// The section is destroyed without Deactivate, so the record of the active one has to notice by
// itself that its object is gone. Otherwise no later section could be activated.
TEST_F(LevelSectionTest, TheActiveSectionReadsAsNoneOnceItIsDestroyedSoTheNextCanBeActivated) {
    LevelSection* a = Section("A", {0, 0, 0});
    a->Activate();
    Engine::Destroy(&a->Owner());
    Frames(1);
    EXPECT_EQ(LevelSection::ActiveSection(), nullptr);
    LevelSection* next = Section("Next", {0, 0, 0});
    next->Activate();
    EXPECT_EQ(LevelSection::ActiveSection(), next);
    // Leaves no active section behind, since that record is static.
    next->Deactivate();
}

TEST_F(LevelSectionTest, AnActorWithSeveralCollidersEntersOnceAndLeavesWithItsLastCollider) {
    LevelSection* section = Section("A", {0, 0, 0});
    // Two limbs 2 m apart: one can be inside while the other is out.
    Engine::Rigidbody* actor = Actor("Guard", {-6, 0, 0}, {{0, 0, 0}, {-2, 0, 0}});
    // The limbs stand at x -6 and -8, well outside the box that ends at -2, so nobody has entered
    // yet.
    Frames(2);
    EXPECT_TRUE(section->CurrentActors().empty());

    // Limbs at 0.5 and -1.5 both touch the trigger, yet one "enter" is expected: the section
    // counts actors, not colliders.
    MoveTo(actor, {0.5f, 0, 0}); // both limbs inside
    EXPECT_EQ(journal, (std::vector<std::string>{"Guard:enter A"}));
    ASSERT_EQ(section->CurrentActors().size(), 1u);

    // The limbs are now at 3 and 1. Reporting an exit for the first collider that leaves would add
    // a journal entry here.
    MoveTo(actor, {3.0f, 0, 0}); // the first limb is out, the second still in
    EXPECT_EQ(journal.size(), 1u) << "an actor still standing in the box stays";
    EXPECT_EQ(section->CurrentActors().size(), 1u);

    // The limbs are at 6 and 4, so the last collider is out and the exit is reported, once.
    MoveTo(actor, {6.0f, 0, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"Guard:enter A", "Guard:exit A"}));
    EXPECT_TRUE(section->CurrentActors().empty());

    // The limbs are at 2.5 and 0.5. The first stays outside because it starts at 2.25, so the
    // second alone must be enough for a new entry.
    MoveTo(actor, {2.5f, 0, 0}); // back in with the second limb only
    EXPECT_EQ(journal.back(), "Guard:enter A");
}

TEST_F(LevelSectionTest, AnActorLeavesWhenItsLastColliderInsideIsDestroyedAndIsDroppedWhenItIsDestroyed) {
    LevelSection* section = Section("A", {0, 0, 0});
    // The guard's limbs at x 0 and 1 are both inside; the crate has one limb and serves as the
    // actor that must not be affected by the guard's losses.
    Engine::Rigidbody* guard = Actor("Guard", {0, 0, 0}, {{0, 0, 0}, {1, 0, 0}});
    Engine::Rigidbody* crate = Actor("Crate", {0, 1, 0}, {{0, 0, 0}});
    Frames(2);
    ASSERT_EQ(section->CurrentActors().size(), 2u);

    // A destroyed collider has to count as one that left, although it never moved out of the box.
    Engine::Destroy(guard->Owner().Children()[0]);
    Frames(2);
    EXPECT_EQ(section->CurrentActors().size(), 2u) << "one limb is still inside";
    // Index 0 again: the first limb has left the child list by now, so this is the one that
    // remained.
    Engine::Destroy(guard->Owner().Children()[0]);
    Frames(2);
    // The guard itself still exists, without colliders, and has been told that it left; the crate
    // is untouched.
    EXPECT_EQ(section->CurrentActors(), std::vector<ILevelActor*>{crate->GetComponent<JournalActor>()});
    EXPECT_EQ(journal, (std::vector<std::string>{"Guard:enter A", "Crate:enter A", "Guard:exit A"}));

    // A destroyed actor is never told anything again.
    Engine::Destroy(&crate->Owner());
    // One frame carries out the destruction. The journal stays at three entries after it, so the
    // crate gets neither an exit nor an activation.
    Frames(1);
    section->ActivateActors();
    EXPECT_TRUE(section->CurrentActors().empty());
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(LevelSectionTest, StaticCollidersAndBodiesThatStartInsideAreEnteredAndActivatedOnce) {
    LevelSection* section = Section("A", {0, 0, 0});
    // A prop without a body whose actor sits on its parent, and a body already inside.
    auto* prop = Engine::SceneObject::Create("Lever");
    // The lever has the actor but no collider or body of its own; the trigger meets the handle and
    // has to search upwards for the actor.
    prop->AddComponent<JournalActor>()->journal = &journal;
    auto* handle = Engine::SceneObject::Create("Handle", prop);
    handle->GetTransform().SetPosition({1, 0, 1});
    handle->AddComponent<Engine::BoxCollider>();
    Actor("Guard", {-1, 0, 0}, {{0, 0, 0}});
    // Outside: never an actor of this section.
    Actor("Far", {20, 0, 0}, {{0, 0, 0}});
    // Nothing moves in this test, so entering depends on overlaps that exist from the first step
    // on, not on a collider crossing the edge.
    Frames(2);
    section->ActivateActors();
    section->DeactivateActors();
    // Both actors get one entry per call, in the order they entered. The object at x 20 appears
    // nowhere.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Lever:enter A", "Guard:enter A", "Lever:activated",
                                        "Guard:activated", "Lever:deactivated", "Guard:deactivated"}));
}

TEST_F(LevelSectionTest, EnemiesAndHostagesBelowAreCollectedSwitchedOffOnesIncludedAndDestroyedOnesDropOut) {
    using Game::Scripts::Runtime::Characters::Enemy;
    using Game::Scripts::Runtime::Characters::Hostage;
    // Built switched off, as a scene is loaded: the section finds what is below it when it comes up.
    auto* o = Engine::SceneObject::Create("A");
    // With the object off, adding the section does not bring it up yet, so the children can be
    // built first and are there when it looks for them.
    o->SetActive(false);
    o->AddComponent<LevelSection>();
    // Enemy and Hostage are added on top of a Character on the same object, so the character has
    // to come first.
    auto character = [](const std::string& name, Engine::SceneObject* parent) {
        auto* c = Engine::SceneObject::Create(name, parent);
        c->AddComponent<::Character>();
        return c;
    };
    auto* guard = character("Guard", o)->AddComponent<Enemy>();
    auto* group = Engine::SceneObject::Create("Group", o);
    auto* sleeper = character("Sleeper", group)->AddComponent<Enemy>();
    // The sleeper is inactive through its parent when the section comes up, and a search limited
    // to active objects would miss it.
    group->SetActive(false);
    auto* cage = Engine::SceneObject::Create("Cage", o);
    cage->AddComponent<Game::Scripts::Runtime::Level::Cage>();
    auto* hostage = character("Hostage", cage)->AddComponent<Hostage>();
    // Elsewhere: not this section's.
    character("Stranger", nullptr)->AddComponent<Enemy>();
    // This is the moment of collection: the section wakes with the complete hierarchy below it.
    o->SetActive(true);
    auto* section = o->GetComponent<LevelSection>();
    // The exact vectors also fix the order, a direct child before one in a group, and leave out
    // the stranger, which has no parent.
    EXPECT_EQ(section->Enemies(), (std::vector<Enemy*>{guard, sleeper}));
    EXPECT_EQ(section->Hostages(), std::vector<Hostage*>{hostage});
    // Enemy has an Owner() of its own that returns the character, so the cast picks the
    // component's version, which returns the scene object.
    Engine::Destroy(&static_cast<Engine::Component*>(guard)->Owner());
    Frames(1);
    EXPECT_EQ(section->Enemies(), std::vector<Enemy*>{sleeper});
}

TEST_F(LevelSectionTest, TheStartPointPoseIsCopiedToATransform) {
    LevelSection* section = Section("A", {0, 0, 0});
    auto* stand = Engine::SceneObject::Create("Stand", &section->Owner());
    // The section is at the origin and unturned, so the stand's world pose equals the numbers
    // given here.
    stand->GetTransform().SetPositionAndRotation({1, 2, 3}, glm::angleAxis(0.7f, Engine::Vectors::Up));
    section->SetPlayerStandPoint(&stand->GetTransform());
    auto* target = Engine::SceneObject::Create("Player");
    section->SetTransformToStartPoint(target->GetTransform());
    EXPECT_LT(glm::length(target->GetTransform().Position() - Engine::Vector3(1, 2, 3)), 1e-5f);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(target->GetTransform().Rotation(), stand->GetTransform().Rotation())), 1,
                1e-5f);
}

TEST_F(LevelSectionTest, TheBoxIsFittedToTheCollidersOrRenderersBelowInTheSectionsSpace) {
    struct Case {
        ColliderFitMode mode;
        Engine::Vector3 center; // local
        Engine::Vector3 size;
    };
    // The combined box starts as a point at the section's position.
    for (const Case& c : {Case{ColliderFitMode::Colliders, {1.5f, 0, 0}, {6, 1, 1}},
                          Case{ColliderFitMode::Renderers, {-1.5f, 0, 0}, {3, 2, 2}}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Away from the origin, so a centre left in world space would be off by 10. The section's
        // own box of size 4 must not count, or the height would be 4 instead of 1.
        LevelSection* section = Section("A", {10, 0, 0});
        const Engine::Quaternion turn = glm::angleAxis(glm::radians(90.0f), Engine::Vectors::Up);
        // A quarter turn swaps x and z in world space; bounds measured without undoing it would
        // give a box of 1 by 6 instead of 6 by 1.
        section->GetTransform().SetRotation(turn);
        // Measured with the section unturned: unit cubes at local x +4 and -1, a renderer box at -2.
        auto* right = Engine::SceneObject::Create("Right", &section->Owner());
        right->GetTransform().SetLocalPosition({4, 0, 0});
        right->AddComponent<Engine::BoxCollider>();
        auto* left = Engine::SceneObject::Create("Left", &section->Owner());
        left->GetTransform().SetLocalPosition({-1, 0, 0});
        left->AddComponent<Engine::BoxCollider>();
        auto* shape = Engine::SceneObject::Create("Shape", &section->Owner());
        shape->GetTransform().SetLocalPosition({-2, 0, 0});
        shape->AddComponent<BoxRenderer>();
        section->AdjustCollider(c.mode);
        auto* box = section->GetComponent<Engine::BoxCollider>();
        EXPECT_LT(glm::length(box->Center() - c.center), 1e-4f);
        EXPECT_LT(glm::length(box->Size() - c.size), 1e-4f);
        EXPECT_NEAR(std::abs(glm::dot(section->GetTransform().Rotation(), turn)), 1, 1e-5f) << "turned back";
        // Removed at once, without waiting for a frame, so the next case starts without this
        // section and its children.
        Engine::DestroyImmediate(&section->Owner());
    }
}

TEST_F(LevelSectionTest, AnUnknownFitModeIsAnArgumentErrorAndChangesNothing) {
    // A size of 3 differs from the default, so a box that was reset or refitted before the error
    // would show.
    LevelSection* section = Section("A", {0, 0, 0}, {3, 3, 3});
    EXPECT_THROW(section->AdjustCollider(static_cast<ColliderFitMode>(2)), Engine::OutOfRangeError);
    EXPECT_EQ(section->GetComponent<Engine::BoxCollider>()->Size(), Engine::Vector3(3));
}

} // namespace
} // namespace LevelTests
