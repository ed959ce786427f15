/*
 * Covers a text template whose wildcards are replaced by values: splitting into blocks, setting
 * values, rebuilding the output and animating numbers. Setting a value and showing it are separate
 * steps: SetBlockValue stores it, Update rebuilds the output, and SetBlocksValues does both for a
 * full list. Number blocks parse their input and pass it through a formatter, while other blocks
 * show its text form. Parsing and text forms depend on the current culture, which is global and is
 * therefore reset after each test.
 */
#include <any>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Platform/Culture.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/BigNumbersFormatter.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/DynamicText.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/IDynamicTextStringSelector.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/ValueTraits.h"

using namespace Tavrin::MVVM::Runtime;
using Tavrin::MVVM::Runtime::Applicators::BigNumbersFormatter;
using Tavrin::MVVM::Runtime::Applicators::NumbersFormatter;
using Def = DynamicText::TextBlockDefenition;

namespace {

// Holds the lerp settings and the formatter that the texts use. Each text gets a pointer to the
// settings, so a test can alter them later and the text follows, and the fixture must outlive the
// texts it makes.
class DynamicTextTest : public ::testing::Test {
protected:
    // The culture is process-wide state; without the reset, a test that switches to a decimal
    // comma would change the results of those after it.
    ~DynamicTextTest() override { Engine::Culture::SetCurrent(Engine::Culture::Invariant()); }

    std::unique_ptr<DynamicText> Make(const std::string& text, std::vector<Def> defs) {
        // The listener is attached after construction, so the change counter sees only what a test
        // does to the finished text.
        auto t = std::make_unique<DynamicText>(text, defs, &settings, formatter);
        t->Changed.Subscribe(this, [this] { ++changes; });
        return t;
    }
    // Returns the message of a thrown standard exception, or "no error" when nothing is thrown, so
    // that a test comparing messages fails with readable output in both cases.
    static std::string ErrorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }

    DataModelApplicator::LerpSettings settings;
    std::shared_ptr<NumbersFormatter> formatter = std::make_shared<NumbersFormatter>();
    int changes = 0;
};

TEST_F(DynamicTextTest, WildcardsSplitTheTextIntoStaticAndDynamicBlocks) {
    auto t = Make("Coins: {c} of {max}!", {Def(true, "{c}", 0, false), Def(false, "{max}", 0, false)});
    // The text splits into "Coins: ", {c}, " of ", {max} and "!". Blocks 1 and 3 are dynamic, yet
    // values are addressed by definition, as 0 and 1.
    ASSERT_EQ(t->Blocks().size(), 5u);
    EXPECT_FALSE(t->Blocks()[0].IsDynamic());
    EXPECT_TRUE(t->Blocks()[1].IsNumber());
    EXPECT_TRUE(t->Blocks()[3].IsDynamic());
    EXPECT_FALSE(t->Blocks()[3].IsNumber());
    t->SetBlocksValues({1500, std::string("lots")});
    EXPECT_EQ(t->Output(), "Coins: 1500 of lots!");
    // Two values set in one call cause one rebuild, not one for each value.
    EXPECT_EQ(changes, 1);

    auto whole = Make("{a}{b}", {Def(false, "{a}", 0, false), Def(false, "{b}", 0, false)});
    EXPECT_EQ(whole->Blocks().size(), 2u) << "no empty static pieces";
    // The second {x} stays behind as part of a static piece, so it is shown literally.
    auto only = Make("{x} {x}", {Def(false, "{x}", 0, false)});
    only->SetBlockValue(0, std::string("1"), true);
    only->Update();
    EXPECT_EQ(only->Output(), "1 {x}") << "only the first occurrence is replaced";
}

// Values follow the order of the definitions, not that of the text: index 0 is {b} although {a}
// comes first. The setting 1 belongs to {a}, which turns 2.54 into "2.5".
TEST_F(DynamicTextTest, EntriesListedOutOfTextOrderLandInTheirOwnPlaceholders) {
    auto t = Make("{a} and {b}", {Def(false, "{b}", 0, false), Def(true, "{a}", 1, false)});
    t->SetBlocksValues({std::string("B"), 2.54});
    EXPECT_EQ(t->Output(), "2.5 and B") << "the number settings stay with their own wildcard";
    t->SetBlockValue(0, std::string("b"), false);
    t->SetBlockValue(1, 7, false);
    t->Update();
    EXPECT_EQ(t->Output(), "7 and b");
}

