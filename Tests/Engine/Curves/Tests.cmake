tv_tests(NAME EngineCurvesTests DIR Engine/Curves DEPS EngineCurves)
