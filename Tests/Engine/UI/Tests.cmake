tv_tests(NAME EngineUITests DIR Engine/UI DEPS EngineUI)
