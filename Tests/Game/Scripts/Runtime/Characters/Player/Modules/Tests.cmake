# The level links the player (its transition driver moves it), so one area brings both; the shipped
# guns bring the magnet beam's skin.
tv_tests(NAME GamePlayerTests DIR Game/Scripts/Runtime/Characters/Player/Modules DEPS GameLevel GameWeaponsCustom)
