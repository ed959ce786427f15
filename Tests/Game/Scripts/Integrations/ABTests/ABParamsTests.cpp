/*
 * Tests how comma-separated A/B test texts become typed parameter sets, and what those sets answer
 * afterwards. The first table covers the converter for single values, and the next two cover whole
 * texts that fit or break a set's signature. Factories produce the different set types behind
 * their common base, and a dump function turns the values back into text so that one table can
 * serve them all. The last part checks placement lists and the rule that decides on which levels a
 * feature is active.
 */
#include <any>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Game/Scripts/Integrations/ABTests/ABParams.h"
#include "Game/Scripts/Integrations/ABTests/ABTestsManager.h"
#include "Game/Scripts/Integrations/ABTests/AdFeatureParams.h"
#include "Game/Scripts/Integrations/ABTests/AdsGlobalParams.h"
#include "Game/Scripts/Integrations/ABTests/ItemsOpeningABParams.h"
#include "Game/Scripts/Integrations/ABTests/LevelObjectParams.h"
#include "Game/Scripts/Integrations/ABTests/LevelThemeParams.h"

namespace {

using namespace Game::Scripts::Integrations::NEW;

// --- The text converter -------------------------------------------------------------------------

struct ConvertCase {
    const char* name;
    std::type_index type;
    const char* input;
    bool ok;
    // Its held type selects the comparison in the test; it is empty for inputs that must fail.
    std::any expected;
};

class ConverterTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConverterTest, ConvertsOrFailsWithoutThrowing) {
    const ConvertCase& c = GetParam();
    Engine::LogCapture log;
    std::any result;
    EXPECT_EQ(ABTestsManager::TryParse(c.type, c.input, result, true), c.ok);
    if (!c.ok) {
        // A failed conversion leaves the result empty and logs exactly one error, which quotes the
        // input.
        EXPECT_FALSE(result.has_value());
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, std::string("\"") + c.input + "\""));
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
        return;
    }
    // Fatal, since the value casts below throw if the result holds another type than expected.
    ASSERT_EQ(result.type(), c.expected.type());
    // The pointer form of any_cast gives null on a type mismatch, which lets this chain find the
    // expected type; text is what remains at the end.
    if (const auto* f = std::any_cast<float>(&c.expected)) {
        const float got = std::any_cast<float>(result);
        // NaN is unequal even to itself, so two NaNs are accepted explicitly; infinities match
        // through the plain comparison.
        EXPECT_TRUE(got == *f || (std::isnan(got) && std::isnan(*f))) << got;
    } else if (const auto* i = std::any_cast<std::int32_t>(&c.expected)) {
        EXPECT_EQ(std::any_cast<std::int32_t>(result), *i);
    } else if (const auto* b = std::any_cast<bool>(&c.expected)) {
        EXPECT_EQ(std::any_cast<bool>(result), *b);
    } else {
        EXPECT_EQ(std::any_cast<std::string>(result), std::any_cast<std::string>(c.expected));
    }
}

const std::type_index Int = typeid(std::int32_t);
const std::type_index Float = typeid(float);
const std::type_index Bool = typeid(bool);
const std::type_index String = typeid(std::string);

