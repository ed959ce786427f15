tv_tests(NAME GameGunTests DIR Game/Scripts/Runtime/Items/Weapons/Gun DEPS GameGun)
