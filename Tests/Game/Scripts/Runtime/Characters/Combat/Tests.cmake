tv_tests(NAME GameCharacterCombatTests DIR Game/Scripts/Runtime/Characters/Combat DEPS GameCharacterCombat GameEnemies)
