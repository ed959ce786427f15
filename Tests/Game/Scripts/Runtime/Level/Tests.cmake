# The shipped player and its guns bring their effects and the magnet beam's skin; the enemy its combat.
tv_tests(NAME GameLevelTests DIR Game/Scripts/Runtime/Level DEPS GameLevel GameCharacterCombat GameEffects GameWeaponsCustom)
