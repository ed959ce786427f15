tv_tests(NAME FrameworkDebugTests DIR Framework/2_Modules/4_Debug DEPS FrameworkDebug)
