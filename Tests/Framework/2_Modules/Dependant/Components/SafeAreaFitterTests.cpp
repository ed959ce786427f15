/*
 * Checks how a component turns the platform's safe rectangle into anchors expressed as fractions
 * of the screen. A fitter fits itself while it is being added under the canvas, so a test sets the
 * screen size, the safe area and the bottom switch before making one. That switch and its change
 * event are static, shared by the fitters and longer-lived than a test, so whatever a test changes
 * there has to be put back.
 */
#include "ComponentsTestSupport.h"

#include "Framework/2_Modules/Dependant/Components/Runtime/SafeArea/SafeAreaFitter.h"

namespace ComponentsTests {
namespace {

using Tavrin::Components::Runtime::SafeAreaFitter;

class SafeAreaTest : public RuntimeTest {
protected:
    SafeAreaTest() {
        // The flag is static, so it is set to true here and again in the destructor; otherwise a
        // test that turned it off would change the anchors of the next one.
        SafeAreaFitter::SetIsUpdateBottomArea(true);
        canvas = Engine::SceneObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }
    ~SafeAreaTest() override { SafeAreaFitter::SetIsUpdateBottomArea(true); }

    SafeAreaFitter* Fitter() {
        auto* object = Engine::SceneObject::Create("Safe", canvas);
        return object->AddComponent<SafeAreaFitter>();
    }
    static void ExpectAnchors(const SafeAreaFitter& f, Engine::Vector2 min, Engine::Vector2 max) {
        EXPECT_NEAR(f.Target()->AnchorMin().x, min.x, 1e-6f);
        EXPECT_NEAR(f.Target()->AnchorMin().y, min.y, 1e-6f);
        EXPECT_NEAR(f.Target()->AnchorMax().x, max.x, 1e-6f);
        EXPECT_NEAR(f.Target()->AnchorMax().y, max.y, 1e-6f);
    }

    Engine::SceneObject* canvas = nullptr;
};

struct SafeAreaCase {
    const char* name;
    Engine::Vector2Int screen;
    Engine::Rect area;
    bool bottom;
    Engine::Vector2 min;
    Engine::Vector2 max;
};

class SafeAreaTableTest : public SafeAreaTest, public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(SafeAreaTableTest, AnchorsAreTheSafeAreaAsFractionsOfTheScreen) {
    const SafeAreaCase& c = GetParam();
    Engine::Platform::SetScreenSize(c.screen);
    Engine::Platform::SetSafeArea(c.area);
    SafeAreaFitter::SetIsUpdateBottomArea(c.bottom);
    SafeAreaFitter* fitter = Fitter();
    ExpectAnchors(*fitter, c.min, c.max);
    EXPECT_EQ(fitter->LastUpdatedBottomArea(), std::optional<bool>(c.bottom));
}

// In Notch the top edge is 100 + 2200 = 2300 of 2400. With the bottom switch off, the lower anchor
// drops to 0 while the upper one stays at 2300 / 2400, so the area grows downwards instead of
// moving.
INSTANTIATE_TEST_SUITE_P(
    Areas, SafeAreaTableTest,
    ::testing::Values(
        SafeAreaCase{
            "Notch", {1080, 2400}, {0, 100, 1080, 2200}, true, {0, 100.0f / 2400}, {1, 2300.0f / 2400}},
        SafeAreaCase{
            "NotchBannerShown", {1080, 2400}, {0, 100, 1080, 2200}, false, {0, 0}, {1, 2300.0f / 2400}},
        SafeAreaCase{"WholeScreen", {1080, 1920}, {0, 0, 1080, 1920}, true, {0, 0}, {1, 1}},
        SafeAreaCase{"SideCutouts",
                     {2400, 1080},
                     {90, 0, 2220, 1040},
                     true,
                     {90.0f / 2400, 0},
                     {2310.0f / 2400, 1040.0f / 1080}}),
    [](const ::testing::TestParamInfo<SafeAreaCase>& info) { return std::string(info.param.name); });

TEST_F(SafeAreaTest, SwitchingTheBottomAreaRefitsEnabledFittersOnly) {
    Engine::Platform::SetScreenSize({1000, 2000});
    Engine::Platform::SetSafeArea({0, 200, 1000, 1700});
    SafeAreaFitter* on = Fitter();
    SafeAreaFitter* off = Fitter();
    int raised = 0;
    SafeAreaFitter::onChangedUpdatingBottomArea().Subscribe(this, [&] { ++raised; });
    off->SetEnabled(false);

    SafeAreaFitter::SetIsUpdateBottomArea(false);
    EXPECT_EQ(raised, 1);
    ExpectAnchors(*on, {0, 0}, {1, 0.95f});
    ExpectAnchors(*off, {0, 0.1f}, {1, 0.95f});
    SafeAreaFitter::SetIsUpdateBottomArea(false);
    EXPECT_EQ(raised, 1) << "the same value changes nothing";
    // A fitter enabled after the switch changed catches up.
    off->SetEnabled(true);
    ExpectAnchors(*off, {0, 0}, {1, 0.95f});
    // The event outlives this test and the handler holds a reference to the local counter, so the
    // subscription must end here.
    SafeAreaFitter::onChangedUpdatingBottomArea().Unsubscribe(this);
}

// Fractions of a zero-sized screen would divide by zero. The fit is skipped, and the empty
// optional shows that none was recorded.
TEST_F(SafeAreaTest, AScreenWithoutSizeLeavesTheAnchors) {
    Engine::Platform::SetScreenSize({0, 0});
    SafeAreaFitter* fitter = Fitter();
    ExpectAnchors(*fitter, {0.5f, 0.5f}, {0.5f, 0.5f});
    EXPECT_FALSE(fitter->LastUpdatedBottomArea().has_value());
}

} // namespace
} // namespace ComponentsTests
