tv_tests(NAME EngineAnimationTests DIR Engine/Animation DEPS EngineAnimation)
