tv_tests(NAME GameUITests DIR Game/Scripts/Runtime/UI DEPS GameUI)
