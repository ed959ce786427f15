tv_tests(NAME GameDamageTests DIR Game/Scripts/Runtime/Damage DEPS GameDamage)
