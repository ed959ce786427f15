# The level links the player (its transition driver moves it), so one area brings both.
tv_tests(NAME GamePlayerTests DIR Game/Scripts/Runtime/Characters/Player/Modules DEPS GameLevel)
