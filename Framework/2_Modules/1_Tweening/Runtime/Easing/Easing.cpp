/*
 * Computes eased values from a progress value and gives the single-argument curves a fixed index
 * in a shared preset table. The functions keep no state of their own and do not clamp, so a
 * progress outside 0 to 1 goes straight into the formulas. The InOut forms join two halves at
 * progress 0.5, mostly by doubling the progress and shifting it for the second half. The table is
 * built at startup or by the first accessor that finds it empty, and its three vectors are filled
 * together so that one index fits them all.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"

#include <cmath>

#include "Engine/Core/Startup.h"

namespace Tavrin::Tweening::Runtime {

namespace {
float Pow2(float x) {
    return std::pow(2.0f, x);
}
} // namespace

float Easing::Linear(float k) {
    return k;
}

float Easing::Quadratic::In(float k) {
    return k * k;
}
float Easing::Quadratic::Out(float k) {
    return k * (2.0f - k);
}
float Easing::Quadratic::InOut(float k) {
    const float m = k * 2.0f;
    if (m < 1.0f) {
        return 0.5f * m * m;
    }
    const float j = m - 1.0f;
    return -0.5f * (j * (j - 2.0f) - 1.0f);
}
// A quadratic Bezier from 0 to 1 with c as the middle control value: c = 0 gives the same curve as
// In, c = 0.5 a straight line and c = 1 the same curve as Out.
float Easing::Quadratic::Bezier(float k, float c) {
    return k * k + (1.0f - k) * 2.0f * c * k;
}

float Easing::Cubic::In(float k) {
    return k * k * k;
}
float Easing::Cubic::Out(float k) {
    const float j = k - 1.0f;
    return j * j * j + 1.0f;
}
float Easing::Cubic::InOut(float k) {
    const float m = k * 2.0f;
    if (m < 1.0f) {
        return 0.5f * m * m * m;
    }
    // j runs from -1 to 0 here. At k = 0.75, m is 1.5, j is -0.5 and the result 0.5 * (-0.125 + 2)
    // = 0.9375.
    const float j = m - 2.0f;
    return 0.5f * (j * j * j + 2.0f);
}

float Easing::Quartic::In(float k) {
    return k * k * k * k;
}
float Easing::Quartic::Out(float k) {
    const float j = k - 1.0f;
    // An even power loses the sign of j, so it is subtracted from 1 where the odd powers are
    // added.
    return 1.0f - j * j * j * j;
}
float Easing::Quartic::InOut(float k) {
    const float m = k * 2.0f;
    if (m < 1.0f) {
        return 0.5f * m * m * m * m;
    }
    const float j = m - 2.0f;
    return -0.5f * (j * j * j * j - 2.0f);
}

float Easing::Quintic::In(float k) {
    return k * k * k * k * k;
}
float Easing::Quintic::Out(float k) {
    const float j = k - 1.0f;
    return j * j * j * j * j + 1.0f;
}
float Easing::Quintic::InOut(float k) {
    const float m = k * 2.0f;
    if (m < 1.0f) {
        return 0.5f * m * m * m * m * m;
    }
    const float j = m - 2.0f;
    return 0.5f * (j * j * j * j * j + 2.0f);
}

float Easing::Sinusoidal::In(float k) {
    return 1.0f - std::cos(k * PI * 0.5f);
}
float Easing::Sinusoidal::Out(float k) {
    return std::sin(k * PI * 0.5f);
}
float Easing::Sinusoidal::InOut(float k) {
    return 0.5f * (1.0f - std::cos(PI * k));
}

float Easing::Exponential::In(float k) {
    // The power alone gives 2^-10, about 0.001, at k = 0, so the start is tested to return exactly
    // 0. Out does the same for its end.
    return k == 0.0f ? 0.0f : Pow2(10.0f * (k - 1.0f));
}
float Easing::Exponential::Out(float k) {
    return k == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * k);
}
float Easing::Exponential::InOut(float k) {
    if (k == 0.0f) {
        return 0.0f;
    }
    if (k == 1.0f) {
        return 1.0f;
    }
    const float m = k * 2.0f;
    if (m < 1.0f) {
        return 0.5f * Pow2(10.0f * (m - 1.0f));
    }
    return 0.5f * (2.0f - Pow2(-10.0f * (m - 1.0f)));
}

// The root needs k within -1 to 1; beyond that its argument is negative and the result is NaN.
float Easing::Circular::In(float k) {
    return 1.0f - std::sqrt(1.0f - k * k);
}
float Easing::Circular::Out(float k) {
    const float j = k - 1.0f;
    return std::sqrt(1.0f - j * j);
}
float Easing::Circular::InOut(float k) {
    const float m = k * 2.0f;
    if (m < 1.0f) {
        return -0.5f * (std::sqrt(1.0f - m * m) - 1.0f);
    }
    const float j = m - 2.0f;
    return 0.5f * (std::sqrt(1.0f - j * j) + 1.0f);
}

float Easing::Elastic::In(float k) {
    if (k == 0.0f) {
        return 0.0f;
    }
    if (k == 1.0f) {
        return 1.0f;
    }
    // One oscillation spans 0.4 of progress, and the extra 0.1 is a quarter of it, which puts the
    // sine at its peak when k reaches 1. The tests above make both ends exact, as the formula
    // leaves about -0.001 at k = 0.
    return -Pow2(10.0f * (k - 1.0f)) * std::sin((k - 1.1f) * (2.0f * PI) / 0.4f);
}
float Easing::Elastic::Out(float k) {
    if (k == 0.0f) {
        return 0.0f;
    }
    if (k == 1.0f) {
        return 1.0f;
    }
    return Pow2(-10.0f * k) * std::sin((k - 0.1f) * (2.0f * PI) / 0.4f) + 1.0f;
}
float Easing::Elastic::InOut(float k) {
    const float m = k * 2.0f;
    const float a = m - 1.0f;
    const float w = (a - 0.1f) * (2.0f * PI) / 0.4f;
    if (m < 1.0f) {
        return -0.5f * Pow2(10.0f * a) * std::sin(w);
    }
    return Pow2(-10.0f * a) * std::sin(w) * 0.5f + 1.0f;
}

// Dips below 0 before rising: k = 0.5 gives about -0.088 with the initial s. At k = 1 the s terms
// cancel, so the end stays 1 whatever s holds.
float Easing::Back::In(float k) {
    return k * k * ((s + 1.0f) * k - s);
}
float Easing::Back::Out(float k) {
    const float j = k - 1.0f;
    return j * j * ((s + 1.0f) * j + s) + 1.0f;
}
float Easing::Back::InOut(float k) {
    const float m = k * 2.0f;
    if (m < 1.0f) {
        // InOut reads s2, not s, so changing s alters In and Out only.
        return 0.5f * (m * m * ((s2 + 1.0f) * m - s2));
    }
    const float j = m - 2.0f;
    return 0.5f * (j * j * ((s2 + 1.0f) * j + s2) + 2.0f);
}

float Easing::Bounce::In(float k) {
    return 1.0f - Out(1.0f - k);
}
// Four parabolas of equal steepness. As 7.5625 is 2.75 squared, the first reaches 1 at k = 1 /
// 2.75; the later ones bottom out at 0.75, 0.9375 and 0.984375 and return to 1 at each boundary.
float Easing::Bounce::Out(float k) {
    if (k < 1.0f / 2.75f) {
        return 7.5625f * k * k;
    }
    if (k < 2.0f / 2.75f) {
        const float j = k - 1.5f / 2.75f;
        return 7.5625f * j * j + 0.75f;
    }
    if (k < 2.5f / 2.75f) {
        const float j = k - 2.25f / 2.75f;
        return 7.5625f * j * j + 0.9375f;
    }
    const float j = k - 2.625f / 2.75f;
    return 7.5625f * j * j + 0.984375f;
}
float Easing::Bounce::InOut(float k) {
    if (k < 0.5f) {
        return In(k * 2.0f) * 0.5f;
    }
    return Out(k * 2.0f - 1.0f) * 0.5f + 0.5f;
}

namespace {
// Parallel vectors: entry i of each describes the same preset. The plain pointers are kept because
// IndexOf compares raw functions.
struct PresetTable {
    std::vector<TweenDelegates::Ease> funcs;
    std::vector<std::string> names;
    std::vector<TweenDelegates::Ease::Function> plain;
};

// A function-local static exists from the first call on, so startup code elsewhere can use it
// whatever the initialization order.
PresetTable& Table() {
    static PresetTable table;
    return table;
}

void Build(PresetTable& table) {
    struct Entry {
        const char* name;
        TweenDelegates::Ease::Function function;
    };
    // Family by family in the order Linear, Quadratic ... Bounce, each In, Out, InOut; the
    // two-argument Bezier is not a preset.
    static const Entry entries[] = {
        {"Easing.Linear", &Easing::Linear},
        {"Quadratic.In", &Easing::Quadratic::In},
        {"Quadratic.Out", &Easing::Quadratic::Out},
        {"Quadratic.InOut", &Easing::Quadratic::InOut},
        {"Cubic.In", &Easing::Cubic::In},
        {"Cubic.Out", &Easing::Cubic::Out},
        {"Cubic.InOut", &Easing::Cubic::InOut},
        {"Quartic.In", &Easing::Quartic::In},
        {"Quartic.Out", &Easing::Quartic::Out},
        {"Quartic.InOut", &Easing::Quartic::InOut},
        {"Quintic.In", &Easing::Quintic::In},
        {"Quintic.Out", &Easing::Quintic::Out},
        {"Quintic.InOut", &Easing::Quintic::InOut},
        {"Sinusoidal.In", &Easing::Sinusoidal::In},
        {"Sinusoidal.Out", &Easing::Sinusoidal::Out},
        {"Sinusoidal.InOut", &Easing::Sinusoidal::InOut},
        {"Exponential.In", &Easing::Exponential::In},
        {"Exponential.Out", &Easing::Exponential::Out},
        {"Exponential.InOut", &Easing::Exponential::InOut},
        {"Circular.In", &Easing::Circular::In},
        {"Circular.Out", &Easing::Circular::Out},
        {"Circular.InOut", &Easing::Circular::InOut},
        {"Elastic.In", &Easing::Elastic::In},
        {"Elastic.Out", &Easing::Elastic::Out},
        {"Elastic.InOut", &Easing::Elastic::InOut},
        {"Back.In", &Easing::Back::In},
        {"Back.Out", &Easing::Back::Out},
        {"Back.InOut", &Easing::Back::InOut},
        {"Bounce.In", &Easing::Bounce::In},
        {"Bounce.Out", &Easing::Bounce::Out},
        {"Bounce.InOut", &Easing::Bounce::InOut},
    };
    // Filled aside and moved in whole, so a repeated build replaces the entries instead of
    // appending duplicates, and an exception while filling leaves the old table intact.
    PresetTable fresh;
    for (const Entry& e : entries) {
        fresh.funcs.emplace_back(e.function);
        fresh.names.emplace_back(e.name);
        fresh.plain.push_back(e.function);
    }
    table = std::move(fresh);
}

PresetTable& Filled() {
    PresetTable& table = Table();
    // An empty vector is the only sign that the table has not been built.
    if (table.funcs.empty()) {
        Build(table);
    }
    return table;
}
} // namespace

void Easing::FillAllEasingFunctions() {
    Build(Table());
}

const std::vector<TweenDelegates::Ease>& Easing::easingFuncs() {
    return Filled().funcs;
}

const std::vector<std::string>& Easing::easingFuncsNames() {
    return Filled().names;
}

// Linear search by function address. Linear is 0 and each family takes three places after it, so
// Cubic::Out is found at 1 + 3 + 1 = 5 and Bounce::InOut at 30. Null returns before the table is
// touched.
int Easing::IndexOf(TweenDelegates::Ease::Function function) {
    if (!function) {
        return -1;
    }
    const auto& plain = Filled().plain;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] == function) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ENGINE_STARTUP(AfterCodeLoaded, "easing preset table") {
    Easing::FillAllEasingFunctions();
}

} // namespace Tavrin::Tweening::Runtime
