#pragma once

#include <string>

namespace Engine {

// How the device's language settings write numbers. The invariant culture (a point between the
// integer and the fraction, a comma between groups of thousands) is the default, so text shown and
// parsed headless does not depend on the machine.
struct Culture {
    /// Between the integer part and the fraction.
    std::string decimalSeparator = ".";
    /// Between groups of three integer digits.
    std::string groupSeparator = ",";

    static Culture Invariant() { return {}; }
    // The device's culture; settable so that tests and players' settings choose it.
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    friend bool operator==(const Culture&, const Culture&) = default;
};

} // namespace Engine
