tv_tests(NAME FrameworkCoreTests DIR Framework/0_Core DEPS FrameworkCore)