// Numbers and bools may have blanks around them, while strings keep theirs. The int cases touch
// both limits: -2147483648 is accepted and 2147483648, one past the top, is not. The lowest value
// is written as a subtraction because the literal 2147483648 doesn't fit an int. For floats, 1e39
// exceeds the largest finite value of about 3.4e38 and fails, yet a spelled-out infinity is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, ConverterTest,
    ::testing::Values(
        ConvertCase{"int", Int, "5", true, std::int32_t{5}},
        ConvertCase{"intBlanks", Int, " -7 ", true, std::int32_t{-7}},
        ConvertCase{"intPlus", Int, "+3", true, std::int32_t{3}},
        ConvertCase{"intLimit", Int, "-2147483648", true, std::int32_t{-2147483647 - 1}},
        ConvertCase{"intTwoSigns", Int, "+-3", false, {}}, ConvertCase{"intFraction", Int, "2.5", false, {}},
        ConvertCase{"intOverflow", Int, "2147483648", false, {}}, ConvertCase{"intEmpty", Int, "", false, {}},
        ConvertCase{"intWord", Int, "five", false, {}}, ConvertCase{"intTrailing", Int, "5x", false, {}},
        ConvertCase{"float", Float, "2.5", true, 2.5f},
        ConvertCase{"floatExponent", Float, "1e3", true, 1000.0f},
        ConvertCase{"floatInt", Float, "30", true, 30.0f}, ConvertCase{"floatComma", Float, "2,5", false, {}},
        ConvertCase{"floatNaN", Float, "NaN", true, std::nanf("")},
        ConvertCase{"floatInfinity", Float, "-Infinity", true, -INFINITY},
        ConvertCase{"floatTooLarge", Float, "1e39", false, {}},
        ConvertCase{"boolTrue", Bool, "True", true, true},
        ConvertCase{"boolFalse", Bool, " false ", true, false},
        ConvertCase{"boolNumber", Bool, "1", false, {}}, ConvertCase{"boolWord", Bool, "yes", false, {}},
        ConvertCase{"stringKeepsBlanks", String, " a b ", true, std::string(" a b ")},
        ConvertCase{"unsupported", typeid(double), "1", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Parsing into the sets ----------------------------------------------------------------------

using Factory = std::function<std::unique_ptr<ABParams>()>;
// Returns a function and not a set, because test parameters must be copyable and a unique pointer
// is not. Each call makes a new set.
template <typename T>
Factory Make() {
    return [] { return std::make_unique<T>(); };
}

// Reads every parameter back as text, so good cases of all sets fit one table.
std::string Dump(const ABParams& set) {
    std::string out;
    for (std::size_t i = 0; i < set.Count(); ++i) {
        // Uses the type the set reports for this index, since GetParam throws when asked for
        // another type.
        const auto type = set.Types()[i];
        const auto index = static_cast<std::int32_t>(i);
        std::string v;
        if (type == typeid(std::int32_t)) {
            v = std::to_string(set.GetParam<std::int32_t>(index));
        } else if (type == typeid(float)) {
            // The "f" suffix, like the quotes around strings, keeps types apart in the text: an
            // int 30 prints as 30, a float 30 as 30f, and the bool true differs from the string
            // 'true'.
            v = fmt::format("{0}f", set.GetParam<float>(index));
        } else if (type == typeid(bool)) {
            v = set.GetParam<bool>(index) ? "true" : "false";
        } else {
            v = "'" + set.GetParam<std::string>(index) + "'";
        }
        out += (out.empty() ? "" : " ") + v;
    }
    return out;
}

// A text that fits its set, with the values written the way Dump prints them.
struct GoodCase {
    const char* name;
    Factory make;
    const char* raw;
    const char* values;
};

class GoodParseTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodParseTest, ParsesIntoTypedValuesAndRaisesParsed) {
    const GoodCase& c = GetParam();
    auto set = c.make();
    int parsed = 0;
    set->Parsed.Subscribe(&parsed, [&](ABParams& p) {
        // The event hands over the very set that was parsed, not a copy.
        EXPECT_EQ(&p, set.get());
        ++parsed;
    });
    set->Parse(c.raw);
    EXPECT_EQ(Dump(*set), c.values);
    EXPECT_EQ(parsed, 1);
    // Both forms raise the event once per success, so the count goes from 1 to 2.
    EXPECT_TRUE(set->TryParse(c.raw));
    EXPECT_EQ(parsed, 2);
}

// Blank tokens are skipped, so "3, ,2,,1" still gives three values. A fraction in an int slot is
// rounded, with halves going to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
// The range applies to the rounded value, so -2147483648.4 still fits. A whole number in a float
// slot becomes a float. With no signature, each token's own text decides its type.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodParseTest,
    ::testing::Values(
        GoodCase{"adFeature", Make<AdFeatureParams>(), "3,2,1", "3 2 1"},
        GoodCase{"blankTokenSkipped", Make<AdFeatureParams>(), "3, ,2,,1", "3 2 1"},
        GoodCase{"intFillsFloat", Make<AdsGlobalParams>(), "1,30,*", "1 30f '*'"},
        GoodCase{"roundsUp", Make<AdsGlobalParams>(), "2.6,1.5,a", "3 1.5f 'a'"},
        GoodCase{"halfToEvenDown", Make<AdsGlobalParams>(), "2.5,1,a", "2 1f 'a'"},
        GoodCase{"halfToEvenUp", Make<AdsGlobalParams>(), "3.5,1,a", "4 1f 'a'"},
        GoodCase{"negativeHalf", Make<AdsGlobalParams>(), "-2.5,1,a", "-2 1f 'a'"},
        GoodCase{"lowestInt", Make<AdsGlobalParams>(), "-2147483648.4,1,a", "-2147483648 1f 'a'"},
        GoodCase{"placementList", Make<AdsGlobalParams>(), "0,0,win|fail", "0 0f 'win|fail'"},
        GoodCase{"levelObject", Make<LevelObjectParams>(), "1,0,TRUE", "1 0 true"},
        GoodCase{"levelTheme", Make<LevelThemeParams>(), "5, forest ", "5 ' forest '"},
        GoodCase{"itemsOpening", Make<ItemsOpeningABParams>(), "0.25,2", "0.25f 2"},
        GoodCase{"emptySignatureTakesAnything", Make<ABParams>(), "1,a,true,2.5", "1 'a' true 2.5f"}),
    [](const auto& info) { return std::string(info.param.name); });

