tv_tests(NAME GameRopeTests DIR Game/Scripts/Runtime/Rope DEPS GameRope)
