# The shipped enemy template names the enemy role, so its area comes too.
tv_tests(NAME GameCharacterCombatTests DIR Game/Scripts/Runtime/Characters/Combat DEPS GameCharacterCombat GameEnemies)
