tv_tests(NAME GameCharactersTests DIR Game/Scripts/Runtime/Characters DEPS GameCharacters GameGun)
