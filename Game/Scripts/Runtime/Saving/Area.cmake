tv_area(NAME GameSaving DIR Game/Scripts/Runtime/Saving DEPS FrameworkSaving)
