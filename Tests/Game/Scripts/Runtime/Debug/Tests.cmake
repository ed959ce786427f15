# The shipped player and its guns bring their effects and the magnet beam's skin; the enemy its combat.
tv_tests(NAME GameDebugTests DIR Game/Scripts/Runtime/Debug DEPS GameDebug GameCharacterCombat GameEffects GameWeaponsCustom)
