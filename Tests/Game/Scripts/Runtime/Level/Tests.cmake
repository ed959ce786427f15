# The shipped player and its guns bring their effects and the magnet beam's skin; the enemy its combat.
# The shipped props carry tutorial hints, whose area stands on the level's (and brings it).
tv_tests(NAME GameLevelTests DIR Game/Scripts/Runtime/Level DEPS GameTutorials GameCharacterCombat GameEffects GameWeaponsCustom)
