/*
 * Covers the vector, collection, random and bounds helpers. Fixed arithmetic is checked by tables,
 * and random helpers by seeded generators, so a run can be repeated exactly. Where the order of
 * draws matters, a second generator in the same state replays them and the results are compared.
 * Helpers called without a generator share one source, which is tested apart from the others.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/TestSupport.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/BoundsExt.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/CollectionExt.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/RandomExt.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/VectorExt.h"

using namespace Tavrin::Core::Runtime;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;

namespace Tests {
// The values have gaps, so a random pick that returned a position (0, 1, 2) instead of a declared
// value would show up.
enum class Suit { Hearts = 3, Spades = 7, Clubs = 11 };
}
ENGINE_REFLECT(Tests::Suit) {
    type.Name("Tests.Suit")
        .Value("Hearts", Tests::Suit::Hearts)
        .Value("Spades", Tests::Suit::Spades)
        .Value("Clubs", Tests::Suit::Clubs);
}

namespace {

TEST(VectorExtTest, ComponentOperations) {
    // Parabola is a quadratic curve with the second point as control. At t = 0.5 it is 0.5 * (1,
    // 2, 0) + 0.25 * (2, 0, 0) = (1, 1, 0). With t = 3 limited to 1 it ends at the third point.
    // The unlimited form at t = 2 gives -4 * (1, 2, 0) + 4 * (2, 0, 0) = (4, -8, 0).
    const struct {
        const char* what;
        Vector3 actual;
        Vector3 expected;
    } cases[] = {
        {"With y", VectorExt::With(Vector3(1, 2, 3), {}, 9.0f), Vector3(1, 9, 3)},
        {"ToVector3", VectorExt::ToVector3(Vector2(1, 2), 3), Vector3(1, 2, 3)},
        {"ToVector3XZ puts y in depth", VectorExt::ToVector3XZ(Vector2(1, 2), 5), Vector3(1, 5, 2)},
        {"Clamp",
         [] {
             Vector3 v(-3, 0.5f, 9);
             return VectorExt::Clamp(v, 0, 1);
         }(),
         Vector3(0, 0.5f, 1)},
        {"Clamp1",
         [] {
             Vector3 v(-3, 0.5f, 9);
             return VectorExt::Clamp1(v);
         }(),
         Vector3(-1, 0.5f, 1)},
        {"AbsNoRef", VectorExt::AbsNoRef(Vector3(-1, 2, -0.5f)), Vector3(1, 2, 0.5f)},
        {"Parabola at 0.5", VectorExt::Parabola(Vector3(0), Vector3(1, 2, 0), Vector3(2, 0, 0), 0.5f),
         Vector3(1, 1, 0)},
        {"Parabola limits t", VectorExt::Parabola(Vector3(0), Vector3(1, 2, 0), Vector3(2, 0, 0), 3),
         Vector3(2, 0, 0)},
        {"ParabolaUclamped", VectorExt::ParabolaUclamped(Vector3(0), Vector3(1, 2, 0), Vector3(2, 0, 0), 2),
         Vector3(4, -8, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
    // Limits of -100 and 100 would leave (5, -5) as it is; the result (1, -1) shows that -1 and 1
    // are used.
    Vector2 v2(5, -5);
    EXPECT_EQ(VectorExt::Clamp1(v2, -100, 100), Vector2(1, -1))
        << "the two-component form ignores its limits";
    EXPECT_EQ(VectorExt::ToVector2XZ(Vector3(1, 2, 3)), Vector2(1, 3));
    EXPECT_EQ(VectorExt::ToVector2YZ(Vector3(1, 2, 3)), Vector2(2, 3));
    EXPECT_EQ(VectorExt::With(Vector2Int(1, 2), 7), Vector2Int(7, 2));
    // An explicit zero replaces the component, whereas an empty argument keeps it, so zero must
    // not be treated as "not given".
    EXPECT_EQ(VectorExt::With(Vector3Int(1, 2, 3), {}, {}, 0), Vector3Int(1, 2, 0));
    EXPECT_EQ(VectorExt::With(Engine::Vector4(1, 2, 3, 4), {}, {}, {}, 0.0f), Engine::Vector4(1, 2, 3, 0));
    // Fractions are cut towards zero: -1.7 becomes -1, where rounding down would give -2.
    EXPECT_EQ(VectorExt::ToInt(Vector2(-1.7f, 2.9f)), Vector2Int(-1, 2));
    // A plain cast of these values to int is undefined in C++, so the helper maps NaN to 0 and
    // holds the others at the int limits.
    EXPECT_EQ(VectorExt::ToInt(Vector3(std::nanf(""), 1e20f, -1e20f)),
              Vector3Int(0, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()));
    EXPECT_TRUE(VectorExt::Approximately(Vector3(1, 2, 3), Vector3(1.05f, 2, 3), 0.1f));
    EXPECT_FALSE(VectorExt::Approximately(Vector2(1, 2), Vector2(1.1f, 2), 0.1f)) << "strict";
    // 0.125 is exact in binary, so this is a true tie, and it goes away from zero to 0.13.
    // Rounding to even would give 0.12.
    EXPECT_EQ(VectorExt::ToString(Vector3(1, -2.5f, 0.125f), 2), "1.00 -2.50 0.13");
    EXPECT_EQ(VectorExt::ToString(Vector3(1.26f, 0, 3), 0), "1 0 3");
}

TEST(VectorExtTest, RandomRanges) {
    RandomGenerator random(42);
    for (int i = 0; i < 200; ++i) {
        // The float range includes its lower end but not its upper one, unlike the integer range
        // below.
        const float f = VectorExt::GetRandom(Vector2(2, 4), random);
        EXPECT_GE(f, 2.0f);
        EXPECT_LT(f, 4.0f);
    }
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(VectorExt::GetRandom(Vector2Int(-1, 2), random));
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2})) << "both ends included";
    EXPECT_EQ(VectorExt::GetRandom(Vector2Int(3, 3)), 3);
    constexpr int kMax = std::numeric_limits<int>::max();
    // An inclusive upper end cannot be had here by adding one to the limit, as that would overflow
    // int.
    EXPECT_EQ(VectorExt::GetRandom(Vector2Int(kMax, kMax), random), kMax);
    EXPECT_THROW(VectorExt::GetRandom(Vector2Int(4, 3), random), Engine::OutOfRangeError);
}

TEST(CollectionExtTest, RandomPicksAndShuffle) {
    RandomGenerator random(7);
    // The copy has the same state, so both give equal values until one of them draws. A hidden
    // draw for the empty collection would put them out of step.
    RandomGenerator twin = random;
    const std::vector<int> empty;
    EXPECT_EQ(CollectionExt::GetRandom(empty, random), 0);
    EXPECT_EQ(random.Next(), twin.Next()) << "an empty collection draws nothing";

    const std::vector<std::string> names{"a", "b", "c"};
    std::set<std::string> picked;
    for (int i = 0; i < 100; ++i) {
        picked.insert(CollectionExt::GetRandom(names, random));
    }
    EXPECT_EQ(picked.size(), 3u);

    // Fisher–Yates from the end with k = Next(n): replayed by hand on a twin generator.
    RandomGenerator a(99), b(99);
    std::vector<int> items{1, 2, 3, 4, 5};
    std::vector<int> expected = items;
    CollectionExt::Shuffle(items, a);
    // Five items take four draws, with limits 5, 4, 3 and 2. The last remaining item needs none.
    // An extra draw or another order in Shuffle would change the result for a given seed.
    for (std::size_t n = expected.size(); n >= 2; --n) {
        std::swap(expected[static_cast<std::size_t>(b.Next(static_cast<int>(n)))], expected[n - 1]);
    }
    EXPECT_EQ(items, expected);
    std::vector<int> one{8};
    CollectionExt::Shuffle(one, a);
    EXPECT_EQ(one, std::vector<int>{8});
}

TEST(CollectionExtTest, Shifts) {
    // Items pushed past the end are lost and the freed places become 0, so nothing wraps round. A
    // shift by the length or more clears the list, and zero or a negative amount leaves it alone.
    const struct {
        const char* what;
        bool left;
        int by;
        std::vector<int> expected;
    } cases[] = {
        {"left 1", true, 1, {2, 3, 4, 0}},     {"right 1", false, 1, {0, 1, 2, 3}},
        {"left 0", true, 0, {1, 2, 3, 4}},     {"left 3", true, 3, {4, 0, 0, 0}},
        {"right 4", false, 4, {0, 0, 0, 0}},   {"left 9", true, 9, {0, 0, 0, 0}},
        {"right -2", false, -2, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        std::vector<int> list{1, 2, 3, 4};
        auto& result = c.left ? CollectionExt::ShiftLeft(list, c.by) : CollectionExt::ShiftRight(list, c.by);
        // The call returns the list it was given, so the shift happens in place and calls can be
        // chained.
        EXPECT_EQ(&result, &list);
        EXPECT_EQ(list, c.expected) << c.what;
        // The same rows run through the span form, whose effect is read back from the array
        // itself.
        int array[] = {1, 2, 3, 4};
        c.left ? CollectionExt::ShiftLeft(std::span<int>(array), c.by)
               : CollectionExt::ShiftRight(std::span<int>(array), c.by);
        EXPECT_EQ(std::vector<int>(std::begin(array), std::end(array)), c.expected) << c.what << " (array)";
    }
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(CollectionExt::IsNullOrEmpty(none));
    EXPECT_TRUE(CollectionExt::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(CollectionExt::IsNullOrEmpty(std::vector<int>{1}));
}

TEST(RandomExtTest, Draws) {
    RandomGenerator random(3);
    int trues = 0;
    std::set<Tests::Suit> suits;
    for (int i = 0; i < 400; ++i) {
        const float f = RandomExt::NextFloat(random, -1, 1);
        EXPECT_GE(f, -1.0f);
        EXPECT_LT(f, 1.0f);
        trues += RandomExt::NextBool(random) ? 1 : 0;
        suits.insert(RandomExt::NextEnum<Tests::Suit>(random));
    }
    // A fair coin gives about 200 of 400 with a standard deviation of 10, so these bounds leave
    // eight deviations on each side.
    EXPECT_GT(trues, 120);
    EXPECT_LT(trues, 280);
    EXPECT_EQ(suits, (std::set<Tests::Suit>{Tests::Suit::Hearts, Tests::Suit::Spades, Tests::Suit::Clubs}));
    RandomGenerator s1(5), s2(5);
    EXPECT_EQ(s1.Next(), s2.Next()) << "the same seed, the same draws";
}

// Every draw of a run comes from the engine's seeded source: the helpers without a generator, and
// the generators made without a seed, which take theirs from it.
TEST(SharedRandomTest, DrawsFollowTheEngineSeed) {
    EngineTests::ExpectDrawsFollowTheSeed([] {
        const std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Floats and ints are gathered as doubles, which hold both exactly, so one vector can
        // record the whole run.
        std::vector<double> out;
        for (int i = 0; i < 8; ++i) {
            out.push_back(CollectionExt::GetRandom(items));
            out.push_back(VectorExt::GetRandom(Vector2(0, 1)));
            out.push_back(VectorExt::GetRandom(Vector2Int(0, 1000)));
            out.push_back(Engine::Random::Range(0, 1000));
            out.push_back(RandomGenerator().Next());
            out.push_back(RandomGenerator(std::nullopt).Next());
        }
        std::vector<int> shuffled = items;
        CollectionExt::Shuffle(shuffled);
        out.insert(out.end(), shuffled.begin(), shuffled.end());
        return out;
    });
    // Both helpers hand out the same generator object, so a draw through one also moves the
    // sequence of the other.
    EXPECT_EQ(&CollectionExt::SharedRandom(), &VectorExt::SharedRandom());
}

TEST(BoundsExtTest, EncapsulatesWithBorders) {
    // An equal box counts as inside. The third box overlaps this one but sticks out along x, and
    // the last shows that having no size does not make a distant box contained.
    Engine::Bounds box{Vector3(0), Vector3(1)};
    const struct {
        Engine::Bounds other;
        bool expected;
    } cases[] = {
        {{Vector3(0), Vector3(0.5f)}, true},
        {{Vector3(0), Vector3(1)}, true},
        {{Vector3(0.5f, 0, 0), Vector3(0.6f)}, false},
        {{Vector3(5), Vector3(0)}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoundsExt::Encapsulates(box, c.other), c.expected);
    }
}

} // namespace
