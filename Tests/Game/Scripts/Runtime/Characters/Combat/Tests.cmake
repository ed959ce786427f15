# The shipped enemy template names the enemy role, so its area comes too; the shipped player and its
# guns bring their effects and the magnet beam's skin.
tv_tests(NAME GameCharacterCombatTests DIR Game/Scripts/Runtime/Characters/Combat DEPS GameCharacterCombat GameEnemies GameEffects GameWeaponsCustom)
