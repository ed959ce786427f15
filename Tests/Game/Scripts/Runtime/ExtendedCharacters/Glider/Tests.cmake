# The glider enemy aims at the player and fights on with the level's characters, so the level's areas come
# too, with the effects and the magnet beam's skin that the shipped player and its guns bring.
tv_tests(NAME GameGliderTests DIR Game/Scripts/Runtime/ExtendedCharacters/Glider DEPS GameGlider GameLevel GameEffects GameWeaponsCustom)
