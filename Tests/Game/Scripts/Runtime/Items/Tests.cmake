tv_tests(NAME GameItemsTests DIR Game/Scripts/Runtime/Items DEPS GameItems)
