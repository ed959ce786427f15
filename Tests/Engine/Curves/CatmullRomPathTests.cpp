/*
 * Checks a CatmullRomPath component living on a scene object: time from 0 to 1 is spread evenly
 * over the length, and results come in world space unless Space::Self is asked for. The fixture
 * builds a runtime and one path for each test, and the tests then set points and move the object.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Curves/CatmullRomPath.h"
#include "Engine/Engine.h"

using namespace Engine;

namespace {

class CatmullRomPathTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the log and runtime exist before the body creates
    // an object. The path pointer is only borrowed; the fixture does not delete it.
    CatmullRomPathTest() : runtime(RuntimeSettings{}) {
        path = SceneObject::Create("path")->AddComponent<CatmullRomPath>();
    }
    static float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }
    LogCapture log;
    Runtime runtime;
    CatmullRomPath* path = nullptr;
};

TEST_F(CatmullRomPathTest, PassesThroughItsPointsAtEvenSpeed) {
    // Uneven spacing: 1 unit, then 3 units along X.
    path->SetPoints({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(4, 0, 0)});
    EXPECT_NEAR(path->Length(), 4.0f, 1e-3f);
    EXPECT_LT(Distance(path->GetPoint(0).position, Vector3(0)), 1e-4f);
    // A quarter of the length 4 is 1 unit, which is the middle point. Time split evenly between
    // segments would reach that point only at 0.5.
    EXPECT_LT(Distance(path->GetPoint(0.25f).position, Vector3(1, 0, 0)), 1e-2f);
    EXPECT_LT(Distance(path->GetPoint(0.5f).position, Vector3(2, 0, 0)), 1e-2f);
    EXPECT_LT(Distance(path->GetPoint(1).position, Vector3(4, 0, 0)), 1e-4f);
    EXPECT_LT(Distance(path->GetPoint(0.6f).direction, Vector3(1, 0, 0)), 1e-3f);
    // Outside 0..1 the ends hold.
    EXPECT_LT(Distance(path->GetPoint(-1).position, Vector3(0)), 1e-4f);
    EXPECT_LT(Distance(path->GetPoint(2).position, Vector3(4, 0, 0)), 1e-4f);
}

TEST_F(CatmullRomPathTest, WorldSpaceFollowsTheObject) {
    path->SetPoints({Vector3(0, 0, 0), Vector3(0, 0, 2)});
    Transform& t = path->GetTransform();
    t.SetPosition(Vector3(10, 0, 0));
    t.SetLocalScale(Vector3(3));
    t.SetEulerAngles(Vector3(0, 90, 0)); // local +Z runs along world +X
    // Scale 3 turns the local length 2 into 6, so the end sits at 10 + 6 = 16 on X. Self space
    // ignores the transform.
    EXPECT_NEAR(path->Length(Space::World), 6.0f, 1e-3f);
    EXPECT_NEAR(path->Length(Space::Self), 2.0f, 1e-3f);
    const PathPoint end = path->GetPoint(1);
    EXPECT_LT(Distance(end.position, Vector3(16, 0, 0)), 1e-3f);
    EXPECT_LT(Distance(end.direction, Vector3(1, 0, 0)), 1e-3f);
    EXPECT_LT(Distance(path->GetPoint(1, Space::Self).position, Vector3(0, 0, 2)), 1e-3f);
    // Moving the object moves the path.
    t.SetPosition(Vector3(0));
    EXPECT_LT(Distance(path->GetPoint(1).position, Vector3(6, 0, 0)), 1e-3f);
}

TEST_F(CatmullRomPathTest, ClosedPathsComeBackToTheStart) {
    path->SetPoints({Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 0, 2), Vector3(0, 0, 2)});
    path->SetClosed(true);
    // Closing adds a segment from the last point to the first, so time 1 lands on the start again.
    EXPECT_LT(Distance(path->GetPoint(1).position, Vector3(0)), 1e-3f);
    EXPECT_GT(path->Length(), 8.0f); // rounded corners bulge past the square
}

TEST_F(CatmullRomPathTest, DegeneratePathsAnswerWithoutFailing) {
    path->GetTransform().SetPosition(Vector3(1, 2, 3));
    // Without points the answer is the object's own position. A single point is still transformed:
    // (1, 0, 0) + (1, 2, 3) = (2, 2, 3).
    EXPECT_LT(Distance(path->GetPoint(0.5f).position, Vector3(1, 2, 3)), 1e-4f); // no points
    path->SetPoints({Vector3(1, 0, 0)});
    EXPECT_LT(Distance(path->GetPoint(0.5f).position, Vector3(2, 2, 3)), 1e-4f);
    // Three equal points give zero length, yet the direction must still be a finite unit vector.
    path->SetPoints({Vector3(0), Vector3(0), Vector3(0)});
    const PathPoint p = path->GetPoint(0.5f);
    EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.direction.x));
    EXPECT_NEAR(glm::length(p.direction), 1.0f, 1e-4f);
}

} // namespace
