tv_tests(NAME GameEffectsTests DIR Game/Scripts/Runtime/Effects DEPS GameEffects)
