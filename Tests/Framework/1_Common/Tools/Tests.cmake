tv_tests(NAME FrameworkCommonToolsTests DIR Framework/1_Common/Tools DEPS FrameworkCommonTools)