// A text that doesn't fit its set, with part of the error message it must produce.
struct BadCase {
    const char* name;
    Factory make;
    const char* good; // parsed first: what the consumer keeps
    const char* raw;
    const char* error;
    std::size_t partial; // values a throwing parse leaves behind
};

class MalformedParseTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedParseTest, ParseThrowsAndTryParseKeepsTheEarlierValuesAndLogsOnce) {
    const BadCase& c = GetParam();
    Engine::LogCapture log;
    auto set = c.make();
    set->Parse(c.good);
    const std::string kept = Dump(*set);
    int parsed = 0;
    // Subscribed after the good parse, so the final count of 0 covers only the two failing
    // attempts.
    set->Parsed.Subscribe(&parsed, [&](ABParams&) { ++parsed; });

    EXPECT_FALSE(set->TryParse(c.raw));
    // After a failure TryParse leaves the set as the good parse had it, whereas the throwing form
    // below does not restore it.
    EXPECT_EQ(Dump(*set), kept);
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_NE(log.Texts(Engine::LogType::Error)[0].find(c.error), std::string::npos)
        << log.Texts(Engine::LogType::Error)[0];

    try {
        set->Parse(c.raw);
        // Reached only if Parse returned normally; without it, a missing exception would go
        // unnoticed here.
        ADD_FAILURE() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    EXPECT_EQ(set->Count(), c.partial);
    EXPECT_EQ(parsed, 0);
    // The count is also the first index past the stored values, so reading there must throw.
    EXPECT_THROW(set->GetParam<std::int32_t>(static_cast<std::int32_t>(c.partial)), Engine::OutOfRangeError);
}

// The last number is how many values were stored before the failure: "3,two,1" stores 3 and stops
// at the word, leaving one. With a token too many, three are stored and index 3 is refused. The
// range check follows rounding, so 2147483647.9 becomes 2147483648 and no longer fits. NaN and the
// infinities are read as floats but have no int value.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedParseTest,
    ::testing::Values(
        BadCase{"oneTooFew", Make<AdFeatureParams>(), "1,1,1", "3,2", "expects 3 parameters, parsed 2", 2},
        BadCase{"oneTooMany", Make<AdFeatureParams>(), "1,1,1", "3,2,1,4", "index 3 is outside", 3},
        BadCase{"empty", Make<AdFeatureParams>(), "1,1,1", "", "expects 3 parameters, parsed 0", 0},
        BadCase{"boolInInt", Make<AdFeatureParams>(), "1,1,1", "true,2,1", "expects int but is bool", 0},
        BadCase{"textInInt", Make<AdFeatureParams>(), "1,1,1", "3,two,1", "expects int but is string", 1},
        BadCase{"intInText", Make<LevelThemeParams>(), "1,a", "5,7", "expects string but is int", 1},
        BadCase{"textInBool", Make<LevelObjectParams>(), "1,1,true", "1,1,yes", "expects bool but is string",
                2},
        BadCase{"nanInInt", Make<AdFeatureParams>(), "1,1,1", "nan,2,1", "no int value in range", 0},
        BadCase{"infinityInInt", Make<AdFeatureParams>(), "1,1,1", "3,inf,1", "no int value in range", 1},
        BadCase{"negativeInfinityInInt", Make<AdFeatureParams>(), "1,1,1", "3,2,-Infinity",
                "no int value in range", 2},
        BadCase{"pastIntRange", Make<AdFeatureParams>(), "1,1,1", "99999999999,2,1", "no int value in range",
                0},
        BadCase{"roundsPastIntRange", Make<AdsGlobalParams>(), "1,1,a", "2147483647.9,1,a",
                "no int value in range", 0},
        BadCase{"belowIntRange", Make<ItemsOpeningABParams>(), "1,1", "0.5,-3e9", "no int value in range",
                1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ABParamsTest, StaticFormsAndSignatureChecks) {
    const auto set = ABParams::Parse<AdFeatureParams>("4,1,0");
    EXPECT_EQ(set.StartLevel(), 4);
    EXPECT_THROW(ABParams::Parse("1,1,1", nullptr), Engine::ArgumentNullError);
    // The constructor parses as well, and two values for a set of three make it throw.
    EXPECT_THROW(AdFeatureParams("1,1"), Engine::FormatError);

    ParamInfo info;
    // This overload also fills in the description of the parameter at the same index.
    EXPECT_EQ(set.GetParam<std::int32_t>(1, info), 1);
    EXPECT_EQ(info.Name, "Level step");
    // Stored values are not converted on reading: an int parameter can't be fetched as a float.
    EXPECT_THROW(set.GetParam<float>(1), Engine::InvalidCastError);

    AdFeatureParams other("7,7,7");
    LevelObjectParams objects("7,7,true");
    // The comparison looks at types and ignores values. Both sets here hold three ints, while the
    // level object set ends in a bool and so differs.
    EXPECT_TRUE(ABParams::CurrentSignatureMatches(set, other));
    EXPECT_FALSE(ABParams::CurrentSignatureMatches(set, objects));

    ABParams free;
    try {
        // The literal is a double, which is refused even by a set without a signature; the same
        // number as a float would be accepted. The count below shows that nothing was stored.
        free.AddParam(2.5);
        ADD_FAILURE() << "a double was taken";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find("double"), std::string::npos) << e.what();
    }
    EXPECT_EQ(free.Count(), 0u);
    // Valid indices are 0 to 2 here; one outside them, on either side, gives an empty entry and
    // doesn't throw.
    EXPECT_TRUE(set.Descriptor()[3].IsEmpty());
    EXPECT_TRUE(set.Descriptor()[-1].IsEmpty());
}

// --- Placements and the level rule --------------------------------------------------------------

struct PlacementCase {
    const char* list;
    const char* placement;
    bool has;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, MatchesExactlyOrByWildcard) {
    const PlacementCase& c = GetParam();
    // The list becomes the third value, after two numbers that don't matter to this test.
    const AdsGlobalParams set(std::string("1,1,") + c.list);
    EXPECT_EQ(set.HasPlacement(c.placement), c.has) << c.list << " / " << c.placement;
}

// Names are split at the bars and compared whole and by case, so "wi" and "Win" don't match "win".
// A star among the names admits any placement. Empty pieces are ignored, which is why "||win||"
// doesn't match an empty name.
INSTANTIATE_TEST_SUITE_P(
    Table, PlacementTest,
    ::testing::Values(PlacementCase{"win|fail", "win", true}, PlacementCase{"win|fail", "fail", true},
                      PlacementCase{"win|fail", "Win", false}, PlacementCase{"win|fail", "wi", false},
                      PlacementCase{"win|*", "anything", true}, PlacementCase{"||win||", "win", true},
                      PlacementCase{"||win||", "", false}, PlacementCase{"none", "win", false}));

// A start level and a step, with levels where the rule must hold and levels where it must not.
struct LevelRuleCase {
    int start;
    int step;
    std::vector<int> active;
    std::vector<int> inactive;
};

class LevelRuleTest : public ::testing::TestWithParam<LevelRuleCase> {};

TEST_P(LevelRuleTest, BothSetsApplyTheSameRule) {
    const LevelRuleCase& c = GetParam();
    // Only the first two values enter the rule; the third is a filler of the type each set
    // expects.
    const AdFeatureParams feature(fmt::format("{0},{1},0", c.start, c.step));
    const LevelObjectParams object(fmt::format("{0},{1},false", c.start, c.step));
    for (int level : c.active) {
        EXPECT_TRUE(feature.AdFeatureActive(level)) << level;
        EXPECT_TRUE(object.ValidateByLevel(level)) << level;
    }
    for (int level : c.inactive) {
        EXPECT_FALSE(feature.AdFeatureActive(level)) << level;
        EXPECT_FALSE(object.ValidateByLevel(level)) << level;
    }
}

// A level is active from the start level on, at every multiple of the step: start 3 with step 2
// gives 3, 5 and 7. Step 0 leaves only the start level, and a negative start turns the rule off.
// The sign of the step doesn't matter, so -2 acts like 2. The last two rows use extreme steps; the
// lowest int has no positive counterpart in its type, so simply negating it would overflow.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelRuleTest,
    ::testing::Values(LevelRuleCase{3, 2, {3, 5, 7}, {2, 4, 6}}, LevelRuleCase{3, 0, {3}, {2, 4, 5}},
                      LevelRuleCase{-1, 1, {}, {-1, 0, 1, 5}}, LevelRuleCase{3, -1, {3, 4, 10}, {2, 0}},
                      LevelRuleCase{3, -2, {3, 5}, {4, 6}}, LevelRuleCase{0, 1, {0, 1, 99}, {-1}},
                      LevelRuleCase{1, -2147483647 - 1, {1}, {2, 2147483647}},
                      LevelRuleCase{0, 2147483647, {0, 2147483647}, {1, 2147483646}}));

} // namespace
