tv_tests(NAME GameExtendedWeaponsTests DIR Game/Scripts/Runtime/ExtendedCharacters/Weapons DEPS GameExtendedWeapons)
