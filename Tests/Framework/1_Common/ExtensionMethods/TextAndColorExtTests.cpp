/*
 * These tests run the rich-text, hex and channel helpers over tables of literal inputs and compare
 * the results with literal answers. In the markup and channel tables the helper runs while the
 * table is built, so the loop below only compares. In the hex tables the loop itself makes the
 * call. Markup and hex output must match character for character, while colours go through a
 * shared comparison with a small tolerance.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Framework/1_Common/ExtensionMethods/Runtime/ColorExt.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/StringExt.h"

using namespace Tavrin::Core::Runtime;
using Engine::Color;

namespace {

// Compares channel by channel within 1e-5, since values such as 128 / 255 or a rescaled brightness
// need not match to the last bit. The label names the table row in a failure.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

TEST(StringExtTest, RichTextMarkup) {
    // The colour row writes 0.2, 0.4 and 0.6 as 51, 102 and 153, which is 336699 in hex. Its alpha
    // of 0.1 is left out of the tag.
    const struct {
        std::string actual;
        const char* expected;
    } cases[] = {
        {StringExt::Bold("hit"), "<b>hit</b>"},
        {StringExt::Italic("hit"), "<i>hit</i>"},
        {StringExt::Size("hit", 32), "<size=32>hit</size>"},
        {StringExt::Color("hit", "red"), "<color=red>hit</color>"},
        {StringExt::Color("hit", Color(0.2f, 0.4f, 0.6f, 0.1f)), "<color=#336699>hit</color>"},
        {StringExt::Green("x"), "<color=#00ff00>x</color>"},
        {StringExt::Red("x"), "<color=#ff0000>x</color>"},
        {StringExt::Blue("x"), "<color=#0000ff>x</color>"},
        {StringExt::Yellow("x"), "<color=#ffeb04>x</color>"},
        {StringExt::Magenta("x"), "<color=#ff00ff>x</color>"},
        {StringExt::Orange("x"), "<color=#ff8000>x</color>"},
        {StringExt::Cyan("x"), "<color=#00ffff>x</color>"},
        {StringExt::Bold(""), "<b></b>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
    const std::string* none = nullptr;
    const std::string empty;
    EXPECT_TRUE(StringExt::IsNullOrEmpty(none));
    EXPECT_TRUE(StringExt::IsNullOrEmpty(&empty));
    // The cast picks the character-pointer form, as a bare nullptr would not say which pointer
    // type is meant.
    EXPECT_TRUE(StringExt::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(StringExt::IsNullOrEmpty("a"));
}

TEST(ColorExtTest, HexForms) {
    const struct {
        Color color;
        bool alpha;
        const char* expected;
    } cases[] = {
        {Color(1, 0, 0, 1), false, "#FF0000"},
        {Color(1, 0, 0, 0.5f), true, "#FF000080"},                        // 127.5 rounds to the even 128
        {Color(0.5f / 255, 1.5f / 255, 2.5f / 255, 1), false, "#000202"}, // halves to even
        {Color(2, -1, 0.2f, 1), false, "#FF0033"},                        // channels limited to 0..1
        {Color(std::nanf(""), 0, 0, 1), false, "#000000"},                // no number: 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorExt::ToHexString(c.color, c.alpha), c.expected);
    }

    // No valid row yields this colour, so getting it back proves that the text was refused.
    const Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
    // Short forms double each digit, so 0f08 reads as 00ff0088 and its alpha is 136 / 255. Without
    // alpha digits the colour is opaque. Names may carry a leading # and capitals.
    const struct {
        const char* text;
        Color expected;
    } parsed[] = {
        {"#FF0000", Color(1, 0, 0, 1)},
        {"ff000080", Color(1, 0, 0, 128 / 255.0f)},
        {"#f00", Color(1, 0, 0, 1)},
        {"#0f08", Color(0, 1, 0, 136 / 255.0f)},
        {"teal", Color(0, 128 / 255.0f, 128 / 255.0f, 1)},
        {"#Orange", Color(1, 165 / 255.0f, 0, 1)},
        {"no colour", fallback},
        {"#12345", fallback},
        {"#GG0000", fallback},
        {"", fallback},
        {"#", fallback},
    };
    for (const auto& p : parsed) {
        ExpectColor(ColorExt::FromHexStringColor(p.text, fallback), p.expected, p.text);
    }
}

TEST(ColorExtTest, ChannelOperations) {
    const Color c(0.2f, 0.4f, 0.6f, 0.8f);
    // An empty argument to With keeps that channel. SetBrightness scales by new over old maximum:
    // (0.5, 0.25, 0) at brightness 1 doubles to (1, 0.5, 0), and alpha becomes 1 whatever it was.
    const struct {
        const char* what;
        Color actual;
        Color expected;
    } cases[] = {
        {"With g and a", ColorExt::With(c, {}, 1.0f, {}, 0.0f), Color(0.2f, 1, 0.6f, 0)},
        {"With nothing", ColorExt::With(c), c},
        {"Mult r", ColorExt::Mult(c, 2.0f), Color(0.4f, 0.4f, 0.6f, 0.8f)},
        {"Mult by, no alpha", ColorExt::Mult(c, 0.5f, false), Color(0.1f, 0.2f, 0.3f, 0.8f)},
        {"Mult by, with alpha", ColorExt::Mult(c, 0.5f, true), Color(0.1f, 0.2f, 0.3f, 0.4f)},
        {"Invert", ColorExt::Invert(c), Color(0.8f, 0.6f, 0.4f, 0.8f)},
        {"SetBrightness keeps hue and saturation", ColorExt::SetBrightness(Color(0.5f, 0.25f, 0, 0.3f), 1),
         Color(1, 0.5f, 0, 1)},
        {"SetBrightness beyond 1", ColorExt::SetBrightness(Color(0, 0.5f, 0.5f, 1), 2), Color(0, 2, 2, 1)},
        {"SetBrightness of grey", ColorExt::SetBrightness(Color(0.3f, 0.3f, 0.3f, 0.5f), 0.6f),
         Color(0.6f, 0.6f, 0.6f, 1)},
    };
    for (const auto& k : cases) {
        ExpectColor(k.actual, k.expected, k.what);
    }
}

} // namespace
