tv_tests(NAME GameItemsOpeningTests DIR Game/Scripts/Runtime/Observers/ItemsOpening DEPS GameItemsOpening)
