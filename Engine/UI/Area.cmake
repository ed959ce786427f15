tv_area(NAME EngineUI DIR Engine/UI DEPS EngineRendering EngineInput)
