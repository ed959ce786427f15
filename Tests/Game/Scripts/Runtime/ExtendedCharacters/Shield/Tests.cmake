# The scene with the player's real rope gun needs the level's areas (they bring the player), and the
# effects and the magnet beam's skin that the shipped characters and guns bring.
tv_tests(NAME GameShieldTests DIR Game/Scripts/Runtime/ExtendedCharacters/Shield DEPS GameShield GameCharacterCombat GameLevel GameEffects GameWeaponsCustom)
