#pragma once

#include <string>

namespace Game::Scripts::Runtime {

// One button of a currency row: its label and what a press adds to (or sets) the balance.
struct CurrencyEntry {
    std::string Name;
    int Amount = 0;
    // The press sets the balance to Amount instead of adding it.
    bool SetValue = false;

    CurrencyEntry(std::string name, int amount, bool setValue = false)
        : Name(std::move(name)), Amount(amount), SetValue(setValue) {}
    // Labelled by the amount, with a plus sign above 0: 100 reads "+100", -3 reads "-3".
    CurrencyEntry(int amount); // NOLINT(google-explicit-constructor): rows are written as lists of amounts.

    // What a press writes before the balance is clamped to 0 or more: Amount, or the sum, kept
    // within the int range.
    int Target(int balance) const;
};

} // namespace Game::Scripts::Runtime
