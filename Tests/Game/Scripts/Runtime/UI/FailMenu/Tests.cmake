tv_tests(NAME GameUIFailMenuTests DIR Game/Scripts/Runtime/UI/FailMenu DEPS GameUIFailMenu GameCharacterCombat GameEffects)
