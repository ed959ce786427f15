tv_tests(NAME FrameworkCommonTests DIR Framework/1_Common DEPS FrameworkCommon)
