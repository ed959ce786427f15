/*
 * Checks AnimationCurve and Gradient, both as values evaluated at a time and as content read from
 * JSON. The curve tests work out expected results by hand for presets, tangents, wrap modes and
 * key editing, then send curves through their Serializer. The gradient test does the same for
 * colour and alpha keys, which are separate lists. A small reflected struct at the end shows both
 * types working as fields of an authored type.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Curves/AnimationCurve.h"
#include "Engine/Curves/Gradient.h"
#include "Engine/Reflection/TypeBuilder.h"

using namespace Engine;

namespace {

// The text must be valid JSON, since a parse error would be thrown by the JSON library and not as
// the ContentError the tests expect from Read.
AnimationCurve ReadCurve(const char* text) {
    ReadContext ctx;
    ctx.file = "test";
    AnimationCurve c;
    Serializer<AnimationCurve>::Read(c, nlohmann::json::parse(text), ctx);
    return c;
}

TEST(AnimationCurve, PresetsGiveWorkedValues) {
    struct Case {
        AnimationCurve curve;
        float t;
        float expected;
    };
    // Presets take time and value pairs, except Constant, which takes two times and one value. For
    // the flat-tangent ease at 0.25: 3 * 0.0625 - 2 * 0.015625 = 0.15625. EaseInOut(0, 2, 2, 6) at
    // time 1 is halfway, so 2 + 0.5 * 4 = 4. No keys give 0, and one key gives its value at any
    // time.
    const Case cases[] = {
        {AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        {AnimationCurve::Linear(0, 0, 2, 4), 1.5f, 3.0f},
        {AnimationCurve::Linear(0, 0, 1, 1), -1.0f, 0.0f}, // clamped before
        {AnimationCurve::Linear(0, 0, 1, 1), 3.0f, 1.0f},  // clamped after
        // Flat tangents: 3s^2 - 2s^3.
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {AnimationCurve::EaseInOut(0, 1, 1, 1), 0.7f, 1.0f},
        {AnimationCurve::EaseInOut(0, 2, 2, 6), 1.0f, 4.0f},
        {AnimationCurve::Constant(0, 1, 3), 0.4f, 3.0f},
        {AnimationCurve(), 0.5f, 0.0f},
        {AnimationCurve({Keyframe(2, 7)}), -5.0f, 7.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << "t=" << c.t;
    }
}

TEST(AnimationCurve, HermiteUsesTangentsScaledBySegmentLength) {
    // Keys (0,0) out 2 and (2,1) in 0: h10 * m0 with m0 = 2 * dt.
    AnimationCurve c({Keyframe(0, 0, 0, 2), Keyframe(2, 1, 0, 0)});
    const float s = 0.5f;
    // At s = 0.5 the tangent part is 0.125 * 2 * 2 = 0.5 and the value part is 0.5, so the sum is
    // 1. Leaving out the segment length of 2 would give 0.75.
    const float expected = (s * s * s - 2 * s * s + s) * 2 * 2 + (-2 * s * s * s + 3 * s * s) * 1;
    EXPECT_NEAR(c.Evaluate(1.0f), expected, 1e-5f);
    // Exactly on keys.
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 1);
    // An infinite tangent holds the left key's value.
    AnimationCurve step({Keyframe(0, 1, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 5)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurve, WrapModesRepeatOutsideTheKeys) {
    // The keys span times 1 to 3 and the value is time - 1, so the period is 2. Loop takes 6 to
    // time 2, value 1. Ping-pong takes -1.5, which is 2.5 before the first key, through one full
    // span and 0.5 back, to time 2.5 and value 1.5.
    AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 2);
    c.SetPostWrapMode(WrapMode::Loop);
    c.SetPreWrapMode(WrapMode::PingPong);
    EXPECT_NEAR(c.Evaluate(3.5f), 0.5f, 1e-5f); // loop: 1.5
    EXPECT_NEAR(c.Evaluate(6.0f), 1.0f, 1e-5f); // loop: 2
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-5f); // ping-pong mirrored at the first key
    EXPECT_NEAR(c.Evaluate(-1.5f), 1.5f, 1e-5f);
    c.SetPreWrapMode(WrapMode::Loop);
    EXPECT_NEAR(c.Evaluate(0.5f), 1.5f, 1e-5f);
}

TEST(AnimationCurve, KeysStaySortedAndEqualityComparesKeysAndWraps) {
    AnimationCurve c({Keyframe(1, 1), Keyframe(0, 0)});
    EXPECT_EQ(c[0].time, 0);
    // AddKey returns the index where the key was sorted in, or -1 when a key already has that
    // time.
    EXPECT_EQ(c.AddKey(Keyframe(0.5f, 3)), 1);
    EXPECT_EQ(c.AddKey(Keyframe(0.5f, 4)), -1);
    // Moving the key from 0.5 to time 2 sorts it behind the key at 1, so its index changes from 1
    // to 2. Indices held across a move can go stale.
    EXPECT_EQ(c.MoveKey(1, Keyframe(2, 9)), 2);
    EXPECT_EQ(c.Keys().back().value, 9);
    AnimationCurve d = c;
    EXPECT_EQ(c, d);
    d.SetPostWrapMode(WrapMode::Loop);
    EXPECT_NE(c, d);
    EXPECT_NE(AnimationCurve::Linear(0, 0, 1, 1), AnimationCurve::EaseInOut(0, 0, 1, 1));
    EXPECT_THROW(c.RemoveKey(10), OutOfRangeError);
}

TEST(AnimationCurve, ContentFormsReadAndRoundTrip) {
    auto linear = ReadCurve(R"({"preset": "Linear", "from": [0, 0], "to": [1, 1]})");
    EXPECT_EQ(linear, AnimationCurve::Linear(0, 0, 1, 1));
    auto ease = ReadCurve(R"({"preset": "EaseInOut", "from": [0, 1], "to": [1, 1]})");
    EXPECT_FLOAT_EQ(ease.Evaluate(0.3f), 1);
    auto keys =
        ReadCurve(R"({"keys": [[1, 1], [0, 0], [0.9, 0]], "tangents": "Linear", "postWrap": "Loop"})");
    ASSERT_EQ(keys.Length(), 3u);
    // Keys listed out of order are sorted to 0, 0.9 and 1, so 0.95 is halfway up the last segment,
    // from 0 to 1.
    EXPECT_NEAR(keys.Evaluate(0.95f), 0.5f, 1e-5f);
    EXPECT_EQ(keys.PostWrapMode(), WrapMode::Loop);
    // A key may be an array, whose third and fourth numbers are the tangents, or an object, where
    // omitted tangents are 0.
    auto mixed = ReadCurve(R"({"keys": [[0, 0, 1, 1], {"time": 1, "value": 1}]})");
    EXPECT_FLOAT_EQ(mixed[0].outTangent, 1);
    EXPECT_FLOAT_EQ(mixed[1].inTangent, 0);

    WriteContext w;
    nlohmann::json out;
    Serializer<AnimationCurve>::Write(keys, out, w);
    ReadContext r;
    AnimationCurve back;
    Serializer<AnimationCurve>::Read(back, out, r);
    EXPECT_EQ(back, keys);

    // Each text is well-formed JSON with one fault in its content: wrong shape, unknown preset,
    // short key, non-numeric value, unknown wrap mode.
    for (const char* bad : {R"([1, 2])", R"({"preset": "Wobbly"})", R"({"keys": [[0]]})",
                            R"({"keys": [[0, "a"]]})", R"({"keys": [], "postWrap": "Sideways"})"}) {
        EXPECT_THROW(ReadCurve(bad), ContentError) << bad;
    }
}

TEST(Gradient, BlendsAndStepsColourAndAlphaSeparately) {
    Gradient g({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {0, 0.5f}});
    Color mid = g.Evaluate(0.25f);
    // Colour is a quarter of the way from red to blue, while alpha, whose last key is at 0.5, is
    // already halfway from 1 to 0.
    EXPECT_NEAR(mid.r, 0.75f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.25f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    EXPECT_NEAR(g.Evaluate(0.9f).a, 0, 1e-5f);
    EXPECT_EQ(g.Evaluate(-1), Color(1, 0, 0, 1));
    g.SetMode(GradientMode::Fixed);
    // Fixed mode takes the next key instead of blending: from 0.25 that is blue at time 1 and
    // alpha 0 at time 0.5.
    EXPECT_EQ(g.Evaluate(0.25f), Color(0, 0, 1, 0));
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());

    ReadContext r;
    Gradient read;
    Serializer<Gradient>::Read(
        read,
        nlohmann::json::parse(
            R"({"colors": [{"color": [0, 1, 0, 1], "time": 1}, {"color": [1, 0, 0, 1], "time": 0}],
                                        "alphas": [{"alpha": 0.5, "time": 0}]})"),
        r);
    // The file lists the later colour first, so reading has to sort the keys before they can be
    // evaluated.
    EXPECT_EQ(read.ColorKeys()[0].time, 0);
    EXPECT_NEAR(read.Evaluate(0.5f).g, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(read.Evaluate(0.5f).a, 0.5f);
}

// Curves as fields of authored types.
struct EaseHolder {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    Gradient colors;
};
ENGINE_REFLECT(EaseHolder) {
    type.Name("Tests.EaseHolder").Field("curve", &EaseHolder::curve).Field("colors", &EaseHolder::colors);
}

TEST(AnimationCurve, IsAnAuthoredFieldType) {
    EaseHolder h;
    ReadContext r;
    Serializer<EaseHolder>::Read(
        h, nlohmann::json::parse(R"({"curve": {"preset": "Constant", "from": [0, 2], "to": [1, 2]}})"), r);
    EXPECT_FLOAT_EQ(h.curve.Evaluate(0.5f), 2);
    // The JSON has no colors entry, and a missing field keeps its default.
    EXPECT_EQ(h.colors, Gradient());
}

} // namespace
