tv_tests(NAME GameProjectilesTests DIR Game/Scripts/Runtime/Projectiles DEPS GameProjectiles)