TEST_F(DynamicTextTest, TemplateErrorsCarryTheirMessages) {
    EXPECT_EQ(ErrorOf([&] { Make("Hello {name}", {Def(false, "{nme}", 0, false)}); }),
              "Wildcart {nme} not defined");
    // A wildcard claims its stretch of the text. The second {a} finds no other place, and in the
    // next case "b}" would begin inside the stretch already taken by "{ab".
    EXPECT_THROW(Make("{a}", {Def(false, "{a}", 0, false), Def(false, "{a}", 0, false)}),
                 Engine::OutOfRangeError)
        << "the same wildcard twice";
    EXPECT_THROW(Make("{ab}", {Def(false, "{ab", 0, false), Def(false, "b}", 0, false)}),
                 Engine::OutOfRangeError)
        << "overlapping wildcards";

    auto t = Make("{a} {b} {c}",
                  {Def(false, "{a}", 0, false), Def(false, "{b}", 0, false), Def(true, "{c}", 0, false)});
    // Gives a baseline built from the unset blocks, against which the failed call is compared.
    t->Update();
    const std::string before = t->Output();
    changes = 0;
    // The count is checked after the values have been stored. The call throws before any rebuild,
    // so the output stays as it was, but "x" and "y" are already in place and appear at the next
    // Update. The unset number shows as 0.
    EXPECT_EQ(ErrorOf([&] {
                  t->SetBlocksValues({std::string("x"), std::string("y")});
              }),
              "DynamicText initialized with 3 dynamic blocks, but updated with 2");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(t->Output(), before) << "nothing is rebuilt";
    t->Update();
    EXPECT_EQ(t->Output(), "x y 0") << "the values set before the check stay set";
    // Too many values fail differently from too few: the fourth one has no block to go to, so the
    // lookup throws before the count is compared.
    EXPECT_THROW(t->SetBlocksValues({1, 2, 3, 4}), Engine::NotFoundError);
    EXPECT_THROW(t->SetBlockValue(-1, 1, true), Engine::NotFoundError);
}

TEST_F(DynamicTextTest, BlockValuesAreCheckedByKind) {
    DynamicText::TextBlock fixed = DynamicText::TextBlock::Static("x");
    // A static block is fixed text, and even a direct SetValue is refused.
    EXPECT_THROW(fixed.SetValue(std::string("y"), true), Engine::NotSupportedError);

    auto t = Make("{n}", {Def(true, "{n}", 2, false)});
    EXPECT_THROW(t->SetBlockValue(0, std::string("many"), true), Engine::FormatError);
    // A number block has no way to show null, so an empty any and a null string are both rejected,
    // and with another error than unreadable text.
    EXPECT_THROW(t->SetBlockValue(0, std::any(), true), Engine::ArgumentNullError);
    EXPECT_THROW(t->SetBlockValue(0, NullableString(), true), Engine::ArgumentNullError);

    struct Row {
        std::any value;
        const char* expected;
    };
    // Input and shown text with at most two decimals. Surrounding spaces, group separators,
    // exponents and a bare leading point are accepted. Text too large for a double becomes
    // Infinity, and a tiny negative number shows as "0" without a sign.
    const Row rows[] = {
        {std::string(" -2.5 "), "-2.5"},
        {std::string("1,500.25"), "1500.25"},
        {std::string("1e3"), "1000"},
        {std::string(".5"), "0.5"},
        {2.5f, "2.5"},
        {0.1f, "0.1"},
        {std::int64_t{-7}, "-7"},
        {std::string("NaN"), "NaN"},
        {std::string("1e400"), "Infinity"},
        {std::string("-1e-400"), "0"},
    };
    for (const Row& r : rows) {
        t->SetBlockValue(0, r.value, true);
        t->Update();
        EXPECT_EQ(t->Output(), r.expected);
    }
    // Whole-string parsing: a valid start such as the 12 in "12abc" is not enough. A group
    // separator is accepted between digits but not in front of them.
    for (const char* bad : {"", "1.2.3", "1e", "12abc", "--1", ",5"}) {
        EXPECT_THROW(t->SetBlockValue(0, std::string(bad), true), Engine::FormatError) << bad;
    }
}

