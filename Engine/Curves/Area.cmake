tv_area(NAME EngineCurves DIR Engine/Curves DEPS Engine)
