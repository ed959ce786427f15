tv_tests(NAME GameUIItemsOpeningTests DIR Game/Scripts/Runtime/UI/ItemsOpening DEPS GameUIItemsOpening)