TEST_F(DynamicTextTest, ValuesAreReadAndShownInTheCurrentCulture) {
    struct Row {
        std::any value;
        std::optional<std::string> invariant, decimalComma;
    };
    // Each value with its text under both cultures. Only the decimal sign differs; the exponent
    // form, booleans and plain strings are unaffected. Null yields no text at all, which is
    // distinct from an empty one.
    const Row rows[] = {
        {1500, "1500", "1500"},
        {2.5f, "2.5", "2,5"},
        {0.1f, "0.1", "0,1"},
        {1e7f, "1E+07", "1E+07"},
        {0.1, "0.1", "0,1"},
        {true, "True", "True"},
        {std::string("text"), "text", "text"},
        {NullableString(), std::nullopt, std::nullopt},
        {std::any(), std::nullopt, std::nullopt},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(DynamicText::TextForm(r.value), r.invariant);
    }
    // Decimal sign first, then group separator, so "1.234,5" below reads as 1234.5.
    Engine::Culture::SetCurrent({",", "."});
    for (const Row& r : rows) {
        EXPECT_EQ(DynamicText::TextForm(r.value), r.decimalComma);
    }
    auto t = Make("{n} / {s}", {Def(true, "{n}", 2, false), Def(false, "{s}", 0, false)});
    // The two blocks differ on purpose: the number block goes through the formatter and shows a
    // point, while the plain block shows 2.5f in the culture's own form.
    t->SetBlocksValues({std::string("1.234,5"), 2.5f});
    EXPECT_EQ(t->Output(), "1234.5 / 2,5") << "parsed in the culture, shown by the invariant default format";
}

TEST_F(DynamicTextTest, ASelectorChoosesTheShownText) {
    struct Named : IDynamicTextStringSelector {
        std::string GetTextApplicatorString() const override { return "42"; }
    };
    auto t = Make("{s} {n}", {Def(false, "{s}", 0, false), Def(true, "{n}", 0, false)});
    // std::any matches on the exact stored type, so the pointer is declared to the interface and
    // not to Named.
    const std::shared_ptr<IDynamicTextStringSelector> value = std::make_shared<Named>();
    // The selector's text is used as is in the plain block and parsed as the number 42 in the
    // other.
    t->SetBlocksValues({value, value});
    EXPECT_EQ(t->Output(), "42 42");
}

TEST_F(DynamicTextTest, FormatterSwitchShowsAtTheNextRebuild) {
    auto t = Make("{n}", {Def(true, "{n}", 0, false)});
    t->SetBlocksValues({12345});
    EXPECT_EQ(t->Output(), "12345");
    // Switching the formatter does not touch the output already built; the next Update applies it,
    // turning 12345 into 12.345 thousands, shown as "12.3K".
    t->SetFormatter(std::make_shared<BigNumbersFormatter>());
    EXPECT_EQ(t->Output(), "12345");
    t->Update();
    EXPECT_EQ(t->Output(), "12.3K");
}

TEST_F(DynamicTextTest, SmoothNumbersRebuildOnlyWhenTheShownValueMoves) {
    auto t = Make("{n}", {Def(true, "{n}", 0, true)});
    std::vector<std::string> shown;
    t->Changed.Subscribe(&shown, [&] { shown.push_back(t->Output()); });
    // Sets the starting value, and the clear after it drops that rebuild so only the animation is
    // recorded.
    t->SetBlocksValues({0});
    shown.clear();
    // The move from 0 to 100 takes 256 steps, about 0.39 units each on average. Most single steps
    // are thus too small to show in whole numbers, which is why fewer than 128 rebuilds are
    // expected.
    t->SetBlockValue(0, 100, false);
    const float step = 1.0f / 512; // exact in binary, so 256 steps end the 0.5 s
    for (int i = 0; i < 256; ++i) {
        t->Update(step);
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "100");
    double previous = 0;
    // The last entry is left out, as the final step lands on the target and may be a smaller move
    // than the others.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        const double v = std::stod(shown[i]);
        EXPECT_GT(v - previous, 0.5) << "each rebuild shows a move of about one unit or more";
        previous = v;
    }
    EXPECT_LT(shown.size(), 256u / 2) << "steps below the precision rebuild nothing";
    const std::size_t count = shown.size();
    t->Update(step);
    EXPECT_EQ(shown.size(), count) << "the animation is over";

    t->SetBlockValue(0, 10, true);
    t->Update();
    EXPECT_EQ(t->Output(), "10") << "immediate values skip the animation";
    // The text reads the settings through its pointer, so this applies to a text made earlier.
    // With zero time the non-immediate value is reached in a single Update.
    settings.smoothTime = 0;
    t->SetBlockValue(0, 20, false);
    t->Update();
    EXPECT_EQ(t->Output(), "20") << "no smoothing time jumps";
}

} // namespace
