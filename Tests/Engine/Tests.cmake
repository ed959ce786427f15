tv_tests(NAME EngineTests DIR Engine DEPS Engine)
