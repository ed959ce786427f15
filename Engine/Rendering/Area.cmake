tv_area(NAME EngineRendering DIR Engine/Rendering DEPS Engine EngineCurves)
