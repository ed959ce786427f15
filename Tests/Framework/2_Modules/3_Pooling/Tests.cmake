tv_tests(NAME FrameworkPoolingTests DIR Framework/2_Modules/3_Pooling DEPS FrameworkPooling)
