/*
 * Checks how a list of anchors turns into a Bezier path, and how that path is flattened into a
 * VertexPath that is asked for points, directions and nearest places by time, a share of its
 * length from 0 to 1. Most tests build a BezierPath and call ToVertexPath with a matrix, an angle
 * limit in degrees and a vertex spacing, then measure the samples. The world-space test goes
 * through a component instead, so it needs a live Runtime and a scene object. Results that pass
 * through float arithmetic are compared within small tolerances.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Curves/BezierPath.h"
#include "Engine/Curves/BezierPathComponent.h"
#include "Engine/Engine.h"

using namespace Engine;

namespace {

float Distance(Vector3 a, Vector3 b) {
    return glm::length(a - b);
}
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// Distance from a point to the nearest point of the sampled path.
float DistanceToPath(const VertexPath& path, Vector3 p) {
    // Chains two lookups, point to time and time back to point, so an error in either one shows up
    // as a distance.
    return Distance(path.GetPointAtTime(path.GetClosestTimeOnPath(p)), p);
}

TEST(BezierPathTest, ThePathPassesThroughEveryAnchorAndBendsSmoothlyBetween) {
    const std::vector<Vector3> anchors{{0, 0, 0}, {2, 1, 1}, {4, 0, 3}, {4, 2, 6}};
    BezierPath bezier(anchors);
    // Four distinct anchors make three segments. This is an ASSERT because the loops below index
    // segments in pairs.
    ASSERT_EQ(bezier.SegmentCount(), 3);
    const VertexPath path = bezier.ToVertexPath(Matrix4(1), 0.3f, 0);
    EXPECT_EQ(path.StartPoint(), anchors.front());
    EXPECT_LT(Distance(path.EndPoint(), anchors.back()), 1e-5f);
    for (const Vector3& a : anchors) {
        EXPECT_LT(DistanceToPath(path, a), 1e-3f);
    }
    // Inner anchors: the controls on both sides lie on one line through the anchor.
    for (int s = 0; s + 1 < bezier.SegmentCount(); ++s) {
        // Segment(s) holds four control points, with the anchors at 0 and 3. Thus [3] - [2] is the
        // direction of arrival and [1] - [0] of the next segment the direction of departure. A dot
        // product of 1 means they agree, while a sharp reversal would give -1.
        const Vector3 in = glm::normalize(bezier.Segment(s)[3] - bezier.Segment(s)[2]);
        const Vector3 out = glm::normalize(bezier.Segment(s + 1)[1] - bezier.Segment(s + 1)[0]);
        EXPECT_NEAR(glm::dot(in, out), 1, 1e-5f);
    }
    // No vertex turns by much more than the angle allowed between vertices on a smooth path.
    const auto& points = path.Points();
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vector3 a = glm::normalize(points[i] - points[i - 1]);
        const Vector3 b = glm::normalize(points[i + 1] - points[i]);
        // Rounding can lift the dot product of two unit vectors slightly above 1, where acos
        // returns NaN and the comparison would fail, hence the clamp.
        EXPECT_LT(glm::degrees(std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f))), 2.0f) << i;
    }
}

TEST(BezierPathTest, AngleErrorAndSpacingDecideTheVertices) {
    // A straight path needs only its ends.
    const VertexPath straight =
        BezierPath({{0, 0, 0}, {0, 0, 2}, {0, 0, 5}}).ToVertexPath(Matrix4(1), 0.3f, 0);
    EXPECT_EQ(straight.Points().size(), 2u);
    EXPECT_FLOAT_EQ(straight.Length(), 5);

    // One bent path is sampled three ways: a looser angle limit must drop vertices, and a minimum
    // spacing of 1 must drop even more.
    const BezierPath arc({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}});
    const std::size_t fine = arc.ToVertexPath(Matrix4(1), 0.3f, 0).Points().size();
    const std::size_t coarse = arc.ToVertexPath(Matrix4(1), 5, 0).Points().size();
    const VertexPath spaced = arc.ToVertexPath(Matrix4(1), 0.3f, 1);
    EXPECT_GT(fine, coarse);
    EXPECT_GT(coarse, 2u);
    const auto& points = spaced.Points();
    // The loop stops before the last gap, since the path has to finish on its end anchor however
    // little length is left.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        EXPECT_GE(Distance(points[i], points[i - 1]), 1 - 1e-4f) << i;
    }
    EXPECT_LT(points.size(), coarse);
}

TEST(BezierPathTest, RepeatedAndDoubledBackPointsKeepEverySampleAndDirectionFinite) {
    struct Case {
        const char* what;
        std::vector<Vector3> anchors;
        std::size_t segments;
    };
    // Neighbouring duplicates collapse before segments are counted: the repeated start leaves
    // three distinct anchors and so 2 segments. Doubling back also keeps 2, because its equal
    // points are not neighbours.
    for (const Case& c : {Case{"repeated start", {{0, 0, 0}, {0, 0, 0}, {0, 1, 2}, {0, 0, 4}}, 2},
                          Case{"repeated middle", {{0, 0, 0}, {1, 0, 1}, {1, 0, 1}, {2, 0, 0}}, 2},
                          Case{"doubling back", {{0, 0, 0}, {0, 0, 3}, {0, 0, 0}}, 2},
                          Case{"all the same", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, 0},
                          Case{"one point", {{1, 2, 3}}, 0}, Case{"none", {}, 0}}) {
        SCOPED_TRACE(c.what);
        BezierPath bezier(c.anchors);
        EXPECT_EQ(static_cast<std::size_t>(bezier.SegmentCount()), c.segments);
        for (int s = 0; s < bezier.SegmentCount(); ++s) {
            for (const Vector3& p : bezier.Segment(s)) {
                EXPECT_TRUE(Finite(p));
            }
        }
        const VertexPath path = bezier.ToVertexPath(Matrix4(1), 0.3f, 0);
        for (const Vector3& p : path.Points()) {
            EXPECT_TRUE(Finite(p));
        }
        // Repeated float steps may miss 1 exactly, so the end point gets its own check below.
        for (float t = 0; t <= 1.0f; t += 0.05f) {
            EXPECT_TRUE(Finite(path.GetPointAtTime(t)));
            const Vector3 d = path.GetDirection(t);
            EXPECT_TRUE(Finite(d));
            // The direction must have unit length even where there are no segments, so normalizing
            // a zero vector is not an option there.
            EXPECT_NEAR(glm::length(d), 1, 1e-4f);
        }
        EXPECT_TRUE(std::isfinite(path.Length()));
        EXPECT_TRUE(Finite(bezier.GetBounds().center));
        if (!c.anchors.empty()) {
            EXPECT_LT(Distance(path.EndPoint(), c.anchors.back()), 1e-5f);
        }
    }
}

TEST(BezierPathTest, SampledRelativeToATransformThePathIsInWorldSpace) {
    // Declared before the runtime, so it is destroyed after it and still exists while the runtime
    // shuts down.
    LogCapture log;
    Runtime runtime;
    auto* o = SceneObject::Create("Path");
    o->GetTransform().SetPositionAndRotation({10, 0, 0}, glm::angleAxis(glm::radians(90.0f), Vectors::Up));
    auto* component = o->AddComponent<BezierPathComponent>();
    component->SetPoints({{0, 0, 0}, {0, 1, 2}, {0, 0, 4}});
    const VertexPath path = component->ToVertexPath(0.3f, 0);
    // Local +Z is world +X after the turn.
    EXPECT_LT(Distance(path.StartPoint(), {10, 0, 0}), 1e-5f);
    // The local end (0, 0, 4) turns to (4, 0, 0) and moves by 10 to x = 14. The middle anchor (0,
    // 1, 2) lands on (12, 1, 0) in the same way.
    EXPECT_LT(Distance(path.EndPoint(), {14, 0, 0}), 1e-5f);
    EXPECT_LT(DistanceToPath(path, {12, 1, 0}), 1e-3f);
    // The three anchors are symmetric, so half the length is the top of the arch, where the path
    // runs level.
    EXPECT_LT(Distance(path.GetDirection(0.5f), Vectors::Right), 1e-3f);
    EXPECT_LT(Distance(component->StartPoint(), {10, 0, 0}), 1e-5f);
    const Bounds bounds = component->GetBounds();
    EXPECT_NEAR(bounds.min().x, 10, 1e-4f);
    EXPECT_NEAR(bounds.max().x, 14, 1e-4f);
    EXPECT_NEAR(bounds.max().y, path.GetBounds().max().y, 1e-3f) << "the exact box holds the sampled top";
}

TEST(BezierPathTest, TheClosestTimeIsTheNearestPointsShareOfTheLength) {
    // Straight 0..10 along X: times are plain fractions.
    const VertexPath path = BezierPath({{0, 0, 0}, {10, 0, 0}}).ToVertexPath(Matrix4(1), 0.3f, 0);
    struct Case {
        Vector3 point;
        float time;
    };
    // Time is the projection onto the line divided by its length: (2.5, 3, 0) drops to x = 2.5,
    // and 2.5 / 10 = 0.25. Points beyond an end clamp to 0 or 1.
    for (const Case& c : {Case{{0, 0, 0}, 0}, Case{{2.5f, 3, 0}, 0.25f}, Case{{7, 0, -1}, 0.7f},
                          Case{{-5, 1, 0}, 0}, Case{{30, 0, 0}, 1}}) {
        SCOPED_TRACE(c.point.x);
        EXPECT_NEAR(path.GetClosestTimeOnPath(c.point), c.time, 1e-5f);
    }
    // A single point has no length to divide by, so the time is defined as 0.
    EXPECT_EQ(VertexPath({{1, 1, 1}}).GetClosestTimeOnPath({5, 5, 5}), 0);
    EXPECT_EQ(VertexPath().GetBounds(), Bounds{});
}

} // namespace
