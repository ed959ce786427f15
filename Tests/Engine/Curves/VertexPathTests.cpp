/*
 * Checks VertexPath on its own, built straight from points: time is a share of the total length,
 * and paths without length still give usable answers.
 */
#include <gtest/gtest.h>

#include "Engine/Curves/VertexPath.h"

using namespace Engine;

namespace {

float Distance(Vector3 a, Vector3 b) {
    return glm::length(a - b);
}

TEST(VertexPathTest, WalksByTimeAlongTheLengthAndStopsAtTheEnds) {
    // An L: 1 unit along X, then 3 units along Z; the repeated corner is dropped.
    VertexPath path({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 3}});
    EXPECT_FLOAT_EQ(path.Length(), 4.0f);
    EXPECT_EQ(path.Points().size(), 3u);
    struct Case {
        float t;
        Vector3 point;
        Vector3 direction;
    };
    // With a length of 4, time 0.125 is 0.5 along X, and time 0.5 is distance 2, one unit past the
    // corner and heading along Z. Times -2 and 7 clamp to the ends.
    for (const Case& c : {Case{0, {0, 0, 0}, {1, 0, 0}}, Case{0.125f, {0.5f, 0, 0}, {1, 0, 0}},
                          Case{0.5f, {1, 0, 1}, {0, 0, 1}}, Case{1, {1, 0, 3}, {0, 0, 1}},
                          Case{-2, {0, 0, 0}, {1, 0, 0}}, Case{7, {1, 0, 3}, {0, 0, 1}}}) {
        SCOPED_TRACE(c.t);
        EXPECT_LT(Distance(path.GetPointAtTime(c.t), c.point), 1e-5f);
        EXPECT_LT(Distance(path.GetDirection(c.t), c.direction), 1e-5f);
    }
}

TEST(VertexPathTest, DegeneratePathsStayFinite) {
    VertexPath empty;
    EXPECT_EQ(empty.GetPointAtTime(0.5f), Vector3(0));
    EXPECT_EQ(empty.GetDirection(0.5f), Vectors::Forward);
    // Two equal points merge into one, leaving no segment to take a direction from, so Forward is
    // the fallback.
    VertexPath single({{2, 1, 0}, {2, 1, 0}});
    EXPECT_FLOAT_EQ(single.Length(), 0.0f);
    EXPECT_EQ(single.GetPointAtTime(0.7f), Vector3(2, 1, 0));
    EXPECT_EQ(single.EndPoint(), Vector3(2, 1, 0));
    EXPECT_EQ(single.GetDirection(1), Vectors::Forward);
}

} // namespace
