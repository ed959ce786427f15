#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "Framework/1_Common/ExtensionMethods/Runtime/RandomGenerator.h"

namespace Tavrin::Core::Runtime {

struct CollectionExt {
    // The element type's default when empty (nothing is drawn); else a uniform element.
    template <typename C>
    static auto GetRandom(const C& collection) {
        return GetRandom(collection, SharedRandom());
    }
    template <typename C>
    static auto GetRandom(const C& collection, RandomGenerator& random) {
        using T = std::decay_t<decltype(*std::begin(collection))>;
        const auto count = static_cast<int>(std::size(collection));
        if (count == 0) {
            return T{};
        }
        return T(*std::next(std::begin(collection), random.Next(count)));
    }

    // Fisher–Yates from the end.
    template <typename T>
    static void Shuffle(std::span<T> items) {
        Shuffle(items, SharedRandom());
    }
    template <typename T>
    static void Shuffle(std::span<T> items, RandomGenerator& random) {
        for (std::size_t n = items.size(); n >= 2; --n) {
            const auto k = static_cast<std::size_t>(random.Next(static_cast<int>(n)));
            std::swap(items[k], items[n - 1]);
        }
    }
    template <typename T>
    static void Shuffle(std::vector<T>& items, RandomGenerator& random) {
        Shuffle(std::span<T>(items), random);
    }
    template <typename T>
    static void Shuffle(std::vector<T>& items) {
        Shuffle(std::span<T>(items), SharedRandom());
    }

    // Every element moves `by` places toward the front; the freed places at the end get the
    // default. A shift of the whole length or more clears it; a negative one does nothing.
    template <typename T>
    static void ShiftLeft(std::span<T> items, int by) {
        const std::size_t n = items.size();
        const std::size_t k = by <= 0 ? 0 : std::min(n, static_cast<std::size_t>(by));
        if (k == 0) {
            return;
        }
        std::move(items.begin() + static_cast<std::ptrdiff_t>(k), items.end(), items.begin());
        std::fill(items.end() - static_cast<std::ptrdiff_t>(k), items.end(), T{});
    }
    template <typename T>
    static std::vector<T>& ShiftLeft(std::vector<T>& items, int by) {
        ShiftLeft(std::span<T>(items), by);
        return items;
    }
    // Toward the end; the freed places at the front get the default.
    template <typename T>
    static void ShiftRight(std::span<T> items, int by) {
        const std::size_t n = items.size();
        const std::size_t k = by <= 0 ? 0 : std::min(n, static_cast<std::size_t>(by));
        if (k == 0) {
            return;
        }
        std::move_backward(items.begin(), items.end() - static_cast<std::ptrdiff_t>(k), items.end());
        std::fill(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(k), T{});
    }
    template <typename T>
    static std::vector<T>& ShiftRight(std::vector<T>& items, int by) {
        ShiftRight(std::span<T>(items), by);
        return items;
    }

    template <typename C>
    static bool IsNullOrEmpty(const C* collection) {
        return !collection || std::size(*collection) == 0;
    }
    template <typename C>
    static bool IsNullOrEmpty(const C& collection) {
        return std::size(collection) == 0;
    }

    // What the forms without a generator draw from: RandomGenerator::Shared, the run's seeded source.
    static RandomGenerator& SharedRandom();
};

} // namespace Tavrin::Core::Runtime
