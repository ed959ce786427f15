/*
 * Tests random picking for three things: a fallback when there is nothing to pick, even odds, and
 * draws tied to the engine seed. Ordinary containers run beside OnePass, a range without a size
 * that counts the calls to begin(). A selection that measured the sequence first and then walked
 * it again would show up there as a second walk.
 */
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "Engine/TestSupport.h"
#include "Game/Scripts/Runtime/RandomSelectExt.h"

using Game::Scripts::Runtime::RandomSelectExt;

namespace {

// A sequence that can be walked once only and counts its walks.
class OnePass {
public:
    struct Iterator {
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        const OnePass* owner = nullptr;
        int at = 0;
        int operator*() const { return owner->values[at]; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        // Returning void is enough for an input iterator and keeps this type from counting as a
        // forward one, which would promise repeated walks.
        void operator++(int) { ++at; }
        bool operator==(std::default_sentinel_t) const {
            return at >= static_cast<int>(owner->values.size());
        }
    };
    explicit OnePass(std::vector<int> v) : values(std::move(v)) {}
    Iterator begin() const {
        ++walks;
        return {this, 0};
    }
    std::default_sentinel_t end() const { return {}; }

    std::vector<int> values;
    // Mutable because begin() is const and still has to count.
    mutable int walks = 0;
};
static_assert(std::ranges::input_range<OnePass> && !std::ranges::sized_range<OnePass>);

TEST(RandomSelectExtTest, EmptyOrMissingSequencesGiveTheDefaultAndSingleOnesTheirElement) {
    EXPECT_EQ(RandomSelectExt::SelectRandomOrDefault(std::vector<int>{}), 0);
    EXPECT_EQ(RandomSelectExt::SelectRandomOrDefault(std::vector<std::string*>{}), nullptr);
    const std::vector<int>* missing = nullptr;
    EXPECT_EQ(RandomSelectExt::SelectRandomOrDefault(missing), 0);
    OnePass none({});
    EXPECT_EQ(RandomSelectExt::SelectRandomOrDefault(none), 0);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(RandomSelectExt::SelectRandomOrDefault(std::vector<int>{7}), 7);
        // A fresh sequence for each draw starts the count at 0, so exactly one walk is expected
        // below.
        OnePass one({9});
        EXPECT_EQ(RandomSelectExt::SelectRandomOrDefault(one), 9);
        EXPECT_EQ(one.walks, 1);
    }
}

TEST(RandomSelectExtTest, EveryElementIsPickedAboutEquallyOftenAndAOnePassSequenceIsWalkedOnce) {
    constexpr int draws = 30000;
    const std::vector<int> values{0, 1, 2};
    const std::list<int> linked{0, 1, 2};
    std::array<int, 3> counted{}, linkedCounted{}, onePassCounted{};
    for (int i = 0; i < draws; ++i) {
        // The values 0, 1 and 2 double as indexes into the counters.
        ++counted[RandomSelectExt::SelectRandomOrDefault(values)];
        ++linkedCounted[RandomSelectExt::SelectRandomOrDefault(linked)];
        OnePass sequence(values);
        ++onePassCounted[RandomSelectExt::SelectRandomOrDefault(sequence)];
        ASSERT_EQ(sequence.walks, 1);
    }
    for (const auto& counts : {counted, linkedCounted, onePassCounted}) {
        for (int c : counts) {
            // Each count may lie 1500 either side of 10000. The standard deviation is about 82, so
            // a fair pick practically never fails here.
            EXPECT_NEAR(c, draws / 3, draws / 20);
        }
    }
    // Views that only walk forward pick among what they yield.
    auto evens = values | std::views::filter([](int v) { return v % 2 == 0; });
    for (int i = 0; i < 50; ++i) {
        const int picked = RandomSelectExt::SelectRandomOrDefault(evens);
        EXPECT_TRUE(picked == 0 || picked == 2);
    }
}

TEST(RandomSelectExtTest, PicksFollowTheEngineSeed) {
    const std::vector<int> values{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Each run yields 32 picks, alternating between the sized and the one-pass sequence, so both
    // kinds of draw are covered.
    EngineTests::ExpectDrawsFollowTheSeed([&] {
        std::vector<int> out;
        for (int i = 0; i < 16; ++i) {
            out.push_back(RandomSelectExt::SelectRandomOrDefault(values));
            OnePass sequence(values);
            out.push_back(RandomSelectExt::SelectRandomOrDefault(sequence));
        }
        return out;
    });
}

} // namespace
