/*
 * Checks the easing functions and the table that numbers them. Stored data refers to a preset by
 * its index, so the tests fix names, order and function pointers together. The functions are then
 * sampled at both ends and at chosen points, with expected values worked out independently in
 * double precision.
 */
#include <cmath>

#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"
#include "TweeningTestSupport.h"

namespace TweeningTests {
namespace {

using Fn = TweenDelegates::Ease::Function;

// The order is part of the stored format. Moving an entry would make existing data ease with a
// different function, so new presets belong at the end.
const std::vector<std::string> kPresetNames = {
    "Easing.Linear",    "Quadratic.In",   "Quadratic.Out",   "Quadratic.InOut",   "Cubic.In",
    "Cubic.Out",        "Cubic.InOut",    "Quartic.In",      "Quartic.Out",       "Quartic.InOut",
    "Quintic.In",       "Quintic.Out",    "Quintic.InOut",   "Sinusoidal.In",     "Sinusoidal.Out",
    "Sinusoidal.InOut", "Exponential.In", "Exponential.Out", "Exponential.InOut", "Circular.In",
    "Circular.Out",     "Circular.InOut", "Elastic.In",      "Elastic.Out",       "Elastic.InOut",
    "Back.In",          "Back.Out",       "Back.InOut",      "Bounce.In",         "Bounce.Out",
    "Bounce.InOut"};

TEST(EasingTable, HoldsEveryPresetInItsStoredOrder) {
    Easing::FillAllEasingFunctions();
    EXPECT_EQ(Easing::easingFuncsNames(), kPresetNames);
    ASSERT_EQ(Easing::easingFuncs().size(), 31u);
    // Spot checks that each index runs the function its name says.
    const std::pair<int, Fn> spots[] = {{0, &Easing::Linear},          {3, &Easing::Quadratic::InOut},
                                        {13, &Easing::Sinusoidal::In}, {18, &Easing::Exponential::InOut},
                                        {24, &Easing::Elastic::InOut}, {26, &Easing::Back::Out},
                                        {30, &Easing::Bounce::InOut}};
    for (auto [index, fn] : spots) {
        EXPECT_EQ(Easing::easingFuncs()[static_cast<std::size_t>(index)].Target(), fn) << index;
        EXPECT_EQ(Easing::IndexOf(fn), index);
    }
    // The lookup goes by function identity, not behaviour: this lambda computes the same as the
    // linear preset and is still not found.
    EXPECT_EQ(Easing::IndexOf([](float k) { return k; }), -1);
    // A rebuild gives the same table.
    Easing::FillAllEasingFunctions();
    EXPECT_EQ(Easing::easingFuncsNames(), kPresetNames);
    EXPECT_EQ(Easing::easingFuncs()[26].Target(), &Easing::Back::Out);
}

TEST(EasingFunctions, MapTheEndsToTheEnds) {
    const auto& funcs = Easing::easingFuncs();
    for (std::size_t i = 0; i < funcs.size(); ++i) {
        // Elastic.InOut only comes close to 0 and 1 at its ends, so it alone gets the wider
        // tolerance.
        const float tolerance = kPresetNames[i] == "Elastic.InOut" ? 1e-3f : 1e-6f;
        EXPECT_NEAR(funcs[i](0), 0, tolerance) << kPresetNames[i];
        EXPECT_NEAR(funcs[i](1), 1, tolerance) << kPresetNames[i];
    }
    // Records that the small offset is really there. Code that needs an exact start value cannot
    // rely on this preset.
    EXPECT_NE(Easing::Elastic::InOut(0), 0.0f);
}

TEST(EasingFunctions, ValuesAtChosenPoints) {
    struct Case {
        const char* name;
        Fn fn;
        float k;
        double expected;
    };
    // The rows can be checked against each other. An Out curve mirrors its In curve, so Back.Out
    // at 0.5 is 1 - (-0.0876975) = 1.0876975. The lower half of an InOut curve is the In curve at
    // double the input and half the height, so Bounce.InOut at 0.25 is Bounce.In at 0.5 halved:
    // 0.234375 / 2 = 0.1171875. Back.InOut does not follow this rule.
    const Case cases[] = {
        {"Quadratic.InOut low", &Easing::Quadratic::InOut, 0.25f, 0.125},
        {"Quadratic.InOut high", &Easing::Quadratic::InOut, 0.75f, 0.875},
        {"Cubic.Out", &Easing::Cubic::Out, 0.5f, 0.875},
        {"Cubic.InOut high", &Easing::Cubic::InOut, 0.75f, 0.9375},
        {"Quartic.In", &Easing::Quartic::In, 0.5f, 0.0625},
        {"Quartic.InOut high", &Easing::Quartic::InOut, 0.75f, 0.96875},
        {"Quintic.InOut low", &Easing::Quintic::InOut, 0.25f, 0.015625},
        {"Quintic.Out", &Easing::Quintic::Out, 0.5f, 0.96875},
        {"Sinusoidal.In", &Easing::Sinusoidal::In, 0.5f, 1 - std::cos(M_PI / 4)},
        {"Sinusoidal.Out", &Easing::Sinusoidal::Out, 0.5f, std::sin(M_PI / 4)},
        {"Sinusoidal.InOut", &Easing::Sinusoidal::InOut, 0.25f, (1 - std::cos(M_PI / 4)) / 2},
        {"Exponential.In", &Easing::Exponential::In, 0.5f, 0.03125},
        {"Exponential.Out", &Easing::Exponential::Out, 0.5f, 0.96875},
        {"Exponential.InOut low", &Easing::Exponential::InOut, 0.25f, 0.015625},
        {"Exponential.InOut high", &Easing::Exponential::InOut, 0.75f, 0.984375},
        {"Circular.In", &Easing::Circular::In, 0.5f, 1 - std::sqrt(0.75)},
        {"Circular.InOut high", &Easing::Circular::InOut, 0.75f, 0.5 * (std::sqrt(0.75) + 1)},
        {"Elastic.In", &Easing::Elastic::In, 0.75f, -0.125},
        {"Elastic.Out", &Easing::Elastic::Out, 0.25f, 1.125},
        {"Elastic.InOut", &Easing::Elastic::InOut, 0.375f, -0.0625},
        {"Back.In overshoots before the start", &Easing::Back::In, 0.5f, -0.0876975},
        {"Back.Out", &Easing::Back::Out, 0.5f, 1.0876975},
        {"Back.InOut", &Easing::Back::InOut, 0.25f, -0.0996818},
        {"Bounce.Out second arc", &Easing::Bounce::Out, 0.5f, 0.765625},
        {"Bounce.Out last arc", &Easing::Bounce::Out, 0.95f, 0.98453125},
        {"Bounce.In", &Easing::Bounce::In, 0.5f, 0.234375},
        {"Bounce.InOut", &Easing::Bounce::InOut, 0.25f, 0.1171875},
    };
    for (const Case& c : cases) {
        // The functions work in float, so an exact comparison with the double values would fail on
        // rounding alone.
        EXPECT_NEAR(c.fn(c.k), c.expected, 2e-6) << c.name;
    }
    // The second argument is the control point of a curve from 0 to 1. At 0.5 it is weighted by 2
    // * 0.5 * 0.5 = 0.5 and the end by 0.25, which gives 0.75 for a control of 1 and 0.25 for 0.
    EXPECT_FLOAT_EQ(Easing::Quadratic::Bezier(0.5f, 1), 0.75f);
    EXPECT_FLOAT_EQ(Easing::Quadratic::Bezier(0.5f, 0), 0.25f);
}

TEST(EasingFunctions, BounceTouchesTheEndAtItsFirstBranchPoint) {
    // The first arc is 7.5625 * k * k, and 2.75 squared is 7.5625, so it reaches exactly 1 here.
    // The next float below is tested as well, so that a jump between the neighbouring arcs would
    // show.
    const float edge = 1.0f / 2.75f;
    EXPECT_NEAR(Easing::Bounce::Out(edge), 1, 1e-5);
    EXPECT_NEAR(Easing::Bounce::Out(std::nextafter(edge, 0.0f)), 1, 1e-5);
}

} // namespace
} // namespace TweeningTests
