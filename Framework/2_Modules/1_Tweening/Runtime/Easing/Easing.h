#pragma once

#include <string>
#include <vector>

#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweenDelegates.h"

namespace Tavrin::Tweening::Runtime {

// The easing functions, in single precision, and the preset table through which stored tween
// settings name an easing by index. The table's order is stored data: never reorder it.
class Easing {
public:
    static constexpr float PI = 3.1415927f;

    static float Linear(float k);

    struct Quadratic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
        // Not in the preset table: it takes a control value.
        static float Bezier(float k, float c);
    };
    struct Cubic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Quartic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Quintic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Sinusoidal {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Exponential {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Circular {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Elastic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Back {
        static inline float s = 1.70158f;
        static inline float s2 = 2.5949095f;
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Bounce {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };

    // Builds the preset table; runs after the code is loaded and on first use.
    static void FillAllEasingFunctions();
    static const std::vector<TweenDelegates::Ease>& easingFuncs();
    static const std::vector<std::string>& easingFuncsNames();
    // Index of a plain easing function in the table; -1 when it is not there.
    static int IndexOf(TweenDelegates::Ease::Function function);
};

} // namespace Tavrin::Tweening::Runtime
