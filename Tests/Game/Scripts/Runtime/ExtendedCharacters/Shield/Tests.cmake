# The scene with the player's real rope gun needs the level's areas (they bring the player).
tv_tests(NAME GameShieldTests DIR Game/Scripts/Runtime/ExtendedCharacters/Shield DEPS GameShield GameCharacterCombat GameLevel)
