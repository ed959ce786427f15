tv_tests(NAME GameRuntimeTests DIR Game/Scripts/Runtime DEPS GameRuntime)
