# The player's area stands on the characters and the gun, so it brings all three.
tv_tests(NAME GameCharactersTests DIR Game/Scripts/Runtime/Characters DEPS GamePlayer)
