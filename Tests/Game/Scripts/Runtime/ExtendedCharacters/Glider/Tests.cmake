# The glider enemy aims at the player and fights on with the level's characters, so the level's areas come too.
tv_tests(NAME GameGliderTests DIR Game/Scripts/Runtime/ExtendedCharacters/Glider DEPS GameGlider GameLevel)
