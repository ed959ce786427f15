/*
 * Swaps a recording drawer in behind the static GizmosUtils and checks which lines, spheres and
 * colours reach it. The drawer and the current colour are shared static state, so the fixture sets
 * both before each test and takes the drawer away afterwards.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Framework/1_Common/Tools/Runtime/Other/GizmosUtils.h"

using namespace Tavrin::Common::Runtime;
using Engine::Color;
using Engine::Vector3;

namespace {

struct Recorder : IGizmosDrawer {
    struct Line {
        Vector3 from, to;
        Color color;
    };
    std::vector<Line> lines;
    int spheres = 0;
    void DrawLine(Vector3 from, Vector3 to, Color color) override { lines.push_back({from, to, color}); }
    void DrawSphere(Vector3, float, Color) override { ++spheres; }
};

class GizmosTest : public ::testing::Test {
protected:
    GizmosTest() {
        GizmosUtils::SetDrawer(&recorder);
        GizmosUtils::SetColor(Color::White());
    }
    // GizmosUtils holds a pointer to a member of this fixture, so it must be cleared before
    // recorder is destroyed.
    ~GizmosTest() override { GizmosUtils::SetDrawer(nullptr); }
    Recorder recorder;
};

TEST_F(GizmosTest, PathsBySegmentsAndByPoints) {
    std::vector<Vector3> starts;
    // Four segments cut t from 0 to 1 into steps of 0.25. The callback gets the start of each
    // segment, so 1 appears as the last line's end but not in starts.
    GizmosUtils::DrawPath([](float t) { return Vector3(t, 0, 0); }, 4,
                          [&](Vector3 p) { starts.push_back(p); }, Color::Red());
    ASSERT_EQ(recorder.lines.size(), 4u);
    EXPECT_EQ(recorder.lines[0].from, Vector3(0, 0, 0));
    EXPECT_EQ(recorder.lines[3].to, Vector3(1, 0, 0));
    EXPECT_EQ(starts, (std::vector<Vector3>{{0, 0, 0}, {0.25f, 0, 0}, {0.5f, 0, 0}, {0.75f, 0, 0}}));
    EXPECT_EQ(recorder.lines[2].color, Color::Red());

    recorder.lines.clear();
    std::vector<Vector3> visited;
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    // For a list of points the callback gets every point, the last included: three visits for two
    // lines.
    GizmosUtils::DrawPath(points, [&](Vector3 p) { visited.push_back(p); });
    EXPECT_EQ(recorder.lines.size(), 2u);
    EXPECT_EQ(visited, points);
    EXPECT_EQ(recorder.lines[0].color, Color::Red()) << "no colour given keeps the current one";

    recorder.lines.clear();
    // At t = 0.5 the height is 0.25 * 0 + 0.5 * 2 + 0.25 * 0 = 1, so the middle point pulls the
    // curve without lying on it.
    GizmosUtils::DrawParabola(Vector3(0), Vector3(1, 2, 0), Vector3(2, 0, 0), 2, {}, Color::Blue());
    ASSERT_EQ(recorder.lines.size(), 2u);
    EXPECT_EQ(recorder.lines[0].to, Vector3(1, 1, 0));
    GizmosUtils::DrawSphere(Vector3(0), 1);
    EXPECT_EQ(recorder.spheres, 1);
    EXPECT_EQ(GizmosUtils::CurrentColor(), Color::Blue());
}

} // namespace
