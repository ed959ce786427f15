tv_tests(NAME GameWeaponsCustomTests DIR Game/Scripts/Runtime/Items/Weapons/Custom DEPS GameWeaponsCustom)
