tv_tests(NAME GameChestsTests DIR Game/Scripts/Runtime/Chests DEPS GameChests)
