tv_tests(NAME FrameworkMVVMTests DIR Framework/2_Modules/0_MVVM DEPS FrameworkMVVM)
