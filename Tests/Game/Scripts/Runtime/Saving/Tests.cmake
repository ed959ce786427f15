tv_tests(NAME GameSavingTests DIR Game/Scripts/Runtime/Saving DEPS GameSaving)
