/*
 * Checks how a transition between level sections is turned from scene points into world positions,
 * timed events and finally a path that can be sampled. A builder, either two-point or path-based,
 * fills a list of points and a list of position events for a target transform; a SectionTransition
 * owns one builder and makes the path from it. The fixture gives each test its own runtime and log
 * capture, so points are real scene objects and logged errors can be compared as text. The later
 * tests leave geometry and cover when a transition is valid, how a wrong builder type fails a
 * scene load, and what is reported once the level runs.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Curves/BezierPathComponent.h"
#include "Engine/Engine.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Level/Transitions/PathTransition.h"
#include "Game/Scripts/Runtime/Level/Transitions/SectionTransition.h"
#include "Game/Scripts/Runtime/Level/Transitions/TwoPointTransition.h"

namespace LevelTests {
namespace {

using Engine::Vector3;
using Game::Scripts::Runtime::Level::LevelSection;
using Game::Scripts::Runtime::Level::Transitions::PathTransition;
using Game::Scripts::Runtime::Level::Transitions::PositionEventDefinition;
using Game::Scripts::Runtime::Level::Transitions::SectionTransition;
using Game::Scripts::Runtime::Level::Transitions::TransitionEventType;
using Game::Scripts::Runtime::Level::Transitions::TwoPointTransition;

// One NaN or infinite component is enough to fail. Such values are what normalising a zero-length
// step between two equal points would give.
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const Engine::Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

class TransitionGeometryTest : public ::testing::Test {
protected:
    // Makes a new scene object on each call, so asking twice for "Target" gives two objects of
    // that name. The yaw is in degrees about the up axis, and the returned reference lasts only as
    // long as the object does.
    Engine::Transform& Point(const std::string& name, Vector3 at, float yawDegrees = 0) {
        auto* o = Engine::SceneObject::Create(name);
        o->GetTransform().SetPositionAndRotation(
            at, glm::angleAxis(glm::radians(yawDegrees), Engine::Vectors::Up));
        return o->GetTransform();
    }

    // Declared before the runtime, so it is built first and destroyed last; what the runtime logs
    // while starting or shutting down falls within its lifetime.
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

// The expected points read: target, bend point halfway to the start, the start twice (end of the
// approach, then beginning of the arc), and one point per arc segment. Two segments therefore give
// 6 points and one segment gives 5.
TEST_F(TransitionGeometryTest, TheTwoPointBuilderLaysTheBentApproachThenTheRaisedArcAndItsEvents) {
    const Vector3 S{0, 0, 2}; // the start point of the first cases
    struct Case {
        const char* what;
        Vector3 target;
        // Decides which way the approach bows. In both turning cases the midpoint is pushed 0.9
        // along the target's own forward: from (1, 0, 0) to (1, 0, 0.9) when facing +Z, and from
        // (0, 0, -1) to (-0.9, 0, -1) when facing -X.
        float targetYaw;
        Vector3 start, end;
        // In these cases start and end lie 4 apart, and 0.5 puts the arc's control point 2 above
        // them. The height at 0.8 is then 2 x 0.8 x 0.2 x 2 = 0.64, while the top, at 0.5, is 1.
        float height;
        int segments;
        std::vector<Vector3> points;
        Vector3 jumpEnding; // the arc at 0.8
    };
    const std::vector<Case> cases{
        // Facing the start point: the approach runs straight; arc top (0, 1, 4) over the middle.
        {"straight ahead",
         {0, 0, 0},
         0,
         S,
         {0, 0, 6},
         0.5f,
         2,
         {{0, 0, 0}, {0, 0, 1}, S, S, {0, 1, 4}, {0, 0, 6}},
         {0, 0.64f, 5.2f}},
        // The start point 90 degrees to the right: the approach bows forward by 2 x 90 x 0.005.
        {"turning right",
         {0, 0, 0},
         0,
         {2, 0, 0},
         {2, 0, 4},
         0.25f,
         1,
         {{0, 0, 0}, {1, 0, 0.9f}, {2, 0, 0}, {2, 0, 0}, {2, 0, 4}},
         {2, 0.32f, 3.2f}},
        // Turned to face -X, the same point is 90 degrees to the left: the bow goes the other way.
        {"turning left",
         {0, 0, 0},
         -90,
         {0, 0, -2},
         {4, 0, -2},
         0,
         1,
         {{0, 0, 0}, {-0.9f, 0, -1}, {0, 0, -2}, {0, 0, -2}, {4, 0, -2}},
         {3.2f, 0, -2}},
        // Already on the start point: no direction, no bend; every point is finite.
        {"on the start point",
         S,
         0,
         S,
         {0, 0, 6},
         0.5f,
         2,
         {S, S, S, S, {0, 1, 4}, {0, 0, 6}},
         {0, 0.64f, 5.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoPointTransition builder;
        builder.SetStartPoint(&Point("Start", c.start));
        builder.SetEndPoint(&Point("End", c.end));
        builder.SetParabolaHeightMult(c.height);
        builder.SetPathSegments(c.segments);
        ASSERT_TRUE(builder.Valid());
        std::vector<Vector3> points;
        std::vector<PositionEventDefinition> events;
        builder.FillPathData(Point("Target", c.target, c.targetYaw), points, events);
        ASSERT_EQ(points.size(), c.points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_LT(glm::length(points[i] - c.points[i]), 1e-4f) << i;
        }
        ASSERT_EQ(events.size(), 3u);
        // The first and last events are the given points themselves and are compared exactly. The
        // middle one is calculated along the arc, so it gets a tolerance.
        EXPECT_EQ(events[0], (PositionEventDefinition{c.start, TransitionEventType::JumpStarted}));
        EXPECT_EQ(events[1].Type, TransitionEventType::JumpEnding);
        EXPECT_LT(glm::length(events[1].WorldPosition - c.jumpEnding), 1e-4f);
        EXPECT_EQ(events[2], (PositionEventDefinition{c.end, TransitionEventType::JumpEnded}));

        // Made into a path, the repeated start point leaves every sample and heading finite, and the
        // events fall in order, the jump's start and end on their points (the path passes its points;
        // between them it bends smoothly, so the landing's place is only near the arc's).
        auto* owner = Engine::SceneObject::Create("Section");
        // The owner stands away from the origin, so a path wrongly shifted by the section's own
        // position would miss the target and end checks below.
        owner->GetTransform().SetPosition({5, 0, 5});
        auto* transition = owner->AddComponent<SectionTransition>();
        // The transition takes ownership of what it is given, so it receives a heap copy of the
        // local builder.
        auto made = std::make_unique<TwoPointTransition>(builder);
        transition->OverrideTransition(std::move(made));
        auto path = transition->CreatePathFromTransition(Point("Target", c.target, c.targetYaw));
        const Engine::VertexPath& vertices = path->Path();
        EXPECT_LT(glm::length(vertices.StartPoint() - c.target), 1e-4f);
        EXPECT_LT(glm::length(vertices.EndPoint() - c.end), 1e-4f);
        // A hundred additions of 0.01f gather rounding error, so the bound lies a little above 1
        // to keep the last sample from being dropped.
        for (float t = 0; t <= 1.0001f; t += 0.01f) {
            EXPECT_TRUE(Finite(vertices.GetPointAtTime(t)));
            EXPECT_TRUE(Finite(Engine::LookRotation(vertices.GetDirection(t))));
        }
        ASSERT_EQ(path->Events().size(), 3u);
        // Below any time on the path, so a first event at time 0 passes. Equal times are accepted;
        // only going backwards fails.
        float previous = -1;
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& e = path->Events()[i];
            EXPECT_EQ(e.Type, events[i].Type);
            EXPECT_GE(e.TimeAtPath, previous);
            previous = e.TimeAtPath;
            if (e.Type != TransitionEventType::JumpEnding) {
                EXPECT_LT(glm::length(vertices.GetPointAtTime(e.TimeAtPath) - events[i].WorldPosition),
                          1e-3f);
            }
        }
        // Path time is normalised: landing on the last point means time 1, whatever the path's
        // length.
        EXPECT_FLOAT_EQ(path->Events().back().TimeAtPath, 1);
    }
}

// With a point missing, the builder answers with a zero position and default bounds instead of
// failing, so both queries may be made before it is set up.
TEST_F(TransitionGeometryTest, AnArcIsBoundedByItsTopAndAMissingPointLeavesNothing) {
    TwoPointTransition builder;
    EXPECT_FALSE(builder.Valid());
    EXPECT_EQ(builder.GetPositionBetweenTwoPoints(0.5f), Vector3(0));
    EXPECT_EQ(builder.Bounds(), Engine::Bounds{});
    builder.SetStartPoint(&Point("Start", {0, 0, 0}));
    EXPECT_FALSE(builder.Valid()) << "the end point is missing";
    builder.SetEndPoint(&Point("End", {0, 0, 4}));
    // No height is set here, so the top of 1 over a span of 4 rests on the builder's default
    // multiplier; changing that default changes this result.
    const Engine::Bounds bounds = builder.Bounds();
    EXPECT_LT(glm::length(bounds.min() - Vector3(0, 0, 0)), 1e-5f);
    EXPECT_LT(glm::length(bounds.max() - Vector3(0, 1, 4)), 1e-5f)
        << "the arc's top is half the control's height";
}

TEST_F(TransitionGeometryTest, ThePathBuilderFollowsItsPathAndPlacesOnlyTheEventsAuthoredWithIt) {
    auto* pathObject = Engine::SceneObject::Create("Path");
    pathObject->GetTransform().SetPosition({0, 0, 10});
    auto* bezier = pathObject->AddComponent<Engine::BezierPathComponent>();
    // These points are local to the path object, which stands at z = 10, so (1, 1, 2) comes out as
    // (1, 1, 12) below.
    bezier->SetPoints({{0, 0, 0}, {1, 1, 2}, {0, 0, 4}});
    PathTransition builder;
    EXPECT_FALSE(builder.Valid());
    EXPECT_EQ(builder.Bounds(), Engine::Bounds{});
    builder.SetPath(bezier);
    ASSERT_TRUE(builder.Valid());
    std::vector<Vector3> points;
    std::vector<PositionEventDefinition> events;
    builder.FillPathData(Point("Target", {0, 0, 7}), points, events);
    // The target comes first, then the path's first point as the end of the approach, then the
    // path's own points beginning with that same one: 2 + 3 = 5.
    EXPECT_EQ(points, (std::vector<Vector3>{{0, 0, 7}, {0, 0, 10}, {0, 0, 10}, {1, 1, 12}, {0, 0, 14}}));
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(builder.Bounds().max().z, 14, 1e-4f);
    EXPECT_FALSE(builder.CarriesThePlayer(Point("Target", {0, 0, 7}))) << "no jump events yet";

    // Authored events stand where the path object puts them, in the order given.
    builder.SetEvents({{{0, 0, 0}, TransitionEventType::JumpStarted},
                       {{0, 0, 3}, TransitionEventType::JumpEnding},
                       {{0, 0, 4}, TransitionEventType::JumpEnded}});
    // Emptied so that the count of 5 speaks for the second call alone.
    points.clear();
    builder.FillPathData(Point("Target", {0, 0, 7}), points, events);
    EXPECT_EQ(points.size(), 5u);
    EXPECT_EQ(events, (std::vector<PositionEventDefinition>{{{0, 0, 10}, TransitionEventType::JumpStarted},
                                                            {{0, 0, 13}, TransitionEventType::JumpEnding},
                                                            {{0, 0, 14}, TransitionEventType::JumpEnded}}));
    EXPECT_TRUE(builder.CarriesThePlayer(Point("Target", {0, 0, 7})));
}

TEST_F(TransitionGeometryTest, ValidityNeedsABuilderThatCanLayAPathAndAConnectedSectionSwitchedOn) {
    auto* a = Engine::SceneObject::Create("A")->AddComponent<LevelSection>();
    auto* b = Engine::SceneObject::Create("B")->AddComponent<LevelSection>();
    SectionTransition* transition = a->Transition();
    auto builder = std::make_unique<TwoPointTransition>();
    builder->SetStartPoint(&Point("Start", {0, 0, 1}));
    builder->SetEndPoint(&Point("End", {0, 0, 5}));
    // Moving the unique_ptr leaves the builder at the same address, so this pointer can still
    // change it inside the transition. It must not be used once the transition's builder is
    // replaced.
    TwoPointTransition* kept = builder.get();
    transition->OverrideTransition(std::move(builder));
    EXPECT_FALSE(transition->Valid()) << "no connected section";
    transition->OverrideConnectedSection(b);
    EXPECT_TRUE(transition->Valid());
    EXPECT_EQ(transition->ConnectedSection(), b);
    EXPECT_EQ(transition->Bounds(), kept->Bounds());
    b->Owner().SetActive(false);
    EXPECT_FALSE(transition->Valid()) << "the connected section is switched off";
    b->Owner().SetActive(true);
    kept->SetStartPoint(nullptr);
    EXPECT_FALSE(transition->Valid());
    transition->OverrideTransition(nullptr);
    EXPECT_FALSE(transition->Valid());
    // With no builder left, the bounds fall back to the section's current position and a zero
    // vector, so moving the section moves them.
    a->GetTransform().SetPosition({3, 0, 0});
    EXPECT_EQ(transition->Bounds(), (Engine::Bounds{{3, 0, 0}, Vector3{0}}));
}

// One wrong component type rejects the whole scene: the returned scene is invalid, exactly one
// error is logged, and no LevelSection from the file remains in the runtime.
TEST_F(TransitionGeometryTest, ABuilderOfAnotherTypeFailsTheSceneWithAClearError) {
    const Engine::Scene scene = runtime.LoadScene(TV_TEST_DATA_DIR "/Level/WrongTransitionBuilder.json",
                                                  Engine::SceneLoadMode::Additive);
    EXPECT_FALSE(scene.IsValid());
    const auto errors = log.Texts(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(
                  "\"Engine.Rigidbody\" is not a Game.Scripts.Runtime.Level.Transitions.TransitionImplBase"),
              std::string::npos)
        << errors[0];
    EXPECT_TRUE(runtime.FindObjectsOfType<LevelSection>().empty());
}

TEST_F(TransitionGeometryTest, ASectionWhosePathCannotCarryThePlayerIsReportedByNameWhenTheLevelStarts) {
    auto* pathObject = Engine::SceneObject::Create("Path");
    auto* bezier = pathObject->AddComponent<Engine::BezierPathComponent>();
    bezier->SetPoints({{0, 0, 0}, {0, 0, 4}});
    // The name becomes part of the expected messages. A path section gets a builder without jump
    // events, while a two-point section brings its own events.
    auto make = [&](const std::string& name, bool path) {
        auto* section = Engine::SceneObject::Create(name)->AddComponent<LevelSection>();
        if (path) {
            auto builder = std::make_unique<PathTransition>();
            builder->SetPath(bezier);
            section->Transition()->OverrideTransition(std::move(builder));
        } else {
            auto builder = std::make_unique<TwoPointTransition>();
            builder->SetStartPoint(&Point("Start", {0, 0, 1}));
            builder->SetEndPoint(&Point("End", {0, 0, 5}));
            section->Transition()->OverrideTransition(std::move(builder));
        }
        return section;
    };
    LevelSection* last = make("Last", true); // a path but nowhere to go: never run, never reported
    LevelSection* jump = make("Jump", false);
    LevelSection* glide = make("Glide", true);
    LevelSection* stuck = make("Stuck", false);
    // The links run Stuck to Jump to Glide to Last. Jump has both a target and jump events, so it
    // must stay out of the log.
    jump->Transition()->OverrideConnectedSection(glide);
    glide->Transition()->OverrideConnectedSection(last);
    stuck->Transition()->OverrideConnectedSection(jump);
    stuck->Transition()->Builder()->SetSpeed(0);
    // Links and speed are set before this step because the reports are expected right after it.
    // Comparing the whole list also proves that Jump and Last are not reported, and that Glide
    // comes before Stuck, as they were created.
    runtime.Step(0.02f);
    EXPECT_EQ(
        log.Texts(Engine::LogType::Error),
        (std::vector<std::string>{"Glide: the transition to Last cannot carry the player: its path has no "
                                  "jump start and jump ending events",
                                  "Stuck: the transition to Jump never arrives: its speed is 0"}));
}

} // namespace
} // namespace LevelTests
