# The shipped player and its guns bring their effects and the magnet beam's skin.
tv_tests(NAME GameLevelTests DIR Game/Scripts/Runtime/Level DEPS GameLevel GameEffects GameWeaponsCustom)
