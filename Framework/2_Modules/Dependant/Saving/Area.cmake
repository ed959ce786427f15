tv_area(NAME FrameworkSaving DIR Framework/2_Modules/Dependant/Saving DEPS FrameworkCommon FrameworkCore EngineSerialization)
