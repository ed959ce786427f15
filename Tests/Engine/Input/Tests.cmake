tv_tests(NAME EngineInputTests DIR Engine/Input DEPS EngineInput)
