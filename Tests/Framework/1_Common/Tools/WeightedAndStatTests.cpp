/*
 * Covers a weighted random picker and a stat whose value is built from a base and a list of
 * modifiers. The picker tests replay a generator with the same seed to know which draw each pick
 * must use, and then treat the picker as a collection. The stat tests check the arithmetic in a
 * table first, then which changes raise onValueChanged and which ones take effect silently on the
 * next read.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Framework/1_Common/Tools/Runtime/Other/Stats/Stat.h"
#include "Framework/1_Common/Tools/Runtime/RandomWeighted/RandomWeightedPicker.h"

using namespace Tavrin::Common::Runtime;

namespace {

// Equality covers name and weight, and the collection tests depend on that: {"c", 4} is not found
// when the list holds {"c", 3}.
struct Loot : IRandomWeighted {
    std::string name;
    int weight = 0;
    Loot(std::string n, int w) : name(std::move(n)), weight(w) {}
    int RandomizeWeight() const override { return weight; }
    friend bool operator==(const Loot& a, const Loot& b) { return a.name == b.name && a.weight == b.weight; }
};

// The first draw of a seeded generator, to know which item a seed must give.
std::int64_t FirstDraw(std::uint32_t seed, std::int64_t total) {
    // Must use the same generator class and the same call as the picker, with the total weight as
    // the exclusive upper bound, or the predicted items would not match.
    Tavrin::Core::Runtime::RandomGenerator g(seed);
    return g.NextInt64(total);
}

TEST(RandomWeightedPickerTest, DrawsMapToItemsByCumulativeWeight) {
    // The total weight is 4. Running sums give a the draw 0, b an empty range, and c the draws 1
    // to 3.
    RandomWeightedPicker<Loot> picker{{"a", 1}, {"b", 0}, {"c", 3}};
    // Draws 0 give the first item, 1..3 the third; the weightless one never.
    const std::map<std::int64_t, std::string> expected{{0, "a"}, {1, "c"}, {2, "c"}, {3, "c"}};
    std::map<std::int64_t, bool> covered;
    // Tries seeds until each of the four draws has come up. The limit of 64 keeps the loop finite,
    // and the count check after it fails if a draw was never seen.
    for (std::uint32_t seed = 0; seed < 64 && covered.size() < 4; ++seed) {
        picker.ResetRandomGenerator(seed);
        const std::int64_t draw = FirstDraw(seed, 4);
        EXPECT_EQ(picker.PickAnItem().name, expected.at(draw)) << "draw " << draw;
        covered[draw] = true;
    }
    EXPECT_EQ(covered.size(), 4u);

    std::map<std::string, int> counts;
    picker.ResetRandomGenerator(1);
    for (int i = 0; i < 4000; ++i) {
        ++counts[picker.PickAnItem().name];
    }
    // Uses count() because operator[] would insert the missing key.
    EXPECT_EQ(counts.count("b"), 0u);
    // c holds 3 of 4 weight units, hence 0.75. The seed is fixed, so the result is repeatable, and
    // 0.03 is more than four standard deviations for 4000 picks.
    EXPECT_NEAR(counts["c"] / 4000.0, 0.75, 0.03);
}

TEST(RandomWeightedPickerTest, SameSeedSamePicks) {
    RandomWeightedPicker<Loot> a{{"x", 2}, {"y", 5}, {"z", 1}};
    RandomWeightedPicker<Loot> b{{"x", 2}, {"y", 5}, {"z", 1}};
    a.ResetRandomGenerator(77);
    b.ResetRandomGenerator(77);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(a.PickAnItem().name, b.PickAnItem().name);
    }
}

TEST(RandomWeightedPickerTest, NothingToPickFails) {
    RandomWeightedPicker<Loot> empty;
    // An empty list and a list whose weights are all 0 both have a total of 0, which leaves no
    // range to draw from, so both throw.
    EXPECT_THROW(empty.PickAnItem(), Engine::InvalidOperationError);
    RandomWeightedPicker<Loot> weightless{{"a", 0}, {"b", 0}};
    EXPECT_THROW(weightless.PickAnItem(), Engine::InvalidOperationError);
    Loot heavy("h", 7);
    // Items may also be pointers. The null entry adds no weight and is not picked, leaving heavy
    // as the one candidate.
    RandomWeightedPicker<const Loot*> pointers{nullptr, &heavy};
    EXPECT_EQ(pointers.PickAnItem(), &heavy);
}

TEST(RandomWeightedPickerTest, CollectionOperations) {
    RandomWeightedPicker<Loot> picker{{"a", 1}, {"b", 2}};
    EXPECT_EQ(picker.Count(), 2);
    EXPECT_FALSE(picker.IsReadOnly());
    picker.Add({"c", 3});
    picker.Add({"a", 1});
    EXPECT_TRUE(picker.Contains({"c", 3}));
    EXPECT_FALSE(picker.Contains({"c", 4}));

    // Enumeration sees the list as it was when it began.
    std::vector<std::string> seen;
    for (const Loot& l : picker) {
        seen.push_back(l.name);
        // Changes the list once, in the middle of the loop: "late" must not appear in seen, and
        // the removed "b" still must.
        if (seen.size() == 1) {
            picker.Add({"late", 1});
            picker.Remove({"b", 2});
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "a"}));

    // The list is now a, c, a, late. Removing the first a leaves c, a, late, which land in out
    // from index 1 on.
    EXPECT_TRUE(picker.Remove({"a", 1}));
    std::vector<Loot> out(5, Loot("", 0));
    picker.CopyTo(out, 1);
    EXPECT_EQ(out[1].name, "c");
    EXPECT_EQ(out[2].name, "a") << "the first equal item was removed, the later one moved up";
    EXPECT_EQ(out[3].name, "late");
    // Three items do not fit into the two places left from index 3 of a vector of five.
    EXPECT_THROW(picker.CopyTo(out, 3), Engine::ArgumentError);
    EXPECT_FALSE(picker.Remove({"zzz", 1}));
    picker.Clear();
    EXPECT_EQ(picker.Count(), 0);
}

TEST(StatTest, FinalValueAppliesModifiersInOrder) {
    using T = StatModifier::Type;
    // The second row gives (10 + 5) * (1 + 0.5 + 0.5) * (1 + 1) = 60, whatever the order of
    // adding. In the third, the flat modifier stands between the two percent-adds, so they are not
    // summed: 10 * 1.5 = 15, 15 + 1 = 16, 16 * 1.5 = 24. The explicit orders in the fourth put the
    // doubling first: 10 * 2 + 5 = 25.
    const struct {
        const char* what;
        float base;
        std::vector<StatModifier> modifiers;
        float expected;
    } cases[] = {
        {"no modifiers", 10, {}, 10},
        {"flat, two summed percent-adds, percent-mult",
         10,
         {{1, T::PercentMult}, {0.5f, T::PercentAdd}, {5, T::Flat}, {0.5f, T::PercentAdd}},
         60},
        {"percent-adds split by another kind multiply apart",
         10,
         {{0.5f, T::PercentAdd, 1}, {1, T::Flat, 2}, {0.5f, T::PercentAdd, 3}},
         24},
        {"explicit order over kind", 10, {{1, T::PercentMult, 0}, {5, T::Flat, 1}}, 25},
        {"rounded to 4 decimals", 1, {{0.00004f, T::Flat}}, 1.0f},
        {"rounded to 4 decimals, up", 1, {{0.00006f, T::Flat}}, 1.0001f},
        {"unknown kind ignored", 3, {{9, static_cast<T>(999)}}, 3},
    };
    for (const auto& c : cases) {
        Stat stat(c.base);
        for (const auto& m : c.modifiers) {
            stat.AddModifier(m);
        }
        EXPECT_FLOAT_EQ(stat.Value(), c.expected) << c.what;
        EXPECT_FLOAT_EQ(static_cast<float>(stat), c.expected) << c.what;
    }
}

TEST(StatTest, EventsAndRemoval) {
    // Its value is never read; its address serves as the source that ties modifiers together for
    // removal.
    const int owner = 0;
    std::vector<Stat::ModifierPtr> initial{
        std::make_shared<StatModifier>(2.0f, StatModifier::Type::Flat, &owner)};
    Stat stat(10, initial);
    std::vector<float> raised;
    stat.onValueChanged.Subscribe(&raised, [&](float v) { raised.push_back(v); });
    EXPECT_FLOAT_EQ(stat.Value(), 12);

    auto added = stat.AddModifier(StatModifier(0.5f, StatModifier::Type::PercentMult, &owner));
    auto other = stat.AddModifier(StatModifier(1.0f, StatModifier::Type::Flat));
    // 12 * 1.5 = 18, then (10 + 2 + 1) * 1.5 = 19.5: the flat modifier added last is still applied
    // before the multiplier.
    EXPECT_EQ(raised, (std::vector<float>{18, 19.5f}));

    stat.baseValue = 20;
    // (20 + 2 + 1) * 1.5 = 34.5.
    EXPECT_FLOAT_EQ(stat.Value(), 34.5f) << "a new base recomputes on read";
    EXPECT_EQ(raised.size(), 2u) << "without an event";

    // No modifier has this source, so the call returns false and raises nothing.
    EXPECT_FALSE(stat.RemoveAllModifiersFromSource(&raised));
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(&owner));
    // Both modifiers of owner are gone in one call and one event, leaving 20 + 1 = 21.
    EXPECT_FLOAT_EQ(raised.back(), 21);
    // This one already went with its source, so removing it again reports false.
    EXPECT_FALSE(stat.RemoveModifier(added));
    EXPECT_TRUE(stat.RemoveModifier(other));
    EXPECT_FLOAT_EQ(raised.back(), 20);
    EXPECT_FALSE(stat.RemoveAllModifiers());
    // The four events so far are 18, 19.5, 21 and 20; clearing an empty list added none.
    EXPECT_EQ(raised.size(), 4u);
    stat.AddModifier(StatModifier(1, StatModifier::Type::Flat));
    EXPECT_TRUE(stat.RemoveAllModifiers());
    EXPECT_EQ(raised.size(), 6u);
    EXPECT_TRUE(stat.StatModifiers().empty());

    // Without an explicit order, the order is taken from the kind, and the source stays null.
    const StatModifier byKind(1, StatModifier::Type::PercentAdd);
    EXPECT_EQ(byKind.order, 200);
    EXPECT_EQ(byKind.source, nullptr);
}

} // namespace
