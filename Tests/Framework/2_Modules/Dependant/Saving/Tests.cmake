tv_tests(NAME FrameworkSavingTests DIR Framework/2_Modules/Dependant/Saving DEPS FrameworkSaving)
