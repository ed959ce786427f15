tv_tests(NAME GameLevelTests DIR Game/Scripts/Runtime/Level DEPS GameLevel GameCharacterCombat)
