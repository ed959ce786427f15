# The enemy template names the enemy role, whose area stands on the player, the characters and the
# gun, and its combat, follower and feedbacks (with their hit and death effects), so it brings all of them.
tv_tests(NAME GameCharactersTests DIR Game/Scripts/Runtime/Characters DEPS GameEnemies GameCharacterCombat GameEffects)
