tv_tests(NAME EnginePhysicsTests DIR Engine/Physics DEPS EnginePhysics)
