/*
 * Checks the ballistic formulas of ProjectileMath against worked numbers, against one another and
 * against the equation of motion. Velocities between two points take gravity from the
 * PhysicsWorld, while the single formulas get it as an argument. The height offset has two
 * meanings: LaunchSpeed and TimeOfFlight count the launch above the target, LaunchAngle the target
 * above the launch. Input without a solution has to give false, zeros or an empty list, not NaN.
 */
#include <cmath>
#include <vector>

#include "Engine/Physics/Physics.h"
#include "Engine/TestSupport.h"
#include "Framework/1_Common/Tools/Runtime/Other/GizmosUtils.h"
#include "Game/Scripts/Runtime/Projectiles/ProjectileMath.h"

using namespace Engine;
using Game::Scripts::Runtime::Projectiles::ProjectileMath;

namespace {

class ProjectileMathTest : public EngineTests::RuntimeTest {
protected:
    // Runs anew for each test, so the different gravity set by one of them does not carry over to
    // the next.
    ProjectileMathTest() { PhysicsWorld::Current().SetGravity({0, -9.81f, 0}); }
};

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A quarter of pi: the angles are in radians.
constexpr float Deg45 = 0.785398163f;

TEST_F(ProjectileMathTest, WorkedCasesOfTheLaunchVelocity) {
    // At 45 degrees the squared speed is g * d * d / (d + h), with h the launch height above the
    // target. From above: 9.81 * 100 / (10 + 5) = 65.4, so the speed is 8.087 and each component
    // 5.718. Above the arc d + h is 1 - 10 = -9, and no speed will do.
    struct Case {
        const char* name;
        Vector3 from, to;
        float angle;
        // Needed beside the speed, because zero has two meanings: straight down is reached by
        // dropping with speed 0, while the last two cases have no solution.
        bool reachable;
        float speed;
        Vector3 velocity;
    } cases[] = {
        {"reachable", {0, 0, 0}, {10, 0, 0}, Deg45, true, std::sqrt(98.1f), {7.0036f, 7.0036f, 0}},
        {"from above", {0, 5, 0}, {10, 0, 0}, Deg45, true, 8.0870f, {5.7184f, 5.7184f, 0}},
        {"straight down", {0, 10, 0}, {0, 0, 0}, Deg45, true, 0, {0, 0, 0}},
        {"above the arc", {0, 0, 0}, {1, 10, 0}, Deg45, false, 0, {0, 0, 0}},
        {"zero distance", {3, 1, 2}, {3, 1, 2}, Deg45, false, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Starts from 99 to show that the outputs are written even when the call fails.
        Vector3 velocity(99), plantar(99);
        float speed = 99, launchHeight = 99;
        const bool ok = ProjectileMath::TryGetProjectileVelocity(c.from, c.to, c.angle, velocity, plantar,
                                                                 speed, launchHeight);
        EXPECT_EQ(ok, c.reachable) << c.name;
        EXPECT_TRUE(Finite(velocity)) << c.name;
        EXPECT_TRUE(std::isfinite(speed)) << c.name;
        EXPECT_NEAR(speed, c.speed, 1e-3f) << c.name;
        EXPECT_NEAR(glm::distance(velocity, c.velocity), 0, 1e-3f) << c.name;
        EXPECT_EQ(launchHeight, c.from.y - c.to.y) << c.name;
        EXPECT_EQ(plantar.y, 0) << c.name;
        Vector3 plain =
            ProjectileMath::GetProjectileVelocity(c.from, c.to, c.angle, plantar, speed, launchHeight);
        EXPECT_EQ(plain, velocity) << c.name;
    }
}

TEST_F(ProjectileMathTest, TheVelocityAloneReachesTheTargetUnderTheWorldsGravity) {
    // Differs from the fixture's gravity, so a fixed 9.81 inside the formula would miss the target
    // below.
    PhysicsWorld::Current().SetGravity({0, -20, 0});
    // The horizontal way is (6, 0, 8), which is 10 long, and the target lies 2 lower.
    const Vector3 from{1, 3, -2};
    const Vector3 to{7, 1, 6};
    const float angle = 0.6f;
    const Vector3 velocity = ProjectileMath::GetProjectileVelocity(from, to, angle);
    Vector3 plantar;
    float speed = 0, launchHeight = 0;
    EXPECT_EQ(velocity, ProjectileMath::GetProjectileVelocity(from, to, angle, plantar, speed, launchHeight));
    const Vector3 horizontal{velocity.x, 0, velocity.z};
    const float distance = glm::length(Vector3{to.x - from.x, 0, to.z - from.z});
    EXPECT_NEAR(glm::dot(glm::normalize(horizontal), glm::normalize(Vector3{6, 0, 8})), 1, 1e-5f);
    EXPECT_NEAR(std::atan2(velocity.y, glm::length(horizontal)), angle, 1e-4f);
    const float t = distance / glm::length(horizontal);
    EXPECT_NEAR(from.y + velocity.y * t - 20 * t * t / 2, to.y, 1e-3f);
    // Out of reach: no velocity rather than NaN.
    EXPECT_EQ(ProjectileMath::GetProjectileVelocity({0, 0, 0}, {1, 10, 0}, angle), Vector3(0));
}

TEST_F(ProjectileMathTest, TheFormulasAgree) {
    const float g = 9.81f;
    const float v = ProjectileMath::LaunchSpeed(10, 0, g, Deg45);
    const float t = ProjectileMath::TimeOfFlight(v, Deg45, 0, g);
    EXPECT_NEAR(v * std::cos(Deg45) * t, 10, 1e-3f);
    // Launched 5 m above the target: the flight is longer than on level ground.
    EXPECT_GT(ProjectileMath::TimeOfFlight(v, Deg45, 5, g), t);
    // A little faster than the 45-degree speed: two angles either side of 45 degrees.
    float a0 = -1, a1 = -1;
    // sin(2a) = 9.81 * 10 / (10 * 10) = 0.981, so the angles are about 50.6 and 39.4 degrees, the
    // steep one in a0. On level ground they add up to 90.
    ASSERT_TRUE(ProjectileMath::LaunchAngle(10, 10, 0, g, a0, a1));
    EXPECT_GT(a0, Deg45);
    EXPECT_LT(a1, Deg45);
    EXPECT_NEAR(a0 + a1, 2 * Deg45, 1e-4f);
    // The target 2 m above the launch point: a steep and a flat solution, both reaching it.
    const float fast = 14;
    ASSERT_TRUE(ProjectileMath::LaunchAngle(fast, 10, 2, g, a0, a1));
    EXPECT_GT(a0, a1);
    for (float a : {a0, a1}) {
        const float x = 10, tt = x / (fast * std::cos(a));
        EXPECT_NEAR(fast * std::sin(a) * tt - g * tt * tt / 2, 2, 1e-2f);
        // The same throw seen from the other meaning of the offset: the launch is 2 m below.
        EXPECT_NEAR(ProjectileMath::LaunchSpeed(10, -2, g, a), fast, 1e-2f);
    }
}

TEST_F(ProjectileMathTest, FailuresReportAndNeverReturnNaN) {
    float a0 = 1, a1 = 1;
    // At speed 5 the widest level range is 25 / 9.81, about 2.5, far short of 100.
    EXPECT_FALSE(ProjectileMath::LaunchAngle(5, 100, 0, 9.81f, a0, a1));
    EXPECT_EQ(a0, 0);
    EXPECT_EQ(a1, 0);
    EXPECT_FALSE(ProjectileMath::LaunchAngle(5, 0, 0, 9.81f, a0, a1));
    float value = 7;
    // A flat throw from 10 below the target never rises to it, so there is no time of flight.
    EXPECT_FALSE(ProjectileMath::TryTimeOfFlight(1, 0, -10, 9.81f, value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(ProjectileMath::TimeOfFlight(1, 0, -10, 9.81f), 0);
    EXPECT_FALSE(ProjectileMath::TryLaunchSpeed(0, 0, 9.81f, Deg45, value));
    EXPECT_FALSE(ProjectileMath::TryLaunchSpeed(10, 0, 0, Deg45, value));
    EXPECT_EQ(ProjectileMath::LaunchSpeed(1, -10, 9.81f, Deg45), 0);
}

TEST_F(ProjectileMathTest, ArcPointsRunFromTheLaunchToTheTarget) {
    const float g = 9.81f;
    const float v = ProjectileMath::LaunchSpeed(10, 0, g, Deg45);
    // 12 segments need 13 points. Point 6 is the middle, where a 45 degree arc is a quarter of its
    // range high: 10 / 4 = 2.5.
    auto points = ProjectileMath::ProjectileArcPoints(12, v, 10, g, Deg45);
    ASSERT_EQ(points.size(), 13u);
    EXPECT_EQ(points.front(), Vector3(0));
    EXPECT_NEAR(points.back().z, 10, 1e-4f);
    EXPECT_NEAR(points.back().y, 0, 1e-3f);
    EXPECT_NEAR(points[6].y, 2.5f, 1e-2f);
    std::vector<Vector3> filled(13);
    // This overload takes the number of points from the size of the vector, so 13 elements match
    // the 12 segments above.
    ProjectileMath::ProjectileArcPoints(filled, v, 10, g, Deg45);
    EXPECT_EQ(filled, points);
    EXPECT_TRUE(ProjectileMath::ProjectileArcPoints(12, 0, 10, g, Deg45).empty());
    EXPECT_TRUE(ProjectileMath::ProjectileArcPoints(0, v, 10, g, Deg45).empty());
}

// Keeps the lines in the order they are drawn, so that neighbours can be compared; spheres are
// ignored.
struct LineRecorder : Tavrin::Common::Runtime::IGizmosDrawer {
    struct Line {
        Vector3 from, to;
        Color color;
    };
    std::vector<Line> lines;
    void DrawLine(Vector3 from, Vector3 to, Color color) override { lines.push_back({from, to, color}); }
    void DrawSphere(Vector3, float, Color) override {}
};

TEST_F(ProjectileMathTest, GizmosDrawTheArcFromTheLaunchToTheTarget) {
    using Tavrin::Common::Runtime::GizmosUtils;
    LineRecorder recorder;
    GizmosUtils::SetDrawer(&recorder);
    const Vector3 from(1, 2, 3);
    const Vector3 to(9, 0, -3);
    ProjectileMath::DrawGizmos(from, to, Deg45, 8, Color::Red());
    ASSERT_EQ(recorder.lines.size(), 8u);
    EXPECT_EQ(recorder.lines.front().from, from);
    EXPECT_NEAR(glm::distance(recorder.lines.back().to, to), 0, 1e-3f);
    EXPECT_GT(recorder.lines[4].from.y, from.y) << "the arc rises above the launch at 45 degrees";
    for (std::size_t i = 1; i < recorder.lines.size(); ++i) {
        EXPECT_EQ(recorder.lines[i].from, recorder.lines[i - 1].to);
    }
    EXPECT_EQ(recorder.lines.front().color, Color::Red());

    recorder.lines.clear();
    ProjectileMath::DrawGizmos(Vector3(0), Vector3(1, 100, 0), Deg45, 8);
    EXPECT_TRUE(recorder.lines.empty()) << "a target above the arc draws nothing";
    GizmosUtils::SetDrawer(nullptr);
}

} // namespace
