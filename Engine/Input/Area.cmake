tv_area(NAME EngineInput DIR Engine/Input DEPS Engine)
