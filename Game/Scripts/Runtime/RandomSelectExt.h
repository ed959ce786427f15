#pragma once

#include <iterator>
#include <ranges>
#include <type_traits>

#include "Framework/1_Common/ExtensionMethods/Runtime/RandomGenerator.h"

namespace Game::Scripts::Runtime {

// One element of any sequence, uniformly at random: shops, item opening and stat upgrades pick with it.
class RandomSelectExt {
public:
    // The generator every pick draws from (the run's seeded source); main thread only.
    static Tavrin::Core::Runtime::RandomGenerator& Generator();

    // A sequence that knows its count costs one draw; any other is walked once, with one draw per
    // element (each of n elements is kept with probability 1/n). Empty gives T's default value.
    template <std::ranges::input_range R>
    static std::ranges::range_value_t<R> SelectRandomOrDefault(R&& sequence) {
        using T = std::ranges::range_value_t<R>;
        if constexpr (std::ranges::sized_range<R> && std::ranges::forward_range<R>) {
            const auto count = std::ranges::size(sequence);
            if (count == 0) {
                return T{};
            }
            auto it = std::ranges::begin(sequence);
            std::ranges::advance(it, Generator().Next(static_cast<int>(count)));
            return *it;
        } else {
            T choice{};
            int k = 0;
            for (auto&& element : sequence) {
                ++k;
                if (Generator().Next(k) == 0) {
                    choice = std::forward<decltype(element)>(element);
                }
            }
            return choice;
        }
    }

    // A missing sequence gives T's default value.
    template <std::ranges::input_range R>
    static std::ranges::range_value_t<R> SelectRandomOrDefault(R* sequence) {
        return sequence ? SelectRandomOrDefault(*sequence) : std::ranges::range_value_t<R>{};
    }
};

} // namespace Game::Scripts::Runtime
