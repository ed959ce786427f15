tv_area(NAME EngineAnimation DIR Engine/Animation DEPS EngineCurves)
