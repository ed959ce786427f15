tv_tests(NAME GameEnemiesTests DIR Game/Scripts/Runtime/Characters/Enemies DEPS GameEnemies GameCharacterCombat GameEffects)
